#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TriggerRecorder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

using namespace engine;
using namespace physics_test;

namespace {

class Triggers : public ::testing::Test {
protected:
    Journal journal;  // outlives the runtime
    Runtime rt{OneStepPerFrame()};

    GameObject& Make(const std::string& name, Vector2 at, float radius = 0.5f) {
        return Circle(journal, name, at, radius);
    }
    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(Triggers, BeginStayAndEndReachBothSides) {
    Make("a", {0, 0});
    GameObject& b = Make("b", {3, 0});
    rt.Step();
    EXPECT_EQ(Take(), Journal{});

    b.transform().SetPosition({0.9f, 0, 0});
    EXPECT_EQ(Take(), Journal{}) << "nothing happens between steps";
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"a:begin:b", "b:begin:a"}));
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"a:stay:b", "b:stay:a"}));

    b.transform().SetPosition({1.1f, 0, 0});
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"a:end:b", "b:end:a"}));
    rt.Step();
    EXPECT_EQ(Take(), Journal{});
}

TEST_F(Triggers, PairsGoOutInCreationOrder) {
    Make("a", {0, 0});
    Make("b", {0.2f, 0});
    Make("c", {-0.2f, 0});
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"a:begin:b", "b:begin:a", "a:begin:c", "c:begin:a", "b:begin:c", "c:begin:b"}));
}

TEST_F(Triggers, BoxMeetsCircle) {
    GameObject& box = CreateObject("box");
    box.AddComponent<BoxCollider2D>().SetSize({2, 1});
    box.AddComponent<TriggerRecorder>(journal, "box");
    GameObject& ball = Make("ball", {1.4f, 0.8f}, 0.4f);  // off the corner (1, 0.5): 0.5 away
    rt.Step();
    EXPECT_EQ(Take(), Journal{});
    ball.transform().SetPosition({1.2f, 0.7f, 0});  // 0.28 from the corner
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"box:begin:ball", "ball:begin:box"}));
}

TEST_F(Triggers, CollidersOfOneObjectNeverMeet) {
    GameObject& ship = Make("ship", {0, 0});
    ship.AddComponent<BoxCollider2D>().SetSize({2, 2});
    rt.Step();
    EXPECT_EQ(Take(), Journal{});
    Make("shot", {0.8f, 0}, 0.1f);  // inside the box only
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"ship:begin:shot", "shot:begin:ship"}));
}

TEST_F(Triggers, LayerMatrixDecidesWhoMeets) {
    GameObject& shot = Make("shot", {0, 0});
    GameObject& enemy = Make("enemy", {0.5f, 0});
    shot.SetLayer(8);
    enemy.SetLayer(9);
    Physics2D::SetLayerCollision(8, 9, false);
    EXPECT_FALSE(Physics2D::GetLayerCollision(9, 8));
    rt.Step();
    EXPECT_EQ(Take(), Journal{});

    enemy.SetLayer(10);
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"shot:begin:enemy", "enemy:begin:shot"}));
    Physics2D::SetLayerCollision(10, 8, false);
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"shot:end:enemy", "enemy:end:shot"}));
}

// ---- leaving ---------------------------------------------------------------------

TEST_F(Triggers, DeactivatingOrDestroyingEndsContactsForTheActiveSide) {
    GameObject& a = Make("a", {0, 0});
    GameObject& b = Make("b", {0.5f, 0});
    rt.Step();
    Take();

    a.SetActive(false);
    EXPECT_EQ(Take(), Journal{"b:end:a"}) << "at once, and nothing to the inactive side";
    rt.Step();
    EXPECT_EQ(Take(), Journal{});

    a.SetActive(true);
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"a:begin:b", "b:begin:a"}));

    Destroy(b);
    rt.Step();  // the step still sees b; it goes at the end of the frame
    EXPECT_EQ(Take(), (Journal{"a:stay:b", "b:stay:a", "a:end:b"}));
    rt.Step();
    EXPECT_EQ(Take(), Journal{});
}

