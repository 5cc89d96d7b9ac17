// Whole level runs, headless: the autopilot plays the game scene as a player
// would, and the saved progress is read back.
#include <gtest/gtest.h>

#include "content/levels/LevelLibrary.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "engine/core/Core.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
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
    void Autopilot() { game::Autopilot::Spawn(); }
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

// The best line is the level's record, which a lost run never raises: a run
// that scored more than it shows the record, not itself.
TEST_F(LevelRun, GameOverShowsTheRunsScoreAndTheLevelsRecord) {
    Prefs::SetInt("levelScore_0", 400);
    Start(1);
    rt.RunFor(3);
    GameController& run = *GameController::instance;
    run.AddScore(900 - run.score());
    run.playerScript->GetDestroyForColisionOtherNavy();
    rt.RunFor(1);
    EXPECT_EQ(run.finalScoreText->text, "Score: 900");
    EXPECT_EQ(run.bestScoreText->text, "Best: 400");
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
    game::PlayerShooting::instance->SetWeaponPower(4);

    // Fifteen seconds in each mode: after ten, the pool holds what that mode keeps
    // on screen, and the last five add next to nothing.
    auto pool = [] { return game::PoolingController::instance->pooledObjectsList().size(); };
    for (int mode = 0; mode < 4; ++mode) {
        game::PlayerShooting::instance->activeShootingMode = static_cast<game::ActiveShootingMode>(mode);
        rt.RunFor(10);
        const std::size_t settled = pool(), objects = rt.core().liveObjectCount();
        rt.RunFor(5);
        EXPECT_LE(pool(), settled + settled / 20 + 4) << "mode " << mode << ": the pool keeps growing";
        EXPECT_LE(rt.core().liveObjectCount(), objects + objects / 10 + 10) << "mode " << mode;
    }
    EXPECT_LT(pool(), 600u);
    content::LevelLibrary::UseGameLevelsFrom(content::ContentDirectory() + "/levels");
}

}  // namespace
