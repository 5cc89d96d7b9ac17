// How a run ends: the win with its rating, saving and rewards; a replay that does
// not beat the best score; the last level; the revival after a destroyed ship;
// the world achievements; and the next-level button.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "content/scenes/DirectStart.h"
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/GameServicesClient.h"
#include "game/services/LeaderBoardManager.h"
#include "game/ship/PlayerMoving.h"
#include "game/ship/PlayerShooting.h"
#include "support/GameSceneFixture.h"
#include "support/LevelRunFixture.h"
#include "support/ServiceDoubles.h"

using namespace engine;
using content::RunOutcome;
using State = game::GalaxyManager::State;

namespace {

class Outcome : public testing_support::GameSceneFixture {
protected:
    static int Stored(const std::string& key) { return Prefs::GetInt(key, -1); }
    // Plays the level until its enemies are shot down, then to the win panel.
    RunOutcome Win() {
        PlayUntilControl();
        KillEnemies();
        return content::PlayUntilDecided(rt, 10);
    }
};

TEST_F(Outcome, ReplayBelowTheBestScoreKeepsScoreAndStarsAndPaysByTheOldStars) {
    rt.prefs().SetInt("levelScore_0", 1000000);
    rt.prefs().SetInt("levelStar_0", 1);
    rt.prefs().SetInt("levelPassed", 1);
    rt.prefs().SetInt("Coins", 30);
    Load(1);
    const RunOutcome won = Win();
    ASSERT_EQ(won.end, RunOutcome::End::Won) << won.Describe();
    EXPECT_EQ(won.stars, 3) << "this run rates 3 stars";
    EXPECT_EQ(Stored("levelScore_0"), 1000000);
    EXPECT_EQ(Stored("levelStar_0"), 1);
    EXPECT_EQ(progress().lvStar[0], 1);

    const int lives = ship().health;
    EXPECT_EQ(Stored("Coins"), 30 + run().coins() + 20 * (1 + lives));
    EXPECT_EQ(Stored("Energy"), 5 + run().energy() + 1 * (1 + lives));
    EXPECT_EQ(run().CoinPanelWin->text, std::to_string(run().coins() + 20 * (1 + lives)));
    EXPECT_TRUE(run().buttonsWindowWin->activeSelf());
    EXPECT_FALSE(run().creditos->activeSelf());
}

// A crash can never leave half a win on disk: everything it writes is one
// commit, the end of the run's boosters with it.
TEST_F(Outcome, AWinIsSavedAsOneCommit) {
    Load(1);
    progress().Coins = 500;
    ASSERT_TRUE(progress().BuyBooster(&game::GalaxyManager::BoosterLaser, 200));
    ASSERT_EQ(Stored("BoosterLaser"), 1);
    PlayUntilControl();
    KillEnemies();
    const int before = rt.prefs().commits();
    ASSERT_EQ(content::PlayUntilDecided(rt, 10).end, RunOutcome::End::Won);
    EXPECT_EQ(rt.prefs().commits(), before + 1);
    EXPECT_EQ(Stored("levelPassed"), 1);
    EXPECT_GT(Stored("levelScore_0"), 0);
    EXPECT_EQ(Stored("BoosterLaser"), 0) << "used up by the run";
    EXPECT_FALSE(progress().BoosterLaser);
}

// Coins, energy and scores at the top of int stay there instead of wrapping round.
TEST_F(Outcome, CurrenciesAndScoresStopAtTheirLargest) {
    rt.prefs().SetInt("Coins", INT_MAX - 5);
    rt.prefs().SetInt("Energy", INT_MAX);
    rt.prefs().SetInt("levelScore_0", INT_MAX);
    rt.prefs().SetInt("levelStar_0", INT_MAX);
    rt.prefs().SetInt("levelScore_1", INT_MAX);
    Load(1);
    PlayUntilControl();
    run().AddScore(INT_MAX);
    run().AddScore(INT_MAX);
    KillEnemies();
    const RunOutcome won = content::PlayUntilDecided(rt, 10);
    ASSERT_EQ(won.end, RunOutcome::End::Won) << won.Describe();
    EXPECT_EQ(won.score, INT_MAX);
    EXPECT_EQ(Stored("levelScore_0"), INT_MAX);
    EXPECT_EQ(Stored("levelStar_0"), won.stars);
    EXPECT_EQ(Stored("Coins"), INT_MAX);
    EXPECT_EQ(Stored("Energy"), INT_MAX);
    EXPECT_EQ(progress().bestScore, INT_MAX);
    EXPECT_EQ(game::GameController::RewardFor(INT_MAX, 20, INT_MAX, 3), INT_MAX);
}

TEST_F(Outcome, LastLevelStaysUnlockedAndOffersTheCredits) {
    rt.prefs().SetInt("levelPassed", 2);
    Load(3);
    ASSERT_EQ(progress().TOTAL_LEVEL, 3);
    const RunOutcome won = Win();
    ASSERT_EQ(won.end, RunOutcome::End::Won) << won.Describe();
    EXPECT_EQ(progress().levelPassed, 2) << "the next level wraps to 0, which unlocks nothing";
    EXPECT_EQ(Stored("levelPassed"), 2);
    EXPECT_EQ(Stored("levelScore_2"), won.score);
    EXPECT_FALSE(run().buttonsWindowWin->activeSelf());
    ASSERT_TRUE(run().creditos->activeSelf());
    // Credits stands where Next level would, above Play again: no hole in the column.
    const auto rect = [](const GameObject& go) { return go.GetComponent<RectTransform>()->screenRect(); };
    EXPECT_EQ(rect(*run().creditos), rect(*run().buttonsWindowWin));
    const Transform& panel = *run().creditos->transform().parent();
    bool restart = false;
    for (std::size_t i = 0; i < panel.childCount(); ++i) {
        const GameObject& button = panel.GetChild(i).gameObject();
        restart |= button.name() == "Restart" && button.activeInHierarchy();
    }
    EXPECT_TRUE(restart) << "the last level can be played again";
}

TEST_F(Outcome, LastLevelWonFromAFreshStoreStoresItsIndex) {
    Load(3);
    ASSERT_EQ(Win().end, RunOutcome::End::Won);
    EXPECT_EQ(progress().levelPassed, 0);
    EXPECT_EQ(Stored("levelPassed"), 2);
}

// The ship destroyed by a last shot in flight, after the last enemy: the game
// over comes as usual, and after the revival the win starts again by itself.
TEST_F(Outcome, RevivalInsideTheLastSecondsStartsTheWinAgain) {
    Load(1);
    progress().Coins = 500;
    ASSERT_TRUE(progress().BuyBooster(&game::GalaxyManager::BoosterPowerUp, 150));
    PlayUntilControl();
    ASSERT_EQ(game::PlayerShooting::instance->weaponPower(), 2);
    KillEnemies();
    rt.Step();
    ASSERT_TRUE(run().enemiesKilled());
    rt.RunFor(0.5);
    ship().GetDestroyForColisionOtherNavy();
    ASSERT_FALSE(ship().gameObject().activeSelf());
    rt.RunFor(3);
    EXPECT_EQ(content::CurrentOutcome().end, RunOutcome::End::Lost);
    EXPECT_EQ(progress().StateGame, State::isGameover) << "the win waited for a ship that is gone";
    const int clock = run().timeCount();

    progress().RewardsVideoReceiveVida(1);  // the life video paid out
    EXPECT_TRUE(ship().gameObject().activeSelf());
    EXPECT_EQ(ship().health, 1);
    EXPECT_GT(ship().nextDamage(), Time::time()) << "start protection";
    EXPECT_EQ(ship().transform().position(), progress().inicialPositionPlayer);
    EXPECT_EQ(game::PlayerShooting::instance->weaponPower(), 1);
    EXPECT_FALSE(run().gameOverScreen->activeSelf());
    EXPECT_EQ(progress().StateGame, State::isRun);
    EXPECT_FALSE(progress().BoosterPowerUp) << "the game over cleared the boosters for good";
    EXPECT_EQ(Stored("BoosterPowerUp"), 0);

    rt.Step();
    EXPECT_TRUE(run().enemiesKilled()) << "the wave loop found no wave and no enemy";
    const RunOutcome won = content::PlayUntilDecided(rt, 10);
    ASSERT_EQ(won.end, RunOutcome::End::Won) << won.Describe();
    EXPECT_EQ(won.stars, 1) << "one life left";
    EXPECT_GT(won.seconds, clock) << "the level clock goes on after the revival";
    EXPECT_EQ(Stored("levelScore_0"), won.score);
}

// The pause panel takes a quarter of a second to open and stop the game, and the
// run may end meanwhile: the grace for the last shots ends and the ship leaves
// for its finish, or the ship is destroyed. Continuing lets that end go on; it
// once handed the ship back to the finger, whose borders kept it from its finish
// for good, and called a lost run running.
TEST_F(Outcome, ARunThatEndsAsThePauseOpensEndsAfterTheContinue) {
    const struct {
        const char* what;
        bool shipDestroyed;
        RunOutcome::End end;
    } cases[] = {{"the win's flight begins", false, RunOutcome::End::Won},
                 {"the ship is destroyed", true, RunOutcome::End::Lost}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(1);
        PlayUntilControl();
        KillEnemies();
        rt.Step();
        ASSERT_TRUE(run().enemiesKilled());
        rt.RunFor(1.4);  // of the 1.5 s that shots in flight are given
        run().OpenPauseMenu();
        if (c.shipDestroyed) ship().GetDestroyForColisionOtherNavy();
        rt.RunFor(0.5);  // the panel opens, and stops the game time
        ASSERT_EQ(Time::timeScale(), 0);
        ASSERT_FALSE(progress().IsRunning());
        run().ContinueLevel();
        EXPECT_FALSE(game::PlayerMoving::instance->controlIsActive);
        EXPECT_FALSE(run().pauseButton->activeSelf());
        const RunOutcome outcome = content::PlayUntilDecided(rt, 10);
        EXPECT_EQ(outcome.end, c.end) << outcome.Describe();
    }
}

// ---- the buttons and reports of a win, without the scene ---------------------------

class WinReports : public testing_support::LevelRunFixture {
protected:
    testing_support::GameServicesDouble services;

