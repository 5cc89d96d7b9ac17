// The ad controller against a scripted ad network, in the real hangar: the
// interstitial's schedule, what each video pays (once, and only when watched),
// the back-off after a failed load, events from another thread, and a client
// that calls back late, twice or never.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <thread>

#include "content/services/ServiceClients.h"
#include "engine/core/Core.h"
#include "engine/platform/MainThread.h"
#include "engine/prefs/PrefStore.h"
#include "game/frontend/LevelChanger.h"
#include "game/frontend/MenuTiendaController.h"
#include "game/frontend/SceneList.h"
#include "game/services/MobileAdsScript.h"
#include "support/MenuFixture.h"
#include "support/ServiceDoubles.h"

using engine::GameObject;
using game::MobileAdsScript;
using testing_support::ScriptedBanner;
using testing_support::ScriptedRewardedAd;
namespace scenes = game::scenes;

namespace {

constexpr const char* kCounter = MobileAdsScript::kInterstitialCounterKey;

// First, so that the network outlives the game that holds its ads.
struct ScriptedNetwork {
    testing_support::AdNetworkDouble network;
};

// SetUp registers the scripted network before a scene is opened, so the controller in that scene
// finds it. Tests then play the network's part by calling Loaded, Earned, Closed or Failed on an
// ad, and run frames to let the game respond.
class Ads : public ScriptedNetwork, public testing_support::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        content::UseServiceClients({&network, nullptr});
    }
    void TearDown() override {
        // The registration is global and points into this fixture, so it is withdrawn before the
        // fixture goes.
        content::UseServiceClients({});
        MenuFixture::TearDown();
    }
    // The hangar with the ad controller started: its ads asked for, none loaded.
    void OpenHangar() {
        Open(scenes::kHangar);
        rt.Step();
        ASSERT_EQ(network.videos.size(), 3u) << "energy, coins and life";
    }
    static MobileAdsScript& ads() { return *MobileAdsScript::Instance; }
    // Indexes the order of creation, so it keeps returning the first video of its kind even after
    // that one is closed; replacements are appended and reached through videos.back().
    ScriptedRewardedAd& Video(int kind) { return *network.videos[kind]; }  // 0 energy, 1 coins, 2 life
    // The newest one, so the same call returns a different ad once a replacement has been made.
    testing_support::ScriptedAd<game::InterstitialAd>& Interstitial() { return *network.interstitials.back(); }
};

TEST_F(Ads, StartAsksForEveryAdWithTheRequestsTheNetworkIsToldOf) {
    OpenHangar();
    EXPECT_EQ(network.configuration.childDirected, game::ChildDirected::Unspecified);
    EXPECT_EQ(network.configuration.testDevices, (std::vector<std::string>{"SIMULATOR", ads().testDeviceID}));
    ASSERT_EQ(network.interstitials.size(), 1u);
    const game::AdRequest& request = Interstitial().requests.at(0);
    EXPECT_EQ(request.testDevices.at(1).size(), 32u);
    EXPECT_EQ(request.childDirected, game::ChildDirected::No);
    EXPECT_EQ(request.extras, (std::vector<std::pair<std::string, std::string>>{{"color_bg", "9B30FF"}}));
    EXPECT_TRUE(Video(0).requests.at(0).testDevices.empty()) << "videos load with a plain request";
    EXPECT_EQ(network.banners, 1) << "the hangar shows the bottom banner";
    EXPECT_EQ(ads().getIds(),
              ads().appID + "\n" + ads().adBannerID + "\n" + ads().adInterstitialID + "\n" + ads().adRewardedID + "\n");
}

TEST_F(Ads, TestModeUsesTheNetworksSampleIdentifiers) {
    for (const bool test : {false, true}) {
        GameObject& go = engine::CreateObject("Ads");
        // Inactive until the fields are filled in, so the controller wakes with its own client and
        // identifiers.
        go.SetActive(false);
        auto& own = go.AddComponent<MobileAdsScript>();
        own.client = &network;
        own.test = test;
        own.appID_A = "mine";
        own.adBannerID_A = "mine/banner";
        own.adInterstitialID_A = "mine/interstitial";
        own.adRewardedID_A = "mine/rewarded";
        go.SetActive(true);
        rt.Step();
        EXPECT_EQ(own.getIds(), test ? "sample-app\nsample-banner\nsample-interstitial\nsample-rewarded\n"
                                     : "mine\nmine/banner\nmine/interstitial\nmine/rewarded\n");
        engine::Destroy(go);
        // Destroy takes effect at the end of a frame; the step makes sure this controller is gone
        // before the next pass creates another.
        rt.Step();
    }
}

