// Practice, as a player reaches it: level select's switch, a won level, the
// chooser's wave or boss, and the run that follows. It starts where it was asked
// to, shows that it is practice, and pays and saves nothing: the preference
// store's file on disk is byte for byte what it was, won or lost, and no replay
// is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/levels/LevelLibrary.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "content/scenes/RunReplay.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/MiniBossController.h"
#include "game/frontend/LevelMenu.h"
#include "game/frontend/SceneList.h"
#include "game/levelrun/GameController.h"
#include "game/levelrun/LevelController.h"
#include "game/progress/GalaxyManager.h"
#include "game/scene/Tags.h"
#include "game/ship/Player.h"
#include "support/ScratchDir.h"

using namespace engine;
namespace fs = std::filesystem;
namespace scenes = game::scenes;
using content::RunOutcome;

namespace {

// Dereferences without a check, so it may only be called once a game scene has its controller; the
// waits below test the instance first.
game::GameController& CurrentRun() { return *game::GameController::instance; }
game::GalaxyManager& Progress() { return *game::GalaxyManager::instance; }

// The `nth` button of that name a finger can see now.
Button* Named(const std::string& name, int nth = 0) {
    // The count comes last in the condition, so only enabled buttons of that name use it up: with
    // nth 1, the first match lowers it to 0 and the second is returned.
    for (Button* b : FindObjectsOfType<Button>())
        if (b->gameObject().name() == name && b->isActiveAndEnabled() && nth-- == 0) return b;
    return nullptr;
}

// What a finger sees of the progress, beside what the store holds.
struct Held {
    // The progress in memory, copied by value so that a snapshot stays as it was while the run
    // goes on. The defaulted comparison covers every field, the stars of each level included.
    int coins, energy, passed, bestScore;
    std::vector<int> stars;
    bool shield;
    bool operator==(const Held&) const = default;
};
Held HeldNow() {
    const game::GalaxyManager& gm = Progress();
    return {gm.Coins, gm.Energy, gm.levelPassed, gm.bestScore, gm.lvStar, gm.BoosterShield};
}

// The test data's level 2: two waves of scouts, then a mini-boss; won once,
// with a shield booster bought for the next run.
class Practice : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the folder outlives the runtime and the recorder
    // that write into it; `dir` refers into it and must come after it.
    testing_support::ScratchDir scratch{"practice"};
    const fs::path& dir = scratch.path();
    std::unique_ptr<Runtime> rt;
    std::unique_ptr<content::RunRecorder> recorder;

    void SetUp() override {
        // The level source is set on the library, not on the runtime, so TearDown has to put the
        // game's own levels back for the tests that follow.
        content::LevelLibrary::UseGameLevelsFrom(std::string(NV_TEST_DATA_DIR) + "/bosses");
        RuntimeOptions o;
        o.seed = 5;
        // A store on disk, since the tests compare the bytes of its files.
        o.prefs = SqlitePrefStore::Open(dir / "prefs.db");
        rt = std::make_unique<Runtime>(std::move(o));
        rt->SetBuildList(content::BuildList());
        // Stored before any scene starts, so the game finds it as saved progress. The numbered
        // keys count from zero: levelScore_1 and levelStar_1 belong to level 2.
        for (const auto& [key, value] : std::map<std::string, int>{{"IntroVista", 1},
                                                                   {"levelPassed", 2},
                                                                   {"levelScore_0", 900},
                                                                   {"levelStar_0", 3},
                                                                   {"levelScore_1", 400},
                                                                   {"levelStar_1", 1},
                                                                   {"Coins", 55},
                                                                   {"Energy", 2},
                                                                   {"BoosterShield", 1}})
            rt->prefs().SetInt(key, value);
        recorder = std::make_unique<content::RunRecorder>(dir / "replays", "test");
    }
    void TearDown() override {
        // The recorder goes before the runtime it has been watching.
        recorder.reset();
        rt.reset();
        content::LevelLibrary::UseGameLevelsFrom(content::ContentDirectory() + "/levels");
    }

