// A level run without the game scene: the progress store, a camera, one ship
// with its movement and guns, a pool and a level controller, wired to a run
// controller the way the game scene wires them. Tests author the level's waves
// and bonuses, and add the scene objects they need, before the run starts.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/runtime/Runtime.h"
#include "game/levelrun/GameController.h"
#include "game/levelrun/LevelController.h"
#include "game/progress/GalaxyManager.h"
#include "game/scene/PoolingController.h"
#include "game/ship/Player.h"
#include "support/TestPrefabs.h"

namespace testing_support {

class LevelRunFixture : public ::testing::Test {
protected:
    PrefabShelf prefabs;  // outlives every copy, so declared before the game
    engine::Runtime rt{Options()};
    game::GalaxyManager* progress = nullptr;
    game::GameController* run = nullptr;
    game::LevelController* level = nullptr;
    game::Player* ship = nullptr;
    game::PoolingController* pool = nullptr;

    static engine::RuntimeOptions Options();

    // Builds the run for level index `levelIndex` of `levels`, lets `author` fill
    // the level controller, and runs the first frame.
    void StartRun(const std::function<void(game::LevelController&)>& author = {}, int levelIndex = 1, int levels = 60);
    // Sets the run controller's scene objects, before any of its hooks run.
    virtual void Wire(game::GameController&) {}
    // Adds a wave to the schedule (inside `author`).
    static void AddWave(game::LevelController& lc, float timeToStart, const engine::Prefab& wave) {
        lc.enemyWaves.push_back({timeToStart, &wave});
    }

private:
    void Build(const std::function<void(game::LevelController&)>& author);
};

}  // namespace testing_support