// Run ends in a row, each a call of the counted interstitial, with an
// interstitial loaded or not.
TEST_F(Ads, InterstitialFollowsTheFirstRunEndThenEveryFourth) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        std::vector<bool> loaded;
        std::vector<bool> shown;
        int storedAfter;
    };
    // The rows fit a count that is due when absent, negative or at least 3, returns to 0 when an
    // ad is shown, grows by 1 when none is due, and stays put when one is due but not loaded. A
    // fresh install shows at run end 1 (0), passes 2 to 4 (1, 2, 3), shows at 5 (0) and ends at 1.
    // INT_MAX is simply due, so nothing is added to it.
    const Case cases[] = {
        {"fresh install",
         std::nullopt,
         {true, true, true, true, true, true},
         {true, false, false, false, true, false},
         1},
        {"none loaded when due: tried again", std::nullopt, {false, false, true, true}, {false, false, true, false}, 1},
        {"stored across a restart", 2, {true, true, true}, {false, true, false}, 1},
        {"a damaged count is taken as absent", -7, {true, true}, {true, false}, 1},
        {"a count beyond any schedule", INT_MAX, {true}, {true}, 0},
    };
    // Opened once for all cases, so the same controller sees the stored count change under it: it
    // has to read the count from the preferences at each call, not keep its own copy.
    OpenHangar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored)
            rt.prefs().SetInt(kCounter, *c.stored);
        else
            rt.prefs().DeleteKey(kCounter);
        for (std::size_t i = 0; i < c.loaded.size(); ++i) {
            Interstitial().loaded = c.loaded[i];
            const std::size_t made = network.interstitials.size();
            const int shows = Interstitial().shows;
            ads().MostrarInterstitialCadaVariasVeces();
            const bool shown = Interstitial().shows > shows;
            EXPECT_EQ(shown, c.shown[i]) << "run end " << i + 1;
            if (!shown) continue;
            Interstitial().Closed();
            rt.Step();
            EXPECT_EQ(network.interstitials.size(), made + 1) << "a closed interstitial is replaced";
        }
        // The default of -100 matches no expected value, so a count that was never written fails
        // too.
        EXPECT_EQ(rt.prefs().GetInt(kCounter, -100), c.storedAfter);
    }
}

TEST_F(Ads, EachVideoPaysItsAmountOnceWhenWatchedToTheEnd) {
    OpenHangar();
    const int coins = progress().Coins, energy = progress().Energy;
    for (int kind : {0, 1}) {
        ScriptedRewardedAd& video = Video(kind);
        video.Loaded();
        kind == 0 ? ads().MostrarRewardEnergy() : ads().MostrarRewardCoins();
        EXPECT_EQ(video.shows, 1);
        // The 500 differs from both the 10 energy and the 20 coins expected below, so using the
        // network's figure would show up.
        video.Earned(500);  // what the network says it pays is not read
        video.Earned(500);  // a client that reports twice
        video.Closed();
        video.Closed();
        rt.Step();
    }
    EXPECT_EQ(progress().Energy, energy + 10);
    EXPECT_EQ(progress().Coins, coins + 20);
    EXPECT_EQ(rt.prefs().GetInt("Coins", 0), coins + 20) << "saved at once";
    EXPECT_EQ(rt.prefs().GetInt("Energy", 0), energy + 10);
    // Three from the start plus one replacement for each of the two closed videos; a second Closed
    // that was acted upon would make more.
    EXPECT_EQ(network.videos.size(), 5u) << "each closed video replaced once";
    EXPECT_TRUE(engine::FindObjectOfType<game::MenuTiendaController>()->windowObtainedCoinsOrEnergy->activeSelf());
}

