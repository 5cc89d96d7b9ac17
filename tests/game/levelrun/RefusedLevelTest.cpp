// Levels whose files were refused never start: --level and "Next level" go on to
// the next level that can be played, or to the main menu when none is left.
#include <gtest/gtest.h>

#include "content/levels/LevelLibrary.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "game/levelrun/LevelController.h"
#include "support/GameSceneFixture.h"

using namespace engine;
using content::RunOutcome;

namespace {

// Four calm levels, of which the second (no waves) and the fourth (an unknown
// enemy) were refused.
class RefusedLevels : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        content::LevelLibrary::UseGameLevelsFrom(std::string(NV_TEST_DATA_DIR) + "/refused");
        auto scenes = content::BuildList();
        scenes.push_back({2, "MainMenu", [] {}});
        rt.SetBuildList(std::move(scenes));
    }
    void WinAndPressNext() {
        PlayUntilControl();
        KillEnemies();
        ASSERT_EQ(content::PlayUntilDecided(rt, 10).end, RunOutcome::End::Won);
        run().NextLevel();
        rt.RunFor(3);  // behind the loading overlay
    }
};

TEST_F(RefusedLevels, StartingAtARefusedLevelStartsTheNextOneThatPlays) {
    log::Capture logs;
    EXPECT_FALSE(content::StartAtLevel(rt, 4));
    EXPECT_TRUE(logs.Contains("no level from 4 on can be played"));
    ASSERT_TRUE(content::StartAtLevel(rt, 2));
    EXPECT_TRUE(logs.Contains("level 2 cannot be played (its file was refused); starting level 3"));
    EXPECT_EQ(progress().cLevel, 2);
}

TEST_F(RefusedLevels, NextLevelPassesOverARefusedOne) {
    Load(1);
    WinAndPressNext();
    EXPECT_EQ(progress().cLevel, 2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 5);
    ASSERT_TRUE(run().GetLevelController());
    EXPECT_FALSE(run().GetLevelController()->enemyWaves.empty()) << "a level that plays";
}

TEST_F(RefusedLevels, NextLevelWithOnlyRefusedOnesLeftGoesToTheMainMenu) {
    Load(3);
    WinAndPressNext();
    EXPECT_EQ(progress().cLevel, 2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 2);
}

}  // namespace