    // Steps as the game's loop does, the recorder watching, until `done` or `seconds` have passed.
    bool Play(const std::function<bool()>& done, double seconds) {
        // Counts simulated time, not real time. The condition is asked before each step, so one
        // that never holds simply lets the given seconds pass, which is how the tests below wait.
        for (double t = 0; t < seconds; t += rt->frameTime()) {
            if (done()) return true;
            rt->Step();
            // Watched after every step, as otherwise finding no replay would prove nothing about
            // practice.
            recorder->Watch(*rt);
        }
        return done();
    }
    bool PlayUntilScene(int buildIndex) {
        return Play([buildIndex] { return SceneManager::GetActiveScene().buildIndex == buildIndex; }, 6);
    }
    // Each Play here lasts exactly one frame: t starts at 0, and after one step it equals the
    // limit and the loop ends. The finger is thus down for one frame and up for the next.
    void Press(const std::string& name, int nth = 0) {
        Button* b = Named(name, nth);
        ASSERT_NE(b, nullptr) << "no button " << name << " to press";
        Input::Press(0, b->gameObject().GetComponent<RectTransform>()->screenRect().centre());
        Play([] { return false; }, rt->frameTime());
        Input::Release(0);
        Play([] { return false; }, rt->frameTime());
    }
    void OpenLevelSelect() {
        ASSERT_TRUE(content::StartInScene(*rt, scenes::kLevelSelect));
        Play([] { return false; }, game::LevelMenu::kFadeSeconds + 0.2);
    }
    // From level select: the switch (unless still on), level 2, and the chooser's button; until control is handed over.
    void PractiseLevel2(const std::string& button, int nth = 0) {
        // The button toggles, so pressing it while practice is still on would switch it off, and
        // level 2 would then lead to the hangar instead of the chooser.
        if (!FindObjectOfType<game::LevelMenu>()->practice) Press("Practice");
        Press("level2");
        Press(button, nth);
        ASSERT_TRUE(PlayUntilScene(scenes::kGame));
        // The scene becomes active before the ship can be flown, so control is waited for
        // separately, and the instance is tested before it is used.
        ASSERT_TRUE(Play([] { return game::GameController::instance && CurrentRun().gameIsActive; }, 10));
    }
    // The store as it is on disk: the database and its write-ahead log.
    std::string Saved() const {
        // SQLite may hold committed changes in the write-ahead log before they reach the database,
        // so both files are read. Each is preceded by its name, and a file that does not exist
        // counts as empty.
        std::string bytes;
        for (const char* name : {"prefs.db", "prefs.db-wal"}) {
            std::ifstream in(dir / name, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            bytes += std::string(name) + ":" + text.str();
        }
        return bytes;
    }
    // A folder that was never created counts as no replay kept; the error code overloads keep a
    // failed lookup from throwing.
    bool ReplayKept() const {
        std::error_code ec;
        return fs::exists(dir / "replays", ec) && !fs::is_empty(dir / "replays", ec);
    }
};

TEST_F(Practice, StartsAtTheChosenWaveOrTheBossAndSaysItIsPractice) {
    // The boss counts as the level's last wave, so there are three in all: starting at the first
    // leaves 3, at the second 2, and at the boss 1.
    const struct {
        const char* button;
        int nth;
        std::size_t waves;  // left in the level
    } cases[] = {{"Wave", 0, 3}, {"Wave", 1, 2}, {"Boss", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.nth + 1));
        OpenLevelSelect();
        ASSERT_EQ(Named("Wave", 2), nullptr) << "two waves come before the boss: no third to start at";
        // An ASSERT inside a helper leaves only that helper; this wrapper ends the test as well.
        ASSERT_NO_FATAL_FAILURE(PractiseLevel2(c.button, c.nth));
        EXPECT_TRUE(CurrentRun().Practice());
        // Levels count from zero here, so level 2 is 1.
        EXPECT_EQ(Progress().cLevel, 1);
        EXPECT_EQ(FindObjectOfType<game::LevelController>()->enemyWaves.size(), c.waves);
        GameObject* mark = Find("PracticeMark");
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->activeInHierarchy());
        EXPECT_EQ(FindWithTag(game::tags::kCoinsText), nullptr) << "no coin count: practice pays none";
    }
}