TEST_F(Triggers, DisablingAColliderEndsItsContacts) {
    Make("a", {0, 0});
    GameObject& b = Make("b", {0.5f, 0});
    rt.Step();
    Take();
    auto& collider = *b.GetComponent<CircleCollider2D>();
    collider.SetEnabled(false);
    EXPECT_EQ(Take(), (Journal{"a:end:b", "b:end:a"})) << "b itself is still active";
    rt.Step();
    EXPECT_EQ(Take(), Journal{});
    collider.SetEnabled(true);
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"a:begin:b", "b:begin:a"}));
}

// A shot touching two enemies at once that goes on its first hit never reaches
// the second, however it goes.
struct LeaveCase {
    const char* how;
    std::function<void(GameObject&)> leave;
    Journal expected;
};

TEST_F(Triggers, ShotLeavingInsideItsCallback) {
    const LeaveCase cases[] = {
        {"deactivated", [](GameObject& go) { go.SetActive(false); }, {"e1:begin:shot", "shot:begin:e1", "e1:end:shot"}},
        {"destroyed at once",
         [](GameObject& go) { DestroyImmediate(go); },
         {"e1:begin:shot", "shot:begin:e1", "e1:end:shot"}},
        {"destroyed at the end of the frame",
         [](GameObject& go) { Destroy(go); },
         {"e1:begin:shot", "shot:begin:e1", "e2:begin:shot", "shot:begin:e2", "e1:end:shot", "e2:end:shot"}},
    };
    for (const auto& c : cases) {
        GameObject& e1 = Make("e1", {-0.5f, 0}, 0.3f);
        GameObject& e2 = Make("e2", {0.5f, 0}, 0.3f);
        GameObject& shot = Make("shot", {0, 0}, 0.25f);
        RecorderOf(shot).onBegin = [&shot, leave = c.leave](Collider2D&) { leave(shot); };
        Ref<GameObject> shotRef(shot);
        rt.Step();
        EXPECT_EQ(Take(), c.expected) << c.how;
        rt.Step();
        EXPECT_EQ(Take(), Journal{}) << c.how;
        if (shotRef) DestroyImmediate(*shotRef);
        DestroyImmediate(e1);
        DestroyImmediate(e2);
        Take();
    }
}

TEST_F(Triggers, DeactivatingTheOtherSideStopsItsCallback) {
    GameObject& enemy = Make("enemy", {0, 0});
    enemy.AddComponent<TriggerRecorder>(journal, "enemy2");
    GameObject& shot = Make("shot", {0.2f, 0}, 0.1f);
    Make("later", {-0.2f, 0}, 0.1f);
    RecorderOf(enemy).onBegin = [&](Collider2D& other) {
        if (&other.gameObject() == &shot) shot.SetActive(false);
    };
    rt.Step();
    // The end is told after the callbacks that were already due.
    EXPECT_EQ(Take(), (Journal{"enemy:begin:shot", "enemy:begin:later", "enemy2:begin:later", "later:begin:enemy",
                               "enemy:end:shot", "enemy2:end:shot"}));
}