TEST_F(Ads, AVideoClosedEarlyPaysNothingAndIsReplaced) {
    OpenHangar();
    const int coins = progress().Coins;
    Video(1).Loaded();
    ads().MostrarRewardCoins();
    // Closed with no Earned before it is how a video left early looks to the controller.
    Video(1).Closed();
    rt.Step();
    EXPECT_EQ(progress().Coins, coins);
    ASSERT_EQ(network.videos.size(), 4u);
    // Read through back(), because Video(1) is still the closed one.
    EXPECT_EQ(network.videos.back()->loads, 1) << "a fresh coins video, loading";
    network.videos.back()->Loaded();
    EXPECT_TRUE(ads().IsReadyRewardCoin());
}

TEST_F(Ads, AVideoNotLoadedIsNeitherOfferedNorShown) {
    OpenHangar();
    rt.RunFor(2);  // a network that never answers
    EXPECT_FALSE(ads().IsReadyRewardCoin());
    ads().MostrarRewardCoins();
    EXPECT_EQ(Video(1).shows, 0);
    // The shop's button follows readiness: hidden while nothing is loaded, shown a frame after the
    // video reports in.
    EXPECT_FALSE(engine::FindObjectOfType<game::MenuTiendaController>()->ButtonGetCoins->activeSelf());
    Video(1).Loaded();
    rt.Step();
    EXPECT_TRUE(engine::FindObjectOfType<game::MenuTiendaController>()->ButtonGetCoins->activeSelf());
}

TEST_F(Ads, AFailedLoadIsAskedForAgainAfterABackOffThatGrows) {
    OpenHangar();
    ads().retryDelay = 2;
    const std::size_t made = network.interstitials.size();
    Interstitial().Failed();
    // If this repeat counted, the wait would already be 4 seconds or two replacements would be
    // made; the checks at 1.9 and 2.1 seconds rule out both.
    Interstitial().Failed();  // heard once
    rt.RunFor(1.9);
    EXPECT_EQ(network.interstitials.size(), made) << "not before the back-off";
    rt.RunFor(0.2);
    ASSERT_EQ(network.interstitials.size(), made + 1);
    EXPECT_EQ(Interstitial().loads, 1);
    // This fails the replacement, since Interstitial() has moved on to it. It is the second
    // failure in a row, so the wait is now 4 seconds, bracketed by 3.9 and 4.1.
    Interstitial().Failed();
    rt.RunFor(3.9);
    EXPECT_EQ(network.interstitials.size(), made + 1) << "twice as long after a second failure";
    rt.RunFor(0.2);
    ASSERT_EQ(network.interstitials.size(), made + 2);
    Interstitial().Loaded();
    EXPECT_TRUE(ads().IsReadyinterstitial());
}

// A banner that failed is asked for again in the same view (its strip stays
// where it was), after the same growing back-off; a banner hidden meanwhile is
// not asked for again, nor is the next screen's.
TEST_F(Ads, AFailedBannerIsAskedForAgainAfterABackOffThatGrows) {
    OpenHangar();
    ads().retryDelay = 2;
    // The reference can be held across retries because a failed banner is loaded again in place,
    // unlike an interstitial, which is replaced by a new object.
    ScriptedBanner& banner = *network.lastBanner;
    ASSERT_EQ(banner.loads, 1);
    banner.Failed();
    rt.RunFor(1.9);
    EXPECT_EQ(banner.loads, 1) << "not before the back-off";
    rt.RunFor(0.2);
    EXPECT_EQ(banner.loads, 2);
    EXPECT_EQ(network.lastBanner, &banner) << "the same banner, in the strip it keeps";
    banner.Failed();
    rt.RunFor(3.9);
    EXPECT_EQ(banner.loads, 2) << "twice as long after a second failure";
    rt.RunFor(0.2);
    EXPECT_EQ(banner.loads, 3);

    // A third failure in a row leaves a retry pending when the banner is replaced. One more
    // doubling would make that wait 8 seconds, so the 10 seconds run below are enough for it to
    // come due.
    banner.Failed();
    ads().PerdirBannerBotton();  // the next screen's banner, in its stead
    ScriptedBanner& next = *network.lastBanner;
    ASSERT_EQ(network.banners, 1);
    rt.RunFor(10);
    EXPECT_EQ(next.loads, 1) << "the retry of a banner gone does not reach the next one";
    next.Loaded();
    // Loading in between resets the wait to 2 seconds, so 2.1 is enough for the retry; a back-off
    // carried over from the earlier failures would not have ended by then.
    next.Failed();
    rt.RunFor(2.1);
    EXPECT_EQ(next.loads, 2) << "a banner that loaded starts the back-off afresh";
    ads().OcultarBanner();
    EXPECT_EQ(network.banners, 0);
}

