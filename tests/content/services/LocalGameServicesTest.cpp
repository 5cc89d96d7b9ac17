// The local game-services client: what it keeps in the game's SQLite file
// across a close and a reopen, a player not signed in, and its leaderboard
// screen opened from the main menu.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "content/services/LeaderboardPanel.h"
#include "content/services/LocalGameServices.h"
#include "content/services/ServiceClients.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frontend/SceneList.h"
#include "game/services/LeaderBoardManager.h"
#include "support/MenuFixture.h"
#include "support/ScratchDir.h"

using content::LocalGameServices;
namespace fs = std::filesystem;

namespace {

constexpr const char* kBoard = "GameHighScore";

// Default settings are enough to sign in, as OnlyASignedInPlayerIsRecorded checks; the tests that
// need a player left out turn autoSignIn off.
game::CloudServicesSettings SignIn() { return {}; }

// The progress store's file, through a whole game: closed and opened again by
// the next one.
class LocalServicesFile : public ::testing::Test {
protected:
    // One client serves both games of a test, so what it reports after the reopen has to come from
    // the file. As a fixture member it also outlives each runtime that Game returns.
    LocalGameServices services;
    testing_support::ScratchDir scratch{"services"};
    fs::path file = scratch.path() / "prefs.db";

    // Starts a game on the same file each time. The runtime takes over the opened store and exists
    // before the client is initialized; the caller owns it, and destroying it ends that game.
    std::unique_ptr<engine::Runtime> Game() {
        engine::RuntimeOptions o;
        o.prefs = engine::SqlitePrefStore::Open(file);
        auto game = std::make_unique<engine::Runtime>(std::move(o));
        services.Initialize(SignIn());
        return game;
    }
};

TEST_F(LocalServicesFile, TotalsAndAchievementsSurviveCloseAndReopen) {
    {
        // The inner scope destroys this game before the next one opens the file, so the two never
        // hold it together.
        auto game = Game();
        // Sent out of order and with 1200 twice, so that sorting and dropping duplicates both
        // show: four submissions leave three totals.
        for (long total : {1200, 3400, 1200, 2600}) services.SubmitScore(kBoard, total);
        services.UnlockAchievement("PurchasePowerUps");
    }
    auto again = Game();
    EXPECT_EQ(services.BestTotals(kBoard), (std::vector<int>{3400, 2600, 1200})) << "best first, each total once";
    EXPECT_TRUE(services.IsAchievementUnlocked("PurchasePowerUps"));
    EXPECT_FALSE(services.IsAchievementUnlocked("PurchaseOneNavy"));
}

// Members are destroyed in reverse order, so the runtime goes first and the client is still there
// while it shuts down.
class LocalServices : public ::testing::Test {
protected:
    LocalGameServices services;
    engine::Runtime rt;
};

TEST_F(LocalServices, OnlyASignedInPlayerIsRecorded) {
    services.SubmitScore(kBoard, 900);
    services.UnlockAchievement("PurchaseOneNavy");
    EXPECT_TRUE(services.BestTotals(kBoard).empty());
    EXPECT_FALSE(services.IsAchievementUnlocked("PurchaseOneNavy"));

    int completed = 0;
    // Completion is reported even when nobody gets signed in. The listener replaces itself while
    // it is being called, so the client must cope with its callback changing during the call.
    services.SetInitializeComplete([&] {
        ++completed;
        services.SetInitializeComplete(nullptr);  // a listener that unsubscribes itself
    });
    services.Initialize({.autoSignIn = false});
    rt.Step();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(services.IsSignedIn());
    // The same client may be initialized again, and this time the default settings sign the player
    // in.
    services.Initialize(SignIn());
    EXPECT_TRUE(services.IsSignedIn());
    services.SubmitScore(kBoard, 900);
    EXPECT_EQ(services.BestTotals(kBoard), (std::vector<int>{900}));
}

TEST_F(LocalServices, TheListKeepsTheTenBestAndSkipsWhatIsDamaged) {
    services.Initialize(SignIn());
    // Fifteen totals go in, 100 to 1500. With the capped one below on top, the ten kept are
    // INT_MAX and then 1500 down to 700; 600 and lower drop out.
    for (long total = 100; total <= 1500; total += 100) services.SubmitScore(kBoard, total);
    services.SubmitScore(kBoard, -40);             // below nothing: counts as 0, and 0 is no total yet
    services.SubmitScore(kBoard, 5'000'000'000L);  // beyond what the store holds: the most it holds
    const std::vector<int> totals = services.BestTotals(kBoard);
    ASSERT_EQ(totals.size(), 10u);
    EXPECT_EQ(totals.front(), INT_MAX);
    EXPECT_EQ(totals.back(), 700);

    // Written straight to the store, behind the client's back. The value equals the top total, so
    // the list no longer falls strictly at that entry; it alone is skipped and the other nine
    // still count.
    rt.prefs().SetInt(LocalGameServices::TotalKey(kBoard, 2), INT_MAX);  // out of order: left out
    EXPECT_EQ(services.BestTotals(kBoard).size(), 9u);
}

// ---- the screen ----------------------------------------------------------------

// First, so that the client outlives the game that reports to it.
struct LocalClient {
    LocalGameServices services;
};

// Bases are built in the order listed and destroyed in reverse, so LocalClient has to stay ahead
// of MenuFixture.
class LeaderboardScreen : public LocalClient, public testing_support::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Registered before a test opens a scene, so that the menu finds this client when it
        // starts.
        content::UseServiceClients({nullptr, &services});
    }
    void TearDown() override {
        // The registration holds a plain pointer to a member of this fixture, so it is cleared
        // before the fixture goes away.
        content::UseServiceClients({});
        MenuFixture::TearDown();
    }
    // Gives the text of the first match; the "(none)" fallback turns a missing object into a
    // readable mismatch.
    static std::string TextOf(const std::string& name) {
        for (engine::Text* t : engine::FindObjectsOfType<engine::Text>())
            if (t->gameObject().name() == name) return t->text;
        return "(none)";
    }
    // Looks among buttons only, and gives null when none has the name, so callers check before
    // they dereference it.
    static engine::GameObject* Named(const std::string& name) {
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
            if (b->gameObject().name() == name) return &b->gameObject();
        return nullptr;
    }
};

