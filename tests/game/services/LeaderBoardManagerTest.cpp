// The leaderboard manager and the services switch against a scripted client:
// sign-in at start, submissions only when signed in, unlocks asked for once,
// and the leaderboard button.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/runtime/Runtime.h"
#include "game/progress/GalaxyManager.h"
#include "game/services/LeaderBoardManager.h"
#include "game/services/Services.h"
#include "support/ServiceDoubles.h"

using game::LeaderBoardManager;

namespace {

// Start() saves two level scores, builds the progress object and the manager and runs one frame,
// so a test that wants a different client state for start-up sets it before calling Start(). What
// the manager asks of the client is then read back from the double's fields.
class Board : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so being declared before rt keeps this object alive
    // while the runtime takes down the manager that points at it.
    testing_support::GameServicesDouble client;  // outlives the game
    engine::Runtime rt;

    LeaderBoardManager& Start() {
        // Saved before the components exist, so that the first frame already finds them: 1200 +
        // 800 gives the 2000 expected as the high score.
        rt.prefs().SetInt("levelScore_0", 1200);
        rt.prefs().SetInt("levelScore_1", 800);
        auto& progress = engine::CreateObject("GalaxyManager").AddComponent<game::GalaxyManager>();
        progress.TOTAL_LEVEL = 60;
        auto& board = engine::CreateObject("LeaderBoardManager").AddComponent<LeaderBoardManager>();
        // The pointer has to be set before the step below: the first frame is when the manager
        // initialises the client and sends the total.
        board.client = &client;
        rt.Step();
        progress.CancelInvoke();  // no scene to go on to
        return board;
    }
};

TEST_F(Board, StartInitialisesSignsInAndSendsTheSavedTotal) {
    LeaderBoardManager& board = Start();
    EXPECT_EQ(client.initializations, 1);
    EXPECT_FALSE(client.settings.cloudSaving);
    EXPECT_TRUE(client.settings.autoSignIn);
    EXPECT_FALSE(client.settings.autoCloudLoad);
    // A list with a single entry also proves that start-up sends the total once, not once per
    // saved level.
    EXPECT_EQ(client.scores["GameHighScore"], (std::vector<long>{2000})) << "the total of the saved best scores";
    ASSERT_TRUE(client.listener);
    // Calling the listener by hand stands for the client's own report. The slot must be empty
    // afterwards, so a second report would reach nobody.
    client.listener();
    EXPECT_FALSE(client.listener) << "it unsubscribes itself";
    (void)board;
}

TEST_F(Board, NotSignedInNoScoreIsSentButUnlocksAreAsked) {
    // Set before Start(), because the first frame already tries to submit; the empty score list
    // below covers that attempt as well as the button's.
    client.signedIn = false;
    LeaderBoardManager& board = Start();
    board.ButtonUpdateLeaderBoardScore();
    EXPECT_TRUE(client.scores.empty());
    board.PurchasePowerUps();
    EXPECT_EQ(client.unlocked, (std::vector<std::string>{"PurchasePowerUps"}));
}

TEST_F(Board, AnAchievementAlreadyUnlockedIsNotAskedForAgain) {
    LeaderBoardManager& board = Start();
    using Unlock = void (LeaderBoardManager::*)();
    // Listed in the order of kAchievements, since the final comparison is by position; a new
    // achievement needs its method at the matching place here.
    const Unlock unlocks[] = {&LeaderBoardManager::CompletedFirstWorld, &LeaderBoardManager::CompletedSecondWorld,
                              &LeaderBoardManager::CompletedThirdWorld, &LeaderBoardManager::CompletedFourthWorld,
                              &LeaderBoardManager::CompletedFifthWorld, &LeaderBoardManager::CompleteLevelWithAllLive,
                              &LeaderBoardManager::PurchasePowerUps,    &LeaderBoardManager::PurchaseOneNavy};
    for (Unlock unlock : unlocks) {
        (board.*unlock)();
        (board.*unlock)();
    }
    // The 16 calls must leave 8 names, so a repeated request fails the comparison just as a wrong
    // name or order does.
    EXPECT_EQ(client.unlocked, std::vector<std::string>(std::begin(LeaderBoardManager::kAchievements),
                                                        std::end(LeaderBoardManager::kAchievements)));
}

TEST_F(Board, ShowingTheLeaderboardOpensTheClientsScreen) {
    // Start() is not used here: the switch has its own client pointer and opens the leaderboard
    // without a manager.
    auto& services = engine::CreateObject("Services").AddComponent<game::Services>();
    EXPECT_FALSE(services.ShowLeaderboard()) << "no client: \"Services are not enabled\"";
    services.client = &client;
    EXPECT_TRUE(services.ShowLeaderboard());
    EXPECT_EQ(client.shown, (std::vector<std::string>{"GameHighScore"}));
}

TEST_F(Board, TheServicesFlagIsTrueOnlyForTrue) {
    struct Case {
        const char* stored;  // nullptr: absent
        bool on;
    };
    for (const Case& c :
         {Case{nullptr, false}, Case{"true", true}, Case{"false", false}, Case{"True", false}, Case{"", false}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        // Clears what the previous case stored; otherwise the absent case would depend on its
        // place in the list.
        rt.prefs().DeleteAll();
        if (c.stored) rt.prefs().SetString(game::Services::kEnabledKey, c.stored);
        EXPECT_EQ(game::Services::ServicesAreEnable(), c.on);
    }
    game::Services::SetServicesAreEnable(true);
    // Key and value are spelled out instead of taken from the constant, so a change that would
    // orphan settings already saved on a device fails here.
    EXPECT_EQ(rt.prefs().GetString("LeaderboardIsEnable", ""), "true");
}

}  // namespace
