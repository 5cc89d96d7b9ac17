// The house ad network as the game meets it: loads that answer on the main
// thread after their delay, nothing without a network, cards that pay only
// when watched to the end and close only when they allow it, and banners that
// take their strip off the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/services/BannerStrip.h"
#include "content/services/HouseAdCard.h"
#include "content/services/HouseAdNetwork.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"

using content::HouseAdNetwork;
using namespace std::chrono_literals;

namespace {

class HouseAds : public ::testing::Test {
protected:
    engine::Runtime rt{Online()};
    HouseAdNetwork network{HouseAdNetwork::Mode::Ok, 0ms};

    static engine::RuntimeOptions Online() {
        engine::RuntimeOptions o;
        o.network = engine::NetworkMode::On;
        return o;
    }
    // Steps until `done` holds, giving the loader's thread real time to answer
    // (5 ms a step).
    bool StepUntil(const std::function<bool()>& done, int steps = 400) {
        for (int i = 0; i < steps && !done(); ++i) {
            std::this_thread::sleep_for(5ms);
            rt.Step();
        }
        return done();
    }

    struct Heard {
        int loaded = 0, failed = 0, earned = 0, closed = 0;
        bool offMainThread = false;
        std::string why;
    };
    template <class Ad>
    static void Listen(Ad& ad, Heard& heard) {
        auto note = [&heard](int& count) {
            ++count;
            if (!engine::MainThread::Queue()->OnMainThread()) heard.offMainThread = true;
        };
        ad.events.OnAdLoaded = [&heard, note] { note(heard.loaded); };
        ad.events.OnAdFailedToLoad = [&heard, note](const std::string& why) {
            heard.why = why;
            note(heard.failed);
        };
        ad.events.OnAdClosed = [&heard, note] { note(heard.closed); };
        if constexpr (std::is_same_v<Ad, game::RewardedAd>)
            ad.OnUserEarnedReward = [&heard, note](const game::Reward&) { note(heard.earned); };
    }
    static content::HouseAdCard* Card() { return engine::FindObjectOfType<content::HouseAdCard>(); }
};

TEST_F(HouseAds, ALoadAnswersOnTheMainThreadOnce) {
    auto ad = network.CreateRewardedAd("unit");
    Heard heard;
    Listen(*ad, heard);
    ad->LoadAd({});
    ad->LoadAd({});  // asked twice while loading: one answer
    ASSERT_TRUE(StepUntil([&] { return ad->IsLoaded(); }));
    rt.RunFor(0.2);
    EXPECT_EQ(heard.loaded, 1);
    EXPECT_FALSE(heard.offMainThread);
}

TEST_F(HouseAds, NothingLoadsWithoutANetworkOrFromAFailingOne) {
    HouseAdNetwork failing{HouseAdNetwork::Mode::Fail, 0ms};
    struct Case {
        const char* name;
        HouseAdNetwork& network;
        engine::NetworkMode reach;
        const char* why;
    };
    const Case cases[] = {{"offline", network, engine::NetworkMode::Off, "no network"},
                          {"failing", failing, engine::NetworkMode::On, "the network has no ad to serve"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::NetworkReachability::SetMode(c.reach);
        auto ad = c.network.CreateInterstitial("unit");
        Heard heard;
        Listen(*ad, heard);
        ad->LoadAd({});
        ASSERT_TRUE(StepUntil([&] { return heard.failed > 0; }));
        EXPECT_FALSE(ad->IsLoaded());
        EXPECT_EQ(heard.why, c.why);
        ad->Show();
        EXPECT_EQ(Card(), nullptr);
    }
}

TEST_F(HouseAds, AnAdGoneBeforeItsAnswerHearsNothing) {
    Heard heard;
    {
        auto ad = network.CreateInterstitial("unit");
        Listen(*ad, heard);
        ad->LoadAd({});
    }
    std::this_thread::sleep_for(50ms);
    rt.RunFor(0.2);
    EXPECT_EQ(heard.loaded, 0);
}

// Watching is five seconds with the game in view: time spent away from it
// (the window left, the phone on another app) does not count.
TEST_F(HouseAds, ARewardedCardPaysOnlyWhenWatchedToTheEnd) {
    const struct {
        const char* what;
        double away, watching;
        bool watched;
    } cases[] = {{"closed early", 0, 4.5, false}, {"watched", 0, 5.1, true}, {"away meanwhile", 20, 4.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool watched = c.watched;
        auto ad = network.CreateRewardedAd("unit");
        Heard heard;
        Listen(*ad, heard);
        ad->LoadAd({});
        ASSERT_TRUE(StepUntil([&] { return ad->IsLoaded(); }));
        ad->Show();
        EXPECT_FALSE(ad->IsLoaded()) << "an ad shows once";
        ASSERT_NE(Card(), nullptr);
        if (c.away > 0) {
            engine::Input::SetFocus(false);
            rt.RunFor(c.away);
            engine::Input::SetFocus(true);
        }
        rt.RunFor(c.watching);
        EXPECT_EQ(heard.earned, watched ? 1 : 0);
        Card()->Close();
        rt.RunFor(1);
        EXPECT_EQ(heard.earned, watched ? 1 : 0);
        EXPECT_EQ(heard.closed, 1);
        EXPECT_EQ(Card(), nullptr);
    }
}

TEST_F(HouseAds, AnInterstitialClosesOnBackOnlyAfterThreeSeconds) {
    auto ad = network.CreateInterstitial("unit");
    Heard heard;
    Listen(*ad, heard);
    ad->LoadAd({});
    ASSERT_TRUE(StepUntil([&] { return ad->IsLoaded(); }));
    ad->Show();
    ASSERT_NE(Card(), nullptr);
    rt.RunFor(1);
    EXPECT_FALSE(Card()->closeButton->activeSelf());
    engine::Input::PressBack();
    rt.RunFor(0.1);
    EXPECT_NE(Card(), nullptr) << "closed before it allows it";
    rt.RunFor(2.1);
    EXPECT_TRUE(Card()->closeButton->activeSelf());
    engine::Input::PressBack();
    rt.RunFor(0.1);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(heard.closed, 1);
}

// The strip is taken when the banner is asked for, so the screen above it is
// laid out once and stays put whether the banner comes or not; without a
// network no banner can come, and nothing is taken.
TEST_F(HouseAds, ABannerHoldsItsStripFromItsRequestUntilItIsDestroyed) {
    HouseAdNetwork failing{HouseAdNetwork::Mode::Fail, 0ms};
    struct Case {
        const char* name;
        HouseAdNetwork& network;
        engine::NetworkMode reach;
        float strip;
        bool shown;
    };
    const Case cases[] = {{"served", network, engine::NetworkMode::On, content::BannerStrip::kHeight, true},
                          {"none to serve", failing, engine::NetworkMode::On, content::BannerStrip::kHeight, false},
                          {"offline", network, engine::NetworkMode::Off, 0, false}};
    const auto strips = [] { return engine::FindObjectsOfType<content::BannerStrip>(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::NetworkReachability::SetMode(c.reach);
        auto banner = c.network.CreateBanner("unit", game::AdSize::SmartBanner, game::AdPosition::Bottom);
        banner->LoadAd({});
        EXPECT_FLOAT_EQ(engine::Canvas::reservedBottomStrip(), c.strip) << "as it is asked for";
        for (int load = 0; load < 2; ++load) {  // a second load replaces the banner in the same strip
            if (load > 0) banner->LoadAd({});
            const bool answered =
                StepUntil([&] { return !strips().empty() && strips().front()->showing(); }, c.shown ? 400 : 40);
            EXPECT_EQ(answered, c.shown);
            EXPECT_FLOAT_EQ(engine::Canvas::reservedBottomStrip(), c.strip) << "once answered";
            EXPECT_EQ(strips().size(), c.strip > 0 ? 1u : 0u);
        }
        banner.reset();
        rt.Step();
        EXPECT_TRUE(strips().empty());
        EXPECT_FLOAT_EQ(engine::Canvas::reservedBottomStrip(), 0);
    }
}

}  // namespace
