#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Core.h"
#include "engine/core/LinearMotion.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

struct UpMotion : LinearMotion {
    UpMotion() : LinearMotion(Axis::Up) {}
};
struct LeftMotion : LinearMotion {
    LeftMotion() : LinearMotion(Axis::Left) {}
};

// Runs `act` from a per-frame hook of an object made before the movers, and
// notes where `watched` stood when it ran.
struct FrameProbe : Component {
    std::function<void()> act;
    GameObject* watched = nullptr;
    float seenY = 0;
    void OnFrame() override {
        if (watched) seenY = watched->transform().position().y;
        if (act) std::exchange(act, nullptr)();
    }
};

class Motions : public ::testing::Test {
protected:
    Runtime rt;
    FrameProbe& probe = CreateObject("probe").AddComponent<FrameProbe>();

    GameObject& Mover(float speed) {
        GameObject& go = CreateObject("mover");
        go.AddComponent<UpMotion>().speed = speed;
        return go;
    }
    float Y(const GameObject& go) const { return go.transform().position().y; }
    float Frame() const { return Time::deltaTime(); }
};

TEST_F(Motions, MoveEveryFrameWhileActiveAndEnabled) {
    GameObject& go = Mover(6);
    rt.Step();
    EXPECT_FLOAT_EQ(Y(go), 6 * Frame()) << "in the frame of its first-frame call, as a per-frame hook";
    go.SetActive(false);
    rt.Step();
    EXPECT_FLOAT_EQ(Y(go), 6 * Frame()) << "an inactive object stays put";
    go.SetActive(true);
    rt.Step();
    EXPECT_FLOAT_EQ(Y(go), 12 * Frame());
    go.GetComponent<UpMotion>()->SetEnabled(false);
    rt.Step();
    EXPECT_FLOAT_EQ(Y(go), 12 * Frame()) << "nor does a disabled motion move it";
}

// The hooks of a frame run first and see where the movers were; the movers then
// go with the speed and heading the hooks left them.
TEST_F(Motions, MoveAfterTheFrameHooks) {
    GameObject& go = Mover(6);
    rt.Step();
    rt.Step();
    const float before = Y(go);
    probe.watched = &go;
    probe.act = [&] { go.GetComponent<UpMotion>()->speed = -3; };
    rt.Step();
    EXPECT_FLOAT_EQ(probe.seenY, before);
    EXPECT_FLOAT_EQ(Y(go), before - 3 * Frame());

    probe.act = [&] { go.transform().SetRotation(90); };  // up now points left
    rt.Step();
    EXPECT_NEAR(go.transform().position().x, 3 * Frame(), 1e-6f);
}

TEST_F(Motions, OneActivatedByAFrameHookWaitsForTheNextFrame) {
    GameObject& go = Mover(6);
    rt.Step();
    go.SetActive(false);
    probe.act = [&] { go.SetActive(true); };
    rt.Step();
    EXPECT_FLOAT_EQ(Y(go), 6 * Frame());
    rt.Step();
    EXPECT_FLOAT_EQ(Y(go), 12 * Frame());
}

TEST_F(Motions, OneDestroyedOrReplacedLeavesTheOthersMoving) {
    GameObject& a = Mover(1);
    GameObject& b = Mover(2);
    GameObject& c = Mover(3);
    rt.Step();
    Destroy(a);
    b.SetActive(false);
    b.SetActive(true);                      // back at the end of the list
    for (int i = 0; i < 9; ++i) rt.Step();  // the list closes up its holes meanwhile
    EXPECT_FLOAT_EQ(Y(b), 20 * Frame());
    EXPECT_FLOAT_EQ(Y(c), 30 * Frame());
}

// World units along the object's own world direction, whatever its parent's
// placement: a turned and scaled parent turns the path, not the pace.
TEST_F(Motions, WorldUnitsAlongTheirOwnWorldDirection) {
    GameObject& parent = CreateObject("parent");
    parent.transform().SetPosition({1, 2, 0});
    parent.transform().SetRotation(90);
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& up = parent.AddChild("up");
    up.AddComponent<UpMotion>().speed = 3;
    GameObject& left = parent.AddChild("left");
    left.AddComponent<LeftMotion>().speed = 3;
    rt.Step();
    const Vector3 upFrom = up.transform().position(), leftFrom = left.transform().position();
    const float upLocalFrom = up.transform().localPosition().y;
    rt.Step();
    const float d = 3 * Frame();
    // A quarter turn: the child's up points along world -x and its left along world -y.
    EXPECT_NEAR(up.transform().position().x, upFrom.x - d, 1e-5f);
    EXPECT_NEAR(up.transform().position().y, upFrom.y, 1e-5f);
    EXPECT_NEAR(left.transform().position().x, leftFrom.x, 1e-5f);
    EXPECT_NEAR(left.transform().position().y, leftFrom.y - d, 1e-5f);
    EXPECT_NEAR(up.transform().localPosition().y - upLocalFrom, d / 2, 1e-5f)
        << "half as far in the doubled parent's units";
}

}  // namespace