// A shot back to the pool on its hit and straight out again, as a gun reuses its
// shots: nothing of its last life reaches it, and where it comes back decides
// what it meets next, as for a copy made anew.
TEST_F(Triggers, ReusedAtOnceHearsNothingOfItsLastLife) {
    struct Case {
        const char* where;
        Vector3 back;
        Journal next;
    };
    const Case cases[] = {
        {"far off", {0, 10, 0}, {}},
        {"in the same place", {0.2f, 0, 0}, {"enemy:begin:shot", "shot:begin:enemy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        GameObject& enemy = Make("enemy", {0, 0});
        GameObject& shot = Make("shot", {0.2f, 0}, 0.1f);
        int hits = 0;
        RecorderOf(shot).onBegin = [&](Collider2D&) {
            if (++hits > 1) return;
            shot.SetActive(false);
            shot.transform().SetPosition(c.back);
            shot.SetActive(true);
        };
        rt.Step();
        EXPECT_EQ(Take(), (Journal{"enemy:begin:shot", "shot:begin:enemy", "enemy:end:shot"}));
        rt.Step();
        EXPECT_EQ(Take(), c.next);
        DestroyImmediate(enemy);
        DestroyImmediate(shot);
        Take();
    }
}

TEST_F(Triggers, CallbacksMayCreateAndMoveObjects) {
    GameObject& a = Make("a", {0, 0});
    GameObject& b = Make("b", {0.5f, 0});
    RecorderOf(a).onBegin = [&](Collider2D& other) {
        if (other.gameObject().name() != "b") return;
        b.transform().SetPosition({5, 0, 0});
        Make("c", {-0.5f, 0});
    };
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"a:begin:b", "b:begin:a"}));
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"a:end:b", "b:end:a", "a:begin:c", "c:begin:a"}));
}

// ---- following the transforms ---------------------------------------------------------

struct Slider : Component {
    Vector3 velocity;  // world units per frame
    void OnFrame() override { transform().Translate(velocity); }
};

TEST_F(Triggers, CollidersFollowTransformsMovedEveryFrame) {
    Make("target", {0, 0});
    GameObject& mover = Make("mover", {3, 0});
    mover.AddComponent<Slider>().velocity = {-0.25f, 0, 0};
    // Each frame runs its step, then moves: the step of frame k sees x = 3 - 0.25 (k - 1),
    // which first touches (x <= 1) at k = 9.
    for (int k = 1; k <= 8; ++k) rt.Step();
    EXPECT_EQ(Take(), Journal{});
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"target:begin:mover", "mover:begin:target"}));
}

TEST_F(Triggers, ChildCollidersFollowTheirParentsAndScale) {
    GameObject& ship = CreateObject("ship");
    GameObject& wing = ship.AddChild("wing");
    wing.transform().SetLocalPosition({1, 0, 0});
    auto& collider = wing.AddComponent<CircleCollider2D>();
    collider.SetRadius(0.25f);
    collider.SetOffset({0, 0.5f});

    ship.transform().SetPosition({2, 3, 0});
    ship.transform().SetLocalScale({2, 2, 1});
    ship.transform().SetRotation(90);
    // In the ship's space the offset point is (1, 0.5); doubled (2, 1), turned (-1, 2).
    const TriggerShape s = collider.worldShape();
    EXPECT_NEAR(s.centre.x, 1, 1e-5f);
    EXPECT_NEAR(s.centre.y, 5, 1e-5f);
    EXPECT_FLOAT_EQ(s.radius(), 0.5f);
    EXPECT_NEAR(collider.bounds().min.x, 0.5f, 1e-5f);

    Make("probe", {1.5f, 5}, 0.1f);
    rt.Step();
    EXPECT_EQ(Take(), Journal{"probe:begin:wing"});
    ship.transform().Translate({0, 1, 0});
    rt.Step();
    EXPECT_EQ(Take(), Journal{"probe:end:wing"});
}