TEST_F(LeaderboardScreen, TheMainMenuOpensItWithTheBestTotalAndTheAchievements) {
    // The scores are stored before the menu opens, since the total is sent at start: 2500 + 1700 =
    // 4200.
    Store({{"IntroVista", 1}, {"levelScore_0", 2500}, {"levelScore_1", 1700}});
    Open(game::scenes::kMainMenu);
    rt.RunFor(0.6);
    services.UnlockAchievement("PurchasePowerUps");
    ASSERT_NE(Named("LeaderboardButton"), nullptr);
    Tap(*Named("LeaderboardButton"));
    ASSERT_NE(engine::FindObjectOfType<content::LeaderboardPanel>(), nullptr) << "the screen did not open";
    EXPECT_EQ(TextOf("Total1"), "4200") << "the total of the best scores, sent at start";
    int rows = 0;
    // Adds one for each achievement name that has an object in the scene, so locked ones must be
    // listed as well as the one unlocked above.
    for (const char* name : game::LeaderBoardManager::kAchievements) rows += engine::Find(name) != nullptr;
    EXPECT_EQ(rows, 8);

    engine::Input::PressBack();
    rt.Step();
    // The second step gives the menu a frame of its own after the press, so a back button passed
    // on to it would show in IsQuitting.
    rt.Step();
    EXPECT_EQ(engine::FindObjectOfType<content::LeaderboardPanel>(), nullptr) << "Escape closes it";
    EXPECT_FALSE(engine::Application::IsQuitting()) << "the menu under it saw the back button";
}

}  // namespace
