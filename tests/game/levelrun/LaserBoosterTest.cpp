// The laser booster: its button, the ray for CountDownLaser seconds of running
// play counted down on its bar, and the pause that holds the bar and the clock.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/levelrun/ProgressBar.h"
#include "game/ship/PlayerShooting.h"
#include "support/GameSceneFixture.h"

using namespace engine;
using game::ActiveShootingMode;
using game::PlayerShooting;

namespace {

class Laser : public testing_support::GameSceneFixture {
protected:
    double pressedAt = 0;

    // The level with the booster bought, played up to the press of its button by
    // a player who had chosen the rockets.
    void PressTheButton() {
        Load(1);
        progress().BoosterLaser = true;
        PlayUntilControl();
        ASSERT_TRUE(button().activeSelf());
        PlayerShooting::instance->activeShootingMode = ActiveShootingMode::Rocket;
        run().ActivateLaser(true);
        pressedAt = Time::time();
    }
    static GameObject& button() { return *run().LaserButtom; }
    static game::ProgressBar& bar() { return *run().progressBarLaser; }
    static ActiveShootingMode mode() { return PlayerShooting::instance->activeShootingMode; }
};

TEST_F(Laser, ButtonOnlyWithTheBooster) {
    Load(1);
    PlayUntilControl();
    EXPECT_FALSE(button().activeSelf());
}

TEST_F(Laser, RayForFortySecondsOfPlayThenTheShortLaserAndNoButton) {
    PressTheButton();
    EXPECT_EQ(mode(), ActiveShootingMode::Ray);
    EXPECT_EQ(bar().current, 40);
    EXPECT_FALSE(button().GetComponent<Button>()->interactable);

    struct Reading {
        double after;  // seconds since the press
        int current;
        float fill;
    };
    const Reading readings[] = {
        {0.5, 40, 1},  // the bar is first drawn at the first step
        {1.5, 39, 39.0f / 40},
        {20.5, 20, 0.5f},
        {39.5, 1, 1.0f / 40},
    };
    for (const Reading& r : readings) {
        RunUntilGameTime(pressedAt + r.after);
        SCOPED_TRACE(r.after);
        EXPECT_EQ(bar().current, r.current);
        EXPECT_FLOAT_EQ(bar().mask->fillAmount, r.fill);
        EXPECT_EQ(mode(), ActiveShootingMode::Ray);
    }
    RunUntilGameTime(pressedAt + 40.5);
    EXPECT_EQ(bar().current, 0);
    EXPECT_FLOAT_EQ(bar().mask->fillAmount, 0);
    EXPECT_EQ(mode(), ActiveShootingMode::Short_Lazer) << "not the rockets chosen before";
    EXPECT_FALSE(button().activeSelf()) << "one laser per run";
    EXPECT_TRUE(button().GetComponent<Button>()->interactable);
    EXPECT_FALSE(run().enemiesKilled()) << "the countdown ended the laser, not the level";
}

TEST_F(Laser, PauseHoldsTheLaserAndTheLevelClock) {
    PressTheButton();
    RunUntilGameTime(pressedAt + 10.5);
    run().OpenPauseMenu();
    ASSERT_TRUE(rt.RunUntil([] { return Time::timeScale() == 0; }, 3)) << "the panel's opening freezes the game";
    const int left = bar().current;
    const int clock = run().timeCount();
    const float frozenAt = Time::time();

    rt.RunFor(15);
    EXPECT_EQ(Time::time(), frozenAt);
    EXPECT_EQ(bar().current, left);
    EXPECT_EQ(run().timeCount(), clock);
    EXPECT_EQ(mode(), ActiveShootingMode::Ray);

    run().ContinueLevel();
    EXPECT_EQ(Time::timeScale(), 1);
    const int clockAtContinue = run().timeCount();
    RunUntilGameTime(pressedAt + 39.5);
    EXPECT_EQ(mode(), ActiveShootingMode::Ray) << "the pause did not shorten the laser";
    EXPECT_GE(run().timeCount(), clockAtContinue + 27);
    RunUntilGameTime(pressedAt + 40.5);
    EXPECT_EQ(mode(), ActiveShootingMode::Short_Lazer);
}

}  // namespace