// Whatever a collider is made of changes (where its object or a parent stands,
// their turn and scale, its own size, offset and layer), the world has it at the
// next step, also right after steps in which the collider only moved.
TEST(TriggerSync, EveryChangeOfWhatAColliderIsMadeOfReachesTheNextStep) {
    struct Change {
        const char* what;
        std::function<void(GameObject& ship, GameObject& wing, CircleCollider2D&)> apply;
    };
    const Change changes[] = {
        {"ship moved",
         [](GameObject& ship, GameObject&, CircleCollider2D&) {
             ship.transform().Translate({0.5f, 0, 0});
         }},
        {"ship turned", [](GameObject& ship, GameObject&, CircleCollider2D&) { ship.transform().Rotate(30); }},
        {"ship scaled",
         [](GameObject& ship, GameObject&, CircleCollider2D&) {
             ship.transform().SetLocalScale({3, 3, 1});
         }},
        {"wing moved in the ship",
         [](GameObject&, GameObject& wing, CircleCollider2D&) {
             wing.transform().SetLocalPosition({2, 0, 0});
         }},
        {"wing scaled",
         [](GameObject&, GameObject& wing, CircleCollider2D&) {
             wing.transform().SetLocalScale({0.5f, 2, 1});
         }},
        {"radius", [](GameObject&, GameObject&, CircleCollider2D& c) { c.SetRadius(0.75f); }},
        {"offset",
         [](GameObject&, GameObject&, CircleCollider2D& c) {
             c.SetOffset({0.5f, -0.5f});
         }},
        {"layer", [](GameObject&, GameObject& wing, CircleCollider2D&) { wing.SetLayer(9); }},
    };
    // Asleep: the change is made while the wing is inactive, as a pooled copy is
    // placed before it is handed out.
    for (const bool asleep : {false, true})
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(change.what) + (asleep ? ", asleep" : ""));
            Runtime rt{OneStepPerFrame()};
            GameObject& ship = CreateObject("ship");
            ship.transform().SetPosition({1, 2, 0});
            GameObject& wing = ship.AddChild("wing");
            wing.transform().SetLocalPosition({1, 0, 0});
            auto& collider = wing.AddComponent<CircleCollider2D>();
            collider.SetRadius(0.25f);
            collider.SetOffset({0, 0.5f});
            rt.Step();
            ship.transform().Translate({0, -1, 0});  // only moved
            rt.Step();
            if (asleep) wing.SetActive(false);
            change.apply(ship, wing, collider);
            const TriggerShape s = collider.worldShape();
            const int mask = 1 << wing.layer();
            auto found = [&](Vector2 at) { return !Physics2D::OverlapCircleAll(at, 0, mask).empty(); };
            if (asleep) {
                rt.Step();
                EXPECT_FALSE(found(s.centre)) << "an inactive object's collider is in no query";
                wing.SetActive(true);
            }
            rt.Step();
            for (const Vector2 along : {Vector2{1, 0}, Vector2{0, -1}}) {
                EXPECT_TRUE(found(s.centre + along * (s.radius() * 0.99f)));
                EXPECT_FALSE(found(s.centre + along * (s.radius() * 1.01f)));
            }
        }
}

// Objects placed and activated during a frame meet on the next step: a pool hands
// a shot out inside a frame hook.
struct Launcher : Component {
    GameObject* shot = nullptr;
    void OnFrame() override {
        if (!shot || shot->activeSelf()) return;
        shot->transform().SetPosition({0, 0.4f, 0});
        shot->SetActive(true);
    }
};

TEST_F(Triggers, ShotActivatedDuringAFrameMeetsOnTheNextStep) {
    Make("enemy", {0, 0});
    GameObject& shot = Make("shot", {0, -20}, 0.1f);
    shot.SetActive(false);
    CreateObject("launcher").AddComponent<Launcher>().shot = &shot;
    rt.Step();  // the launcher's first frame hands the shot out after the step
    EXPECT_EQ(Take(), Journal{});
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"enemy:begin:shot", "shot:begin:enemy"}));
}

TEST(TriggersTeardown, TearingTheGameDownReportsNothing) {
    Journal journal;
    {
        Runtime rt(OneStepPerFrame());
        Circle(journal, "a", {0, 0});
        Circle(journal, "b", {0.1f, 0});
        GameObject& asleep = Circle(journal, "asleep", {0.2f, 0});
        rt.Step();
        asleep.SetActive(false);  // its body waits in the world that goes with the game
        journal.clear();
    }
    EXPECT_EQ(journal, Journal{});
}

}  // namespace
