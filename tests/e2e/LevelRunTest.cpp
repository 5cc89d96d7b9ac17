// Whole level runs, headless: the autopilot plays the game scene as a player
// would, and the saved progress is read back.
#include <gtest/gtest.h>

#include "content/levels/LevelLibrary.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "engine/core/Core.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/runtime/Runtime.h"
#include "game/autopilot/Autopilot.h"
#include "game/levelrun/GameController.h"
#include "game/progress/GalaxyManager.h"
#include "game/scene/PoolingController.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerShooting.h"

using namespace engine;
using content::RunOutcome;
using game::GameController;

namespace {

class LevelRun : public ::testing::Test {
protected:
    Runtime rt{Options()};

    static RuntimeOptions Options() {
        RuntimeOptions o;
        o.seed = 11;
        return o;
    }
    void Start(int level) {
        rt.SetBuildList(content::BuildList());
        ASSERT_TRUE(content::StartAtLevel(rt, level));
    }
    void Autopilot() {
        GameObject& pilot = CreateObject("Autopilot");
        pilot.MarkSurviveSceneLoad();
        pilot.AddComponent<game::Autopilot>();
    }
    static int Stored(const std::string& key) { return Prefs::GetInt(key, -1); }
};

TEST_F(LevelRun, AutopilotWinsTheFirstLevelAndItIsSaved) {
    Start(1);
    Autopilot();
    const RunOutcome outcome = content::PlayUntilDecided(rt, 600);
    ASSERT_EQ(outcome.end, RunOutcome::End::Won) << outcome.Describe();

    const GameController& run = *GameController::instance;
    const int lives = run.playerScript->health;
    EXPECT_GE(outcome.stars, 1);
    EXPECT_EQ(Stored("levelScore_0"), outcome.score);
    EXPECT_EQ(Stored("levelStar_0"), outcome.stars);
    EXPECT_EQ(Stored("levelPassed"), 1);
    EXPECT_EQ(Stored("Coins"), run.coins() + 20 * (outcome.stars + lives));
    EXPECT_EQ(Stored("Energy"), 5 + run.energy() + 1 * (outcome.stars + lives)) << "a fresh store starts with 5";
    EXPECT_EQ(game::GalaxyManager::instance->levelPassed, 1);
}

TEST_F(LevelRun, DestroyedShipShowsTheGameOverPanel) {
    Start(1);
    rt.RunFor(3);  // past the start protection
    GameController& run = *GameController::instance;
    run.playerScript->GetDestroyForColisionOtherNavy();
    EXPECT_FALSE(run.playerScript->gameObject().activeSelf());
    rt.RunFor(1);
    const RunOutcome outcome = content::CurrentOutcome();
    EXPECT_EQ(outcome.end, RunOutcome::End::Lost);
    EXPECT_FALSE(run.ButtonRevivirGameOver->activeSelf()) << "no revival video is ready without an ad network";
    EXPECT_EQ(Stored("levelScore_0"), -1) << "a lost run saves nothing";
}

// The ship flies and fires for a minute against an endless stream of enemies;
// the pool grows to what is on screen at once and then stays.
TEST_F(LevelRun, SixtySecondsOfFireKeepThePoolBounded) {
    content::LevelLibrary::UseGameLevelsFrom(std::string(NV_TEST_DATA_DIR) + "/endless");
    Start(1);
    Autopilot();
    rt.RunFor(2);
    game::Player& ship = *GameController::instance->playerScript;
    ship.damageFrequency = 1e9f;  // nothing touches it: the test is about the shots
    ship.ActivaEscudoInicio();
    game::PlayerShooting::instance->weaponPower = 4;

    std::size_t poolAt30 = 0, objectsAt30 = 0;
    for (int second = 1; second <= 60; ++second) {
        if (second % 15 == 1)
            game::PlayerShooting::instance->activeShootingMode = static_cast<game::ActiveShootingMode>(second / 15);  // laser, swirling, rocket, ray
        rt.RunFor(1);
        if (second == 30) {
            poolAt30 = game::PoolingController::instance->pooledObjectsList().size();
            objectsAt30 = rt.core().liveObjectCount();
        }
    }
    const std::size_t pool = game::PoolingController::instance->pooledObjectsList().size();
    EXPECT_LT(pool, 500u);
    EXPECT_LE(pool, poolAt30 + poolAt30 / 5) << "the pool stops growing once it holds what is on screen";
    EXPECT_LE(rt.core().liveObjectCount(), objectsAt30 + objectsAt30 / 5);
    content::LevelLibrary::UseGameLevelsFrom(content::ContentDirectory() + "/levels");
}

}  // namespace
