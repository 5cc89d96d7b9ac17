/*
 * Checks how saved values in prefs become the state of the store that carries coins, energy,
 * ships, boosters and level progress from scene to scene. Fresh makes an empty runtime with its
 * scene list, Store writes saves into it, and Start loads scene 0, whose builder creates the
 * store, and runs one frame. Coins, energy, prices, boosters and the chosen ship are looked at
 * after Start, while scores, stars and the unlocked level are looked at after Init. Saves of the
 * first kind must therefore be written before Start; those of the second may still change between
 * two calls of Init.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/progress/GalaxyManager.h"

using namespace engine;
using game::GalaxyManager;

namespace {

// Three prices make three ships, so 0 to 2 are the valid ship numbers below.
const std::vector<int> kEditorPrices{100, 300, 900};
// Level indices run from 0 to 59; 60 is the first one outside.
constexpr int kLevels = 60;

// The start-up scene holds the store; the other scenes only have to exist so
// that the hand-over and the level select names can be seen.
class Progress : public ::testing::Test {
protected:
    std::unique_ptr<Runtime> rt;

    // Runs each time scene 0 is loaded, so loading it again creates a second store beside the
    // first.
    static void BuildStore() {
        auto& gm = CreateObject("GalaxyManager").AddComponent<GalaxyManager>();
        gm.TOTAL_LEVEL = kLevels;
        gm.NaveCost = kEditorPrices;
    }
    void SetUp() override { Fresh(); }
    // A new game with an empty store; one runs at a time.
    void Fresh() {
        // The assignment alone would build the new runtime while the old one is still alive; the
        // reset ends the old one first.
        rt.reset();
        rt = std::make_unique<Runtime>();
        rt->SetBuildList({
            {0, "Startup", BuildStore},
            {1, "Intro", [] {}},
            {2, "MainMenu", [] {}},
            {3, "MenuScene", [] {}},
            {7, "level12", [] {}},
            {8, "levelX", [] {}},
            {9, "level99", [] {}},
        });
    }
    // Loads the start-up scene and runs the store's first frame.
    GalaxyManager& Start() {
        rt->LoadScene(0);
        rt->Step();
        return *GalaxyManager::instance;
    }
    void Store(const std::map<std::string, int>& values) {
        for (const auto& [key, value] : values) rt->prefs().SetInt(key, value);
    }
    static int ActiveScene() { return SceneManager::GetActiveScene().buildIndex; }
};

TEST_F(Progress, EmptyStoreStartsANewPlayer) {
    GalaxyManager& gm = Start();
    EXPECT_EQ(gm.Coins, 0);
    EXPECT_EQ(gm.Energy, 5);
    // The default of -1 tells a missing key from a stored value: 5 can only come back if it was
    // really written.
    EXPECT_EQ(rt->prefs().GetInt("Energy", -1), 5) << "a new player's energy is stored at once";
    EXPECT_EQ(gm.NaveIndex, 0);
    EXPECT_EQ(gm.NaveCost, kEditorPrices);
    EXPECT_EQ(gm.StateGame, GalaxyManager::State::isRun);

    gm.Init();
    EXPECT_EQ(gm.levelPassed, 0);
    EXPECT_EQ(gm.cLevel, 0);
    EXPECT_EQ(gm.bestScore, 0);
    EXPECT_EQ(gm.lvStar, std::vector<int>(kLevels, 0));
}

TEST_F(Progress, InitReadsScoresStarsAndTheUnlockedLevel) {
    Store({{"levelScore_0", 100},
           {"levelScore_1", 50},
           {"levelScore_59", 7},
           {"levelScore_60", 1000},
           {"levelStar_0", 3},
           {"levelStar_59", 1},
           {"levelPassed", 2},
           {"Coins", 40},
           {"Energy", 0}});
    GalaxyManager& gm = Start();
    EXPECT_EQ(gm.Coins, 40);
    EXPECT_EQ(gm.Energy, 0) << "a stored 0 is not a missing key";
    gm.Init();
    // 100 + 50 + 7 = 157; the 1000 under levelScore_60 lies past the last index, 59.
    EXPECT_EQ(gm.bestScore, 157) << "the first level counts; a key past the last level does not";
    EXPECT_EQ(gm.levelPassed, 2);
    // Init also makes the unlocked level the current one.
    EXPECT_EQ(gm.cLevel, 2);
    ASSERT_EQ(gm.lvStar.size(), static_cast<std::size_t>(kLevels));
    EXPECT_EQ(gm.lvStar[0], 3);
    EXPECT_EQ(gm.lvStar[59], 1);
    EXPECT_EQ(gm.bestScore, gm.StoredBestScoreTotal());
}

TEST_F(Progress, OnlyAStoredZeroPriceIsTakenBackAndOnlyWhenShipZeroWasSaved) {
    struct Case {
        const char* what;
        std::map<std::string, int> stored;
        std::vector<int> prices;
    };
    // A price of 0 marks a ship as owned. Stored prices such as 150 or 5000 are ignored in favour
    // of the editor's, and a ship with no key keeps its editor price, like the 900 in the first
    // case. Without NaveCost0 not even a stored 0 for ship 1 counts.
    const Case cases[] = {
        {"both owned", {{"NaveCost0", 0}, {"NaveCost1", 0}}, {0, 0, 900}},
        {"another stored price", {{"NaveCost0", 100}, {"NaveCost1", 150}, {"NaveCost2", 5000}}, {100, 300, 900}},
        {"ship 1 owned without NaveCost0", {{"NaveCost1", 0}}, {100, 300, 900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Store(c.stored);
        EXPECT_EQ(Start().NaveCost, c.prices);
    }
}

TEST_F(Progress, HandOverAfterHalfASecondByIntroVista) {
    struct Case {
        std::optional<int> introVista;
        int scene;
    };
    // A missing key and a stored 0 both lead to the intro; any other value tried here, 7 as well
    // as 1, leads to the main menu. The optional keeps the first two apart.
    const Case cases[] = {{std::nullopt, 1}, {0, 1}, {1, 2}, {7, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.introVista ? std::to_string(*c.introVista) : "absent");
        Fresh();
        if (c.introVista) Store({{"IntroVista", *c.introVista}});
        Start();
        // The two runs bracket the half second: after 0.4 s the start-up scene must still be
        // there, after 0.55 s it must be gone.
        rt->RunFor(0.4);
        EXPECT_EQ(ActiveScene(), 0);
        rt->RunFor(0.15);
        EXPECT_EQ(ActiveScene(), c.scene);
    }
}

TEST_F(Progress, LevelSelectSceneNameSetsTheCurrentLevel) {
    Store({{"levelPassed", 3}, {"levelScore_12", 900}});
    struct Case {
        int scene;
        int cLevel;
        bool scoresRead;
        const char* logged;
    };
    const Case cases[] = {
        {3, 3, false, nullptr},           // "MenuScene": no "level" in it
        {7, 12, true, nullptr},           // "level12"
        {8, 3, true, "no level number"},  // "levelX": nothing to parse
        {9, 59, true, "outside levels"},  // "level99": past the last level
    };
    // One store serves every case, since it outlives the scene it was created in and the reference
    // stays good over LoadScene.
    GalaxyManager& gm = Start();
    for (const Case& c : cases) {
        rt->LoadScene(c.scene);
        SCOPED_TRACE(SceneManager::GetActiveScene().name);
        // Emptied so that scores found after ResetData were read by that call and not left from
        // the case before.
        gm.levelScore.clear();
        // Puts cLevel back to the stored 3, so a case that expects 3 shows that ResetData left it
        // alone.
        gm.Init();
        // Opened after Init, so only what ResetData logs is looked at.
        log::Capture log;
        gm.ResetData();
        EXPECT_EQ(gm.cLevel, c.cLevel);
        if (c.scoresRead) {
            ASSERT_EQ(gm.levelScore.size(), static_cast<std::size_t>(kLevels));
            // The number in the key is the index in the table, with no shift by one.
            EXPECT_EQ(gm.levelScore[12], 900);
        } else {
            EXPECT_TRUE(gm.levelScore.empty());
        }
        if (c.logged)
            EXPECT_TRUE(log.Contains(c.logged));
        else
            EXPECT_TRUE(log.lines().empty());
    }
}

// Boosters bought and not yet flown with are the player's: a game closed (or
// killed) in between finds them again; a stored value other than 0 counts as bought.
TEST_F(Progress, BoostersBoughtForTheNextRunAreLoadedWithTheSaves) {
    Store({{"BoosterShield", 1}, {"BoosterBot", 7}, {"BoosterLaser", 0}});
    GalaxyManager& gm = Start();
    EXPECT_TRUE(gm.BoosterShield);
    EXPECT_TRUE(gm.BoosterBot);
    EXPECT_FALSE(gm.BoosterLaser);
    EXPECT_FALSE(gm.BoosterPowerUp);
    // The energy of 5 is the new player's, as none was stored, and no ship is owned because no
    // price is 0.
    EXPECT_EQ(gm.Holdings(), "coins 0, energy 5, ships owned none, ship 0, boosters shield bot");

    gm.UseUpBoosters();
    // With -1 as the default, a key that was merely deleted would fail: each one must be stored as
    // 0, even the power-up that was never there.
    for (const char* key : {"BoosterShield", "BoosterBot", "BoosterLaser", "BoosterPowerUp"})
        EXPECT_EQ(rt->prefs().GetInt(key, -1), 0) << key;
    EXPECT_FALSE(gm.BoosterShield || gm.BoosterBot);
}

TEST_F(Progress, SecondStoreFromAReloadRemovesItselfAndSendsNobodyOn) {
    Store({{"IntroVista", 1}});
    GalaxyManager& first = Start();
    rt->RunFor(0.6);
    ASSERT_EQ(ActiveScene(), 2);
    // Set in memory only. If the reload read the saves again, the coins would fall back to 0 and
    // the level would change.
    first.Coins = 42;
    first.cLevel = 9;

    rt->LoadScene(0);
    // Twice the time of a hand-over, so a second store that started one would have left scene 0 by
    // now.
    rt->RunFor(1);
    EXPECT_EQ(GalaxyManager::instance.get(), &first);
    EXPECT_EQ(FindObjectOfType<GalaxyManager>(), &first) << "the second copy destroyed its own object";
    EXPECT_EQ(first.Coins, 42);
    EXPECT_EQ(first.cLevel, 9);
    EXPECT_EQ(ActiveScene(), 0) << "only the first store hands over to the menus";
}

// A damaged save must not index past the level tables.
TEST_F(Progress, StoredUnlockedLevelOutOfRangeIsClampedWithALogLine) {
    struct Case {
        int stored, level;
    };
    // Values outside go to the nearest end of 0..59. The last two are the ends themselves, which
    // must pass unchanged and without a log line.
    const Case cases[] = {{-3, 0}, {60, 59}, {1000, 59}, {59, 59}, {0, 0}};
    GalaxyManager& gm = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Written while the store is already running, which works because Init reads the key anew
        // on every call.
        rt->prefs().SetInt("levelPassed", c.stored);
        log::Capture log;
        gm.Init();
        EXPECT_EQ(gm.levelPassed, c.level);
        EXPECT_EQ(gm.cLevel, c.level);
        EXPECT_EQ(log.Contains("outside levels"), c.stored != c.level);
    }
}

TEST_F(Progress, StoredChosenShipOutOfRangeFallsBackToTheFirstWithALogLine) {
    struct Case {
        int stored, ship;
    };
    // A ship out of range becomes ship 0 and not the nearest one: 3 gives 0, not 2, unlike the
    // unlocked level, which is clamped.
    for (const Case& c : {Case{-1, 0}, Case{3, 0}, Case{1000, 0}, Case{2, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.stored);
        Fresh();
        Store({{"NaveSelected", c.stored}});
        // Opened before Start, because the chosen ship is read, and the line logged, while the
        // store starts.
        log::Capture log;
        EXPECT_EQ(Start().NaveIndex, c.ship);
        EXPECT_EQ(log.Contains("outside ships"), c.stored != c.ship);
    }
}

TEST_F(Progress, StoredStarsOutOfRangeAreClampedWithALogLine) {
    struct Case {
        int stored, stars;
    };
    const Case cases[] = {{7, 3}, {-2, 0}, {3, 3}, {0, 0}};
    GalaxyManager& gm = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        rt->prefs().SetInt("levelStar_4", c.stored);
        log::Capture log;
        gm.Init();
        EXPECT_EQ(gm.lvStar[4], c.stars);
        // The log counts levels from 1, so levelStar_4 is reported as level 5.
        EXPECT_EQ(log.Contains("stored stars " + std::to_string(c.stored) + " of level 5 are outside 0..3"),
                  c.stored != c.stars);
    }
}

// Coins, energy and best scores below 0 come from a damaged save: they would show
// a debt and take it out of the next reward.
TEST_F(Progress, StoredCountsBelowZeroAreTakenAsZeroWithALogLine) {
    struct Case {
        const char* key;
        int stored, loaded;
        const char* logged;  // nullptr: nothing
    };
    const Case cases[] = {
        {"Coins", -50, 0, "stored coins -50 is below 0; using 0"},
        {"Coins", 0, 0, nullptr},
        {"Energy", -3, 0, "stored energy -3 is below 0; using 0"},
        {"Energy", 9, 9, nullptr},
        {"levelScore_2", -400, 0, "stored best score of level 3 -400 is below 0; using 0"},
        {"levelScore_2", 400, 400, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        Fresh();
        // The 100 of the first level is a fixed base that shows whether a damaged score of another
        // level eats into the total.
        Store({{c.key, c.stored}, {"levelScore_0", 100}});
        // Has to cover both calls: coins and energy are read during Start, best scores during
        // Init.
        log::Capture log;
        GalaxyManager& gm = Start();
        gm.Init();
        // Only the total is looked at for a score, so the base of 100 comes off again: a stored
        // 400 gives 500 - 100 = 400, and -400 taken as 0 gives 100 - 100 = 0.
        const int loaded = std::string(c.key) == "Coins"    ? gm.Coins
                           : std::string(c.key) == "Energy" ? gm.Energy
                                                            : gm.bestScore - 100;
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(log.Contains("is below 0"), c.logged != nullptr);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
}

// Best scores that add up past INT_MAX come from a damaged save: the total stops there.
TEST_F(Progress, TheScoreTotalStopsAtItsLargest) {
    // Either of the two large scores reaches the limit alone, so adding the others must leave the
    // total there; a plain int sum would overflow.
    Store({{"levelScore_0", INT_MAX}, {"levelScore_5", INT_MAX}, {"levelScore_9", 100}});
    GalaxyManager& gm = Start();
    gm.Init();
    EXPECT_EQ(gm.bestScore, INT_MAX);
}

}  // namespace