TEST_F(Practice, AWonAndALostRunPayAndSaveNothing) {
    enum class Ending { Won, Lost };
    for (const Ending ending : {Ending::Won, Ending::Lost}) {
        SCOPED_TRACE(ending == Ending::Won ? "won" : "lost");
        OpenLevelSelect();
        ASSERT_TRUE(Progress().BoosterShield) << "bought in the hangar for the next run, which this is not";
        // Taken with level select already open, so that whatever opening it writes is part of the
        // baseline. The store stays open for both readings, as closing it could fold the log into
        // the database and change the bytes.
        const std::string before = Saved();
        const Held held = HeldNow();
        // The commit count also catches a write that stores the values already there, which the
        // comparison of values would miss.
        const int commits = rt->prefs().commits();

        if (ending == Ending::Won) {
            ASSERT_NO_FATAL_FAILURE(PractiseLevel2("Boss"));
            ASSERT_TRUE(Play([] { return FindObjectOfType<game::MiniBossController>() != nullptr; }, 5));
            Play([] { return false; }, 3);  // in, and past its entrance
            FindObjectOfType<game::MiniBossController>()->GetDamage(100000);
        } else {
            ASSERT_NO_FATAL_FAILURE(PractiseLevel2("Wave"));
            Play([] { return false; }, 3);            // past the start protection
            // Enough damage to lose the run at once; had the booster's shield been raised, the
            // outcome check below would not find a lost run.
            CurrentRun().playerScript->GetDamage(3);  // the shield bought for a real run protects none here
        }
        // Either ending is only reached some time after the blow, so the outcome is polled until
        // it is no longer Running.
        ASSERT_TRUE(Play([] { return content::CurrentOutcome().end != RunOutcome::End::Running; }, 20));
        const RunOutcome outcome = content::CurrentOutcome();
        EXPECT_EQ(outcome.end, ending == Ending::Won ? RunOutcome::End::Won : RunOutcome::End::Lost);
        EXPECT_TRUE(outcome.practice);
        EXPECT_EQ(outcome.stars, 0) << "practice rates nothing";
        Play([] { return false; }, 1.5);  // the panel open, where an interstitial would be asked for
        EXPECT_NE(Named("Restart"), nullptr) << "a retry";
        EXPECT_NE(Named("Levels"), nullptr) << "and the way back to level select";
        for (const char* paid : {"Next", "Hangar", "Revive", "Credits"}) EXPECT_EQ(Named(paid), nullptr) << paid;

        Press("Levels");
        ASSERT_TRUE(PlayUntilScene(scenes::kLevelSelect));
        // Lets level select settle before comparing, so that a late save on the way back is caught
        // too.
        Play([] { return false; }, 1.2);
        EXPECT_TRUE(FindObjectOfType<game::LevelMenu>()->practice) << "back from practice, the switch is on";
        EXPECT_EQ(rt->prefs().commits(), commits) << "nothing was written";
        EXPECT_EQ(Saved(), before) << "the saved file is byte for byte what it was";
        EXPECT_EQ(HeldNow(), held) << "no coins, energy, stars or score; the booster still waits";
        EXPECT_FALSE(ReplayKept());
    }
}

TEST_F(Practice, RetryStartsAgainWhereThePracticeStarted) {
    OpenLevelSelect();
    // The index counts from zero, so this is the second wave. A retry that forgot it would have 3
    // waves left below instead of 2.
    ASSERT_NO_FATAL_FAILURE(PractiseLevel2("Wave", 1));
    CurrentRun().GameOver();
    ASSERT_TRUE(Play([] { return Named("Restart") != nullptr; }, 3));
    Press("Restart");
    ASSERT_TRUE(Play([] { return game::GameController::instance && CurrentRun().gameIsActive; }, 10));
    EXPECT_TRUE(CurrentRun().Practice());
    EXPECT_EQ(FindObjectOfType<game::LevelController>()->enemyWaves.size(), 2u);
}

TEST_F(Practice, ARealRunAfterItStartsFromTheFirstWaveAndPays) {
    OpenLevelSelect();
    ASSERT_NO_FATAL_FAILURE(PractiseLevel2("Boss"));
    // Ends the practice run directly, since only what comes after it matters here.
    CurrentRun().GameOver();
    ASSERT_TRUE(Play([] { return Named("Levels") != nullptr; }, 3));
    Press("Levels");
    ASSERT_TRUE(PlayUntilScene(scenes::kLevelSelect));
    Play([] { return false; }, 1.2);
    // The switch is still on after practice, so this press turns it off, and level 2 then opens
    // the hangar.
    Press("Practice");  // off
    Press("level2");
    ASSERT_TRUE(PlayUntilScene(scenes::kHangar));
    Play([] { return false; }, 1);
    Press("TakeOff");
    ASSERT_TRUE(PlayUntilScene(scenes::kGame));
    ASSERT_TRUE(Play([] { return game::GameController::instance && CurrentRun().gameIsActive; }, 10));
    EXPECT_FALSE(CurrentRun().Practice());
    EXPECT_EQ(FindObjectOfType<game::LevelController>()->enemyWaves.size(), 3u);
    // The store began with 2 energy: practice took none and the take-off took 1. Had practice been
    // charged as well, 0 would be left.
    EXPECT_EQ(Progress().Energy, 1) << "the take-off paid its energy";
    // The counterpart of the practice check: a real run does show its coin count.
    EXPECT_NE(FindWithTag(game::tags::kCoinsText), nullptr);
}

}  // namespace