    void SetUp() override {
        CreateObject("LeaderBoardManager").AddComponent<game::LeaderBoardManager>().client = &services;
        StartRun();
    }
    std::vector<std::string> WorldAchievements() const {
        std::vector<std::string> worlds;
        for (const auto& name : services.unlocked)
            if (name.find("World") != std::string::npos) worlds.push_back(name);
        return worlds;
    }
};

TEST_F(WinReports, WorldAchievementByLevelIndex) {
    struct Case {
        int level;
        const char* achievement;  // nullptr: none
    };
    const Case cases[] = {
        {0, nullptr},
        {10, nullptr},
        {11, "CompletedFirstWorld"},
        {22, "CompletedFirstWorld"},
        {23, "CompletedSecondWorld"},
        {34, "CompletedSecondWorld"},
        {35, "CompletedThirdWorld"},
        {46, "CompletedThirdWorld"},
        {47, "CompletedFourthWorld"},
        {58, "CompletedFourthWorld"},
        {59, "CompletedFifthWorld"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        services.unlocked.clear();
        progress->cLevel = c.level;
        run->SaveLevelCompleted();
        EXPECT_EQ(WorldAchievements(),
                  c.achievement ? std::vector<std::string>{c.achievement} : std::vector<std::string>{});
    }
    EXPECT_EQ(services.scores["GameHighScore"].back(), progress->bestScore);
}

// A damaged save's stars would overpay (7) or take coins away (-2): a replay
// below the best score pays by the nearest rating instead.
TEST_F(WinReports, DamagedStoredStarsPayAsTheNearestRating) {
    struct Case {
        int stored, stars;
    };
    for (const Case c : {Case{7, 3}, Case{-2, 0}, Case{2, 2}}) {
        SCOPED_TRACE(c.stored);
        rt.prefs().SetInt("levelScore_1", 1000000);
        rt.prefs().SetInt("levelStar_1", c.stored);
        progress->Init();
        progress->cLevel = 1;
        const int coins = progress->Coins;
        run->SaveLevelCompleted();
        EXPECT_EQ(progress->lvStar[1], c.stars);
        EXPECT_EQ(progress->Coins - coins, 20 * (c.stars + ship->health));
    }
}

struct NextLevelCase {
    int level, cLevel, scene;
};

class NextLevel : public testing_support::LevelRunFixture, public ::testing::WithParamInterface<NextLevelCase> {};

TEST_P(NextLevel, GoesToTheNextLevelOrToTheMainMenu) {
    rt.SetBuildList({{2, "MainMenu", [] {}}, {5, "Game", [] {}}});
    StartRun({}, GetParam().level);
    run->NextLevel();
    rt.Step();
    EXPECT_EQ(progress->cLevel, GetParam().cLevel);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Levels, NextLevel,
                         ::testing::Values(NextLevelCase{4, 5, 5},      // a next level exists
                                           NextLevelCase{59, 59, 2}));  // the last of 60

}  // namespace
