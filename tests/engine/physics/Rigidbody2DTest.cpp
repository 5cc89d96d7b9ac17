/*
 * Tests when a move requested through a rigid body takes effect. A request is held until the next
 * physics step, which moves the transform and then looks for contacts, so the begin callbacks come
 * in that same step. Deactivating the object discards a held request.
 */
#include <gtest/gtest.h>

#include "TriggerRecorder.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;
using namespace physics_test;

namespace {

class Rigidbodies : public ::testing::Test {
protected:
    // Declared before the runtime and so destroyed after it, because the recorders hold a
    // reference to this journal.
    Journal journal;
    Runtime rt{OneStepPerFrame()};
};

// A boss that asks for a move every frame, the way its behaviours do.
struct Chaser : Component {
    Vector2 target;
    Vector2 seenBeforeMove;
    void OnFrame() override {
        auto& rb = *gameObject().GetComponent<Rigidbody2D>();
        rb.MovePosition({target.x - 1, target.y});  // overruled by the next request
        rb.MovePosition(target);
        // Read after both requests, so it shows that asking for a move does not change the
        // position yet.
        seenBeforeMove = rb.position();
    }
};

TEST_F(Rigidbodies, MoveIsAppliedAtTheNextStepBeforeContacts) {
    GameObject& boss = Circle(journal, "boss", {0, 0});
    // Gives the boss a depth that the two-dimensional move must leave alone.
    boss.transform().SetLocalPosition({0, 0, 3});
    auto& rb = boss.AddComponent<Rigidbody2D>();
    auto& chaser = boss.AddComponent<Chaser>();
    chaser.target = {2, 0};
    Circle(journal, "ship", {2, 0}, 0.1f);

    rt.Step();  // the chaser's first frame asks, after this frame's step
    EXPECT_EQ(chaser.seenBeforeMove, (Vector2{0, 0}));
    EXPECT_EQ(rb.position(), (Vector2{0, 0}));
    EXPECT_EQ(journal, Journal{});

    rt.Step();
    EXPECT_EQ(boss.transform().position(), (Vector3{2, 0, 3})) << "moved, depth kept";
    EXPECT_EQ(journal, (Journal{"boss:begin:ship", "ship:begin:boss"})) << "the same step sees the move";
}

TEST_F(Rigidbodies, DeactivationDropsAMoveNotYetMade) {
    GameObject& boss = CreateObject("boss");
    auto& rb = boss.AddComponent<Rigidbody2D>();
    rb.MovePosition({5, 5});
    boss.SetActive(false);
    boss.SetActive(true);
    // With the request dropped, this step leaves the body at the origin instead of taking it to
    // (5, 5).
    rt.Step();
    EXPECT_EQ(rb.position(), (Vector2{0, 0}));
}

}  // namespace
