// The real game scene, started at a level as the hangar would start it, on calm
// levels of the test data: one wave of two scouts that circle at the left edge,
// never fire and never cross the ship's line of fire, so that nothing ends a run
// unless the test does.
#pragma once

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/levelrun/GameController.h"
#include "game/progress/GalaxyManager.h"
#include "game/ship/Player.h"

namespace testing_support {

class GameSceneFixture : public ::testing::Test {
protected:
    engine::Runtime rt{Options()};

    static engine::RuntimeOptions Options();
    void SetUp() override;
    void TearDown() override;

    // Builds the game scene at level `number`; its first frame has not run, so a
    // test may still set what the hangar sets (boosters, the chosen ship).
    void Load(int number);
    // Runs until the start overlay hands control to the player.
    void PlayUntilControl();
    // Runs until the game clock reads `time`.
    void RunUntilGameTime(double time);
    // Destroys every enemy in play, as shots would.
    static void KillEnemies();

    static game::GameController& run() { return *game::GameController::instance; }
    static game::GalaxyManager& progress() { return *game::GalaxyManager::instance; }
    static game::Player& ship() { return *run().playerScript; }
};

}  // namespace testing_support
