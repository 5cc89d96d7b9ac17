// The autopilot: where it steers the ship among threats, and its finger, which it
// lifts when the run stops and gives up at once to a real touch.
#include <gtest/gtest.h>

#include <functional>

#include "content/scenes/DirectStart.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTracker.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/autopilot/Autopilot.h"
#include "game/ship/PlayerMoving.h"
#include "support/GameSceneFixture.h"

using namespace engine;
using game::Autopilot;
using game::PlayerMoving;

namespace {

// ---- where it steers ------------------------------------------------------------

constexpr float kShipHalfWidth = 0.3f;

// The ship's field as the game scene has it, with the ship on the lowest row.
Autopilot::Situation Field(Vector3 ship) {
    Autopilot::Situation s;
    s.ship = ship;
    s.minX = -2.36f;
    s.maxX = 2.36f;
    s.minY = -4.2f;
    s.maxY = 3.4f;
    return s;
}

// The closest any threat comes to the ship over the next second, when the ship
// heads for `target` at the finger's pace: followed in small steps, not in
// closed form, so that it checks the autopilot's own reckoning.
float Clearance(const Autopilot::Situation& s, Vector3 target) {
    float closest = 1e9f;
    Vector3 ship = s.ship;
    constexpr float kStep = 1.0f / 600;
    for (float t = 0; t <= 1; t += kStep) {
        for (const Autopilot::Mover& m : s.threats)
            closest = std::min(closest, Vector3::Distance(ship, m.position + m.velocity * t) - m.radius);
        ship = Vector3::MoveTowards(ship, target, PlayerMoving::kPointerSpeed * kStep);
    }
    return closest;
}

TEST(AutopilotSteering, KeepsClearOfEveryThreatOnItsWay) {
    const Vector3 ship{0, -4.0f, 0};
    struct Case {
        const char* what;
        std::vector<Autopilot::Mover> threats;
        std::vector<Vector3> pickups;
    };
    const Vector3 atShip = Vector3{0, -4.0f, 0} - Vector3{0, -1.5f, 0};
    const Case cases[] = {
        {"a shot aimed at the ship", {{{0, -1.5f, 0}, atShip * (3.8f / atShip.Length()), 0.08f, false}}, {}},
        {"a curtain of shots with one gap",
         {{{-1.5f, -2.4f, 0}, {0, -5.5f, 0}, 0.08f, false},
          {{-0.5f, -2.6f, 0}, {0, -5.5f, 0}, 0.08f, false},
          {{0, -2.5f, 0}, {0, -5.5f, 0}, 0.08f, false},
          {{0.5f, -2.2f, 0}, {0, -5.5f, 0}, 0.08f, false},
          {{1.5f, -2.3f, 0}, {0, -5.5f, 0}, 0.08f, false}},
         {}},
        {"an asteroid between the ship and a coin",
         {{{1.0f, -4.0f, 0}, {0, -1.3f, 0}, 0.4f, true}},
         {{2.0f, -3.9f, 0}}},
        {"an enemy diving at the ship", {{{0.2f, -2.0f, 0}, {-0.4f, -4.0f, 0}, 0.36f, true}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Autopilot::Situation s = Field(ship);
        s.threats = c.threats;
        s.pickups = c.pickups;
        const Vector3 target = Autopilot::ChooseTarget(s);
        EXPECT_GT(Clearance(s, target), kShipHalfWidth) << "heads for " << target.x << ", " << target.y;
    }
}

TEST(AutopilotSteering, LinesUpUnderAnEnemyWhenNothingThreatens) {
    Autopilot::Situation s = Field({-2, -4.0f, 0});
    s.targets = {{1.2f, 3.0f, 0}};
    EXPECT_NEAR(Autopilot::ChooseTarget(s).x, 1.2f, 0.21f);
}

// ---- its finger -------------------------------------------------------------------

class AutopilotFinger : public testing_support::GameSceneFixture {
protected:
    Autopilot* pilot = nullptr;

    // Level 1 of the calm levels, played by the autopilot from the start.
    void StartPiloted() {
        Load(1);
        GameObject& go = CreateObject("Autopilot");
        go.MarkSurviveSceneLoad();
        pilot = &go.AddComponent<Autopilot>();
        PlayUntilControl();
        rt.RunFor(0.2);
    }
    static const Touch* Finger(int id) { return Input::tracker()->Find(id); }
    static bool Down(int id) {
        const Touch* t = Finger(id);
        return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
    }
    static Vector2 ScreenOf(Vector3 world) {
        const Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

enum class Stop { Pause, GameOver, Win };

class AutopilotLiftsItsFinger : public AutopilotFinger, public ::testing::WithParamInterface<Stop> {};

TEST_P(AutopilotLiftsItsFinger, WhenTheRunStops) {
    StartPiloted();
    ASSERT_TRUE(Down(Autopilot::kFinger)) << "it plays";
    switch (GetParam()) {
        case Stop::Pause:
            run().OpenPauseMenu();
            break;
        case Stop::GameOver:
            rt.RunFor(1);  // past the start protection
            ship().GetDestroyForColisionOtherNavy();
            break;
        case Stop::Win:
            KillEnemies();
            ASSERT_EQ(content::PlayUntilDecided(rt, 10).end, content::RunOutcome::End::Won);
            break;
    }
    rt.RunFor(0.1);
    EXPECT_FALSE(pilot->pressed());
    EXPECT_FALSE(Down(Autopilot::kFinger));
}

std::string StopName(const ::testing::TestParamInfo<Stop>& info) {
    switch (info.param) {
        case Stop::Pause:
            return "Pause";
        case Stop::GameOver:
            return "GameOver";
        case Stop::Win:
            return "Win";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Stops, AutopilotLiftsItsFinger, ::testing::Values(Stop::Pause, Stop::GameOver, Stop::Win),
                         StopName);

// The mouse is a finger of its own: the autopilot lets go in the frame it goes
// down, the ship follows the mouse's moves from where it was (it does not jump
// to the mouse), and the autopilot comes back only once the screen has been
// left alone for a while.
TEST_F(AutopilotFinger, ARealTouchTakesOverAtOnce) {
    StartPiloted();
    const Vector3 spot{-1.5f, -2.0f, 0};
    Input::Press(0, ScreenOf(spot));
    rt.Step();  // the press arrives; the autopilot lets go
    EXPECT_FALSE(pilot->pressed());
    rt.Step();  // its finger leaves
    EXPECT_FALSE(Down(Autopilot::kFinger));
    rt.Step();
    const Vector3 held = ship().transform().position();
    const Vector3 move{0.5f, 0.25f, 0};
    Input::MoveTo(0, ScreenOf(spot + move));
    rt.RunFor(0.5);
    EXPECT_LT(Vector3::Distance(ship().transform().position(), held + move), 0.01f) << "the ship follows the mouse";

    Input::Release(0);
    rt.RunFor(Autopilot::kYieldSeconds - 0.2);
    EXPECT_FALSE(pilot->pressed()) << "too soon to take the ship back";
    rt.RunFor(0.4);
    EXPECT_TRUE(Down(Autopilot::kFinger));
}

// With the autopilot playing, the win panel's buttons take a mouse click.
TEST_F(AutopilotFinger, WinPanelButtonsTakeAClick) {
    StartPiloted();
    KillEnemies();
    ASSERT_EQ(content::PlayUntilDecided(rt, 10).end, content::RunOutcome::End::Won);
    rt.RunFor(2);  // the panel's opening
    GameObject& next = run().buttonsWindowWin->transform().GetChild(0).gameObject();
    ASSERT_EQ(next.name(), "Next");
    const Vector2 at = next.GetComponent<RectTransform>()->screenPosition();
    Input::Press(0, at);
    rt.Step();
    Input::Release(0);
    rt.Step();
    EXPECT_EQ(progress().cLevel, 1) << "Next level was pressed";
}

}  // namespace