TEST_F(Ads, EventsFromAnotherThreadRunOnTheMainThread) {
    OpenHangar();
    const int coins = progress().Coins;
    ScriptedRewardedAd& video = Video(1);
    // Joined before anything is checked, so all three events have been delivered and the unchanged
    // coins below mean that the work is waiting, not that it has yet to be reported.
    std::thread([&] {
        video.Loaded();
        video.Earned();
        video.Closed();
    }).join();
    EXPECT_EQ(progress().Coins, coins) << "a handler ran off the main thread";
    EXPECT_EQ(network.videos.size(), 3u);
    // One post at least for each of the three events; other work may be posted as well, hence no
    // exact count.
    EXPECT_GE(network.posts, 3);
    rt.Step();
    rt.Step();
    // The video was never shown in this test: the events alone bring the payment and the
    // replacement, once frames run on the main thread.
    EXPECT_EQ(progress().Coins, coins + 20);
    EXPECT_EQ(network.videos.size(), 4u);
}

TEST_F(Ads, APaymentAfterTheHangarIsGoneIsStillSaved) {
    OpenHangar();
    const int coins = progress().Coins;
    Video(1).Loaded();
    ads().MostrarRewardCoins();
    // The scene changes while the video is open, so the reward arrives when no hangar object is
    // left to receive it; paying and saving must not depend on the shop.
    game::LevelChanger::GoTo(scenes::kLevelSelect);
    ASSERT_TRUE(RunUntilScene(scenes::kLevelSelect));
    rt.Step();
    EXPECT_EQ(network.banners, 1) << "the hangar's banner went with it; level select has its own";
    Video(1).Earned();
    Video(1).Closed();
    rt.Step();
    EXPECT_EQ(progress().Coins, coins + 20);
    EXPECT_EQ(rt.prefs().GetInt("Coins", 0), coins + 20);
}

TEST_F(Ads, ACallbackAfterTheControllerIsGoneDoesNothing) {
    OpenHangar();
    const int coins = progress().Coins;
    Video(1).Loaded();
    ads().MostrarRewardCoins();
    // A client that kept a copy of the handlers of an ad the game has let go.
    const auto earned = Video(1).OnUserEarnedReward;
    // Both handlers are copied by value while the ad still exists. They can therefore be called
    // after the controller is destroyed, and must find that out for themselves before touching it.
    const auto closed = Video(1).events.OnAdClosed;
    engine::Destroy(ads().gameObject());
    rt.Step();
    // Asserted so that the calls below really do come after the controller has gone.
    ASSERT_FALSE(MobileAdsScript::Instance);
    earned({"coins", 1});
    closed();
    rt.Step();
    EXPECT_EQ(progress().Coins, coins);
}

TEST_F(Ads, NoNetworkClientMeansNoAdAndNoVideo) {
    // Replaces the registration made in SetUp and has to come before Open, which builds the scene.
    // OpenHangar() is of no use here, as it insists on three videos.
    content::UseServiceClients({});
    Open(scenes::kHangar);
    rt.RunFor(1);
    EXPECT_FALSE(ads().IsReadyRewardVida());
    ads().MostrarRewardVida();
    ads().MostrarInterstitialCadaVariasVeces();
    ads().PerdirBannerBotton();
    // Even a direct request for a banner must leave no view behind, and the calls before it must
    // simply return.
    EXPECT_FALSE(ads().bannerView);
}

}  // namespace
