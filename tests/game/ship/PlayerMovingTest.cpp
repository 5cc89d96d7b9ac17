#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/camera/Camera.h"
#include "game/ship/PlayerMoving.h"
#include "support/ShipRig.h"

using engine::Input;
using engine::Vector3;
using game::HandlingType;
using testing_support::ShipRig;

namespace {

class Steering : public ::testing::Test {
protected:
    ShipRig rig;

    Vector3 ShipAt() const { return rig.ship->transform().position(); }
    void PlaceShip(Vector3 p) { rig.ship->transform().SetPosition(p); }
    engine::Vector2 Screen(Vector3 world) const { return rig.camera->WorldToScreenPoint(world).xy(); }
    void Press(int finger, Vector3 world) { Input::Press(finger, Screen(world)); }
    void MoveTo(int finger, Vector3 world) { Input::MoveTo(finger, Screen(world)); }
};

// The camera sits off the origin so that every limit shows where it came from:
// the view is 5.625 x 10 units on the 1080 x 1920 headless screen.
TEST_F(Steering, BordersComeFromTheCameraViewInsetByTheOffsets) {
    rig.camera->transform().SetPosition({1, 2, 0});
    rig.moving->borders.minXOffset = 0.5f;
    rig.moving->borders.maxXOffset = 0.25f;
    rig.moving->borders.minYOffset = 1;
    rig.moving->borders.maxYOffset = 2;
    rig.Start();
    const game::Borders& b = rig.moving->borders;
    EXPECT_NEAR(b.minX, 1 - 2.8125f + 0.5f, 1e-4f);
    EXPECT_NEAR(b.maxX, 1 + 2.8125f - 0.25f, 1e-4f);
    EXPECT_NEAR(b.minY, 2 - 5 + 1, 1e-4f);
    EXPECT_NEAR(b.maxY, 2 + 5 - 2, 1e-4f);
}

TEST_F(Steering, WithoutExactlyOneFingerTheShipIsNotSteeredButStillClamped) {
    rig.Start();
    const game::Borders& b = rig.moving->borders;
    for (int fingers : {0, 2}) {
        SCOPED_TRACE(fingers);
        for (int f = 0; f < fingers; ++f) Press(f, {0, -1, 0});
        PlaceShip({9, 9, 2});  // outside, as a revival start position might be
        rig.rt.Step();
        EXPECT_EQ(ShipAt(), (Vector3{b.maxX, b.maxY, 0})) << "pulled to the nearest point, z to 0";
        PlaceShip({-1, 1, 0});
        rig.rt.Step();
        EXPECT_EQ(ShipAt(), (Vector3{-1, 1, 0})) << "not drawn to any finger";
        for (int f = 0; f < fingers; ++f) Input::Release(f);
        rig.rt.Step();
    }
}

// 30 units a second at 60 frames a second: half a unit a frame, landing on the
// finger after six frames and staying there.
TEST_F(Steering, PointerModeReachesAFingerThreeUnitsAwayInATenthOfASecond) {
    rig.Start();
    rig.moving->handlingType = HandlingType::pointerPosition;
    rig.moving->fingerOffset = 0;
    PlaceShip({0, -2, 0});
    const Vector3 finger{0, 1, 0};
    Press(0, finger);
    float last = ShipAt().y;
    for (int frame = 1; frame <= 10; ++frame) {
        rig.rt.Step();
        const float y = ShipAt().y;
        EXPECT_LE(y, finger.y + 1e-5f) << "frame " << frame << ": never past the finger";
        EXPECT_LE(y - last, 0.5f + 1e-4f) << "frame " << frame;
        if (frame < 6) {
            EXPECT_NEAR(y, -2 + 0.5f * static_cast<float>(frame), 1e-3f) << "frame " << frame;
        }
        last = y;
    }
    EXPECT_NEAR(ShipAt().y, finger.y, 1e-4f);
    EXPECT_NEAR(ShipAt().x, 0, 1e-5f);
}

TEST_F(Steering, OffsetModeKeepsTheDistanceFromTheTouchThatBeganWhileSteering) {
    rig.moving->handlingType = HandlingType::offset;
    rig.Start();
    PlaceShip({0, 0, 0});
    Press(0, {0.5f, 0.5f, 0});
    rig.rt.Step();
    EXPECT_EQ(ShipAt(), (Vector3{0, 0, 0})) << "the touch that begins sets the offset; the ship stays";
    MoveTo(0, {1, -0.5f, 0});
    rig.rt.Step();
    EXPECT_NEAR(ShipAt().x, 0.5f, 1e-4f);
    EXPECT_NEAR(ShipAt().y, -1, 1e-4f);
    Input::Release(0);
    rig.rt.Step();
    rig.rt.Step();
}

// A touch that began while the ship could not be steered (the tap on the pause
// panel's Continue, a finger down before play starts, a second finger lifted)
// steers from where the ship is when steering first sees it: whatever the last
// touch left, and before any touch at all, the ship never jumps to the finger.
TEST_F(Steering, OffsetModeNeverJumpsTheShipToATouchItDidNotSeeBegin) {
    rig.moving->handlingType = HandlingType::offset;
    rig.Start();
    struct Case {
        const char* what;
        bool earlierTouch;  // one began while steering, and left its anchor
        bool secondFinger;  // it began beside another finger, lifted since
    };
    const Case cases[] = {{"before any touch", false, false},
                          {"after an earlier touch", true, false},
                          {"a second finger lifted", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceShip({0, 0, 0});
        if (c.earlierTouch) {
            Press(0, {0.5f, 0.5f, 0});
            rig.rt.Step();
            Input::Release(0);
            rig.rt.Step();
            rig.rt.Step();
        }
        if (c.secondFinger) {
            Press(1, {-1, -1, 0});
            Press(0, {0.75f, 1.25f, 0});
            rig.rt.Step();
            Input::Release(1);
        } else {
            rig.moving->controlIsActive = false;
            Press(0, {0.75f, 1.25f, 0});
            rig.rt.Step();
            rig.moving->controlIsActive = true;
        }
        rig.rt.Step();
        rig.rt.Step();  // the lifted finger is gone
        EXPECT_NEAR(ShipAt().x, 0, 1e-4f) << "the ship stays where it was";
        EXPECT_NEAR(ShipAt().y, 0, 1e-4f);
        MoveTo(0, {1.25f, 0.75f, 0});
        rig.rt.Step();
        EXPECT_NEAR(ShipAt().x, 0.5f, 1e-4f) << "then follows the finger's moves";
        EXPECT_NEAR(ShipAt().y, -0.5f, 1e-4f);
        Input::Release(0);
        rig.rt.Step();
        rig.rt.Step();
    }
    // The tap on Continue: steering first sees the finger as it lifts.
    PlaceShip({0, 0, 0});
    rig.moving->controlIsActive = false;
    Press(0, {0.75f, 1.25f, 0});
    rig.rt.Step();
    Input::Release(0);
    rig.moving->controlIsActive = true;
    rig.rt.Step();
    EXPECT_NEAR(ShipAt().x, 0, 1e-4f);
    EXPECT_NEAR(ShipAt().y, 0, 1e-4f);
}

TEST_F(Steering, FrozenShipIsNeitherSteeredNorClamped) {
    rig.Start();
    rig.moving->controlIsActive = false;
    PlaceShip({9, 9, 2});
    Press(0, {0, 0, 0});
    rig.RunFor(0.2);
    EXPECT_EQ(ShipAt(), (Vector3{9, 9, 2}));
}

// The finish point lies above the upper limit: the flight must not be clamped,
// and the win is reported once when the ship arrives.
TEST_F(Steering, FinishFlightIgnoresTheBordersAndReportsTheWinOnce) {
    rig.Start();
    engine::log::Capture log;
    PlaceShip({0, -3, 0});
    rig.moving->controlIsActive = false;
    rig.moving->isAnimationWinLevel = true;
    rig.RunFor(1.4);
    EXPECT_GT(ShipAt().y, rig.moving->borders.maxY);
    EXPECT_TRUE(rig.moving->isAnimationWinLevel) << "15 units at 10 a second take 1.5 s";
    rig.RunFor(3);
    EXPECT_NEAR(ShipAt().y, 12, 1e-3f);
    EXPECT_FALSE(rig.moving->isAnimationWinLevel);
    int wins = 0;
    for (const std::string& line : log.lines()) wins += line.find("level 1 won") != std::string::npos;
    EXPECT_EQ(wins, 1) << "GameWin rates and saves the run once per flight";
}

// The player's steering: relative moves scaled by the touch ratio, or a flight
// to a point above the finger. Each case drags one finger from (0, 0) to (0.4, -0.3).
TEST_F(Steering, TouchRatioScalesRelativeMovesAndTheOffsetLiftsTheTargetAboveTheFinger) {
    struct Case {
        const char* what;
        HandlingType mode;
        float ratio, offset;
        Vector3 expected;
    };
    const Case cases[] = {
        {"relative, 1x", HandlingType::offset, 1, 0, {0.4f, -0.3f, 0}},
        {"relative, 2x", HandlingType::offset, 2, 0, {0.8f, -0.6f, 0}},
        {"relative ignores the offset", HandlingType::offset, 1.5f, 1, {0.6f, -0.45f, 0}},
        {"to the finger, lifted", HandlingType::pointerPosition, 2, 1, {0.4f, 0.7f, 0}},
        {"to the finger, under it", HandlingType::pointerPosition, 1, 0, {0.4f, -0.3f, 0}},
    };
    rig.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rig.moving->handlingType = c.mode;
        rig.moving->touchRatio = c.ratio;
        rig.moving->fingerOffset = c.offset;
        PlaceShip({0, 0, 0});
        Press(0, {0, 0, 0});
        rig.rt.Step();
        MoveTo(0, {0.4f, -0.3f, 0});
        rig.RunFor(0.5);  // time for the flight to the finger
        EXPECT_NEAR(ShipAt().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(ShipAt().y, c.expected.y, 1e-3f);
        const Vector3 finger = rig.moving->FingerFor(ShipAt());
        EXPECT_NEAR(finger.x, 0.4f, 1e-3f) << "where a finger steers the ship to where it is";
        EXPECT_NEAR(finger.y, -0.3f, 1e-3f);
        Input::Release(0);
        rig.rt.Step();
        rig.rt.Step();
    }
}

TEST_F(Steering, TheShipTakesThePlayersSettingsAtItsFirstFrame) {
    engine::Prefs::SetFloat("SteeringMode", 0);
    engine::Prefs::SetFloat("TouchRatio", 1.7f);
    engine::Prefs::SetFloat("FingerOffset", 1.25f);
    rig.Start();
    EXPECT_EQ(rig.moving->handlingType, HandlingType::pointerPosition);
    EXPECT_FLOAT_EQ(rig.moving->touchRatio, 1.7f);
    EXPECT_FLOAT_EQ(rig.moving->fingerOffset, 1.25f);
}

}  // namespace
