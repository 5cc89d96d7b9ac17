// The way through the front end, headless: from the start-up scene to the main
// menu, through the intro on the first launch only.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "content/scenes/BuildList.h"
#include "content/scenes/CreditsScene.h"
#include "content/scenes/DirectStart.h"
#include "content/scenes/IntroScene.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "engine/runtime/Runtime.h"
#include "game/frontend/SceneList.h"
#include "game/levelrun/GameController.h"

using namespace engine;
namespace scenes = game::scenes;

namespace {

// Each test starts a Runtime on a database in its own folder and follows the active scene by its
// build index. Launch can be called again within a test to play the part of a restart on the same
// saved data.
class SceneFlow : public ::testing::Test {
protected:
    // One folder a test: ctest runs them side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("nv-scene-flow-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(::getpid()));

    // The folder is cleared before the test as well as after it, since a run that was killed never
    // reaches TearDown and process ids come round again. A leftover prefs.db would turn the first
    // launch into a later one.
    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A launch of the game on the saved data of `dir`.
    std::unique_ptr<Runtime> Launch() {
        RuntimeOptions o;
        o.prefs = SqlitePrefStore::Open(dir / "prefs.db");
        auto rt = std::make_unique<Runtime>(std::move(o));
        rt->SetBuildList(content::BuildList());
        rt->LoadScene(scenes::kStartup);
        return rt;
    }
    static int Scene() { return SceneManager::GetActiveScene().buildIndex; }
    static bool ReachesScene(Runtime& rt, int scene, double within) {
        return rt.RunUntil([scene] { return Scene() == scene; }, within);
    }
};

TEST_F(SceneFlow, TheFirstLaunchPlaysTheIntroAndLaterLaunchesOpenTheMenu) {
    {
        auto rt = Launch();
        ASSERT_TRUE(ReachesScene(*rt, scenes::kIntro, 2)) << "half a second, then the overlay's second";
        // The second argument is the value for a missing key, so 0 here holds whether the flag is
        // unset or stored as 0.
        EXPECT_EQ(Prefs::GetInt("IntroVista", 0), 0);
        ASSERT_TRUE(ReachesScene(*rt, scenes::kMainMenu, content::kIntroLength + 0.5));
        EXPECT_EQ(Prefs::GetInt("IntroVista", 0), 1);
    }
    // The block above has ended the first runtime by now, so the choice of scene has to come from
    // what was written to prefs.db.
    auto rt = Launch();
    ASSERT_TRUE(ReachesScene(*rt, scenes::kMainMenu, 2));
    EXPECT_FALSE(rt->RunUntil([] { return Scene() == scenes::kIntro; }, 0)) << "straight to the menu";
}

TEST_F(SceneFlow, ATapOrTheBackButtonSkipsTheIntroAndItCountsAsSeen) {
    for (bool tap : {true, false}) {
        // The tap's pass leaves IntroVista at 1. Without an empty folder the second launch would
        // go straight to the menu and never reach the intro.
        std::filesystem::remove_all(dir);
        auto rt = Launch();
        ASSERT_TRUE(ReachesScene(*rt, scenes::kIntro, 2));
        rt->RunFor(1);
        if (tap) {
            Input::Press(0, {500, 900});
            // The finger stays down for one whole frame, so that the game sees the press before
            // the release.
            rt->Step();
            Input::Release(0);
        } else {
            Input::PressBack();
        }
        ASSERT_TRUE(ReachesScene(*rt, scenes::kMainMenu, 0.2)) << (tap ? "tap" : "back");
        EXPECT_EQ(Prefs::GetInt("IntroVista", 0), 1);
    }
}

TEST_F(SceneFlow, TheCreditsEndInTheMainMenuAndStoreNothing) {
    auto rt = Launch();
    ASSERT_TRUE(ReachesScene(*rt, scenes::kIntro, 2));
    rt->LoadScene(scenes::kCredits);
    ASSERT_TRUE(ReachesScene(*rt, scenes::kMainMenu, content::kCreditsLength + 0.5));
    // HasKey tells a key that was never written from one stored as 0, which GetInt with its
    // default cannot.
    EXPECT_FALSE(Prefs::HasKey("IntroVista")) << "the credits are not the intro";
}

TEST(LevelBackButton, PausesInPlayAndResumesOnThePausePanel) {
    Runtime rt;
    rt.SetBuildList(content::BuildList());
    ASSERT_TRUE(content::StartAtLevel(rt, 1));
    const game::GameController* run = nullptr;
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            // The instance is read again at every poll, and the null test comes first because the
            // controller may not exist in the first frames.
            run = game::GameController::instance.get();
            return run && run->pauseButton->activeSelf();
        },
        5))
        << "play begins after the start overlay";
    Input::PressBack();
    rt.RunFor(0.5);
    EXPECT_TRUE(run->pausePanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0) << "the panel has opened and stopped the game";
    Input::PressBack();
    // Two frames are enough to resume; unlike the opening above, this gets no half second.
    rt.Step();
    rt.Step();
    EXPECT_FALSE(run->pausePanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
