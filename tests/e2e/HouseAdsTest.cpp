// The house ad network in the real game, headless, as a player meets it: the
// interstitial at the first run end, the life video that brings the ship back,
// and the coin video in the hangar.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "content/services/BannerStrip.h"
#include "content/services/HouseAdCard.h"
#include "content/services/HouseAdNetwork.h"
#include "content/services/ServiceClients.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/LevelChanger.h"
#include "game/frontend/MenuTiendaController.h"
#include "game/frontend/SceneList.h"
#include "game/services/MobileAdsScript.h"
#include "support/GameSceneFixture.h"
#include "support/MenuFixture.h"

using namespace std::chrono_literals;
using content::HouseAdCard;
using game::MobileAdsScript;

namespace {

// Looked up anew on each call, so nullptr tells a test that no card is open, which a pointer kept
// from before the close could not.
HouseAdCard* Card() { return engine::FindObjectOfType<HouseAdCard>(); }

// Steps until `done`, giving the loader's thread real time to answer.
bool StepUntil(engine::Runtime& rt, const std::function<bool()>& done) {
    // Gives up after 600 steps, which with 2 ms of sleep each is at least 1.2 seconds of real
    // time. The condition is asked before each step, so one that already holds costs no frame.
    for (int i = 0; i < 600 && !done(); ++i) {
        std::this_thread::sleep_for(2ms);
        rt.Step();
    }
    // Asked once more because the loop may have ended on its count, with the very last step
    // meeting the condition.
    return done();
}

// Press and release each get a frame of their own, so the game sees the finger down and then up.
// The element needs a RectTransform, and its centre is taken as the press is made.
void Tap(engine::Runtime& rt, const engine::GameObject& element) {
    engine::Input::Press(0, element.GetComponent<engine::RectTransform>()->screenRect().centre());
    rt.Step();
    engine::Input::Release(0);
    rt.Step();
}

// False until the ads script exists, and then until all three kinds of ad are ready.
bool AdsReady() {
    MobileAdsScript* ads = MobileAdsScript::Instance.get();
    return ads && ads->IsReadyinterstitial() && ads->IsReadyRewardVida() && ads->IsReadyRewardCoin();
}

// First, so that the network outlives the game that holds its ads.
struct HouseNetwork {
    content::HouseAdNetwork network{content::HouseAdNetwork::Mode::Ok, 0ms};
};

// The order of the bases matters: they are built left to right and destroyed in reverse, so the
// network is there before the runtime and after it.
class HouseAdsInPlay : public HouseNetwork, public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        engine::NetworkReachability::SetMode(engine::NetworkMode::On);
        content::UseServiceClients({&network, nullptr});
    }
    void TearDown() override {
        // The network is a member of this fixture, so the pointer handed out in SetUp is withdrawn
        // before the fixture goes.
        content::UseServiceClients({});
        GameSceneFixture::TearDown();
    }
};

TEST_F(HouseAdsInPlay, ALostRunShowsTheInterstitialThenTheLifeVideoBringsTheShipBack) {
    Load(1);
    PlayUntilControl();
    // Waited for before the ship is lost, because both the interstitial and the revive button
    // checked below need their ads ready at the game over.
    ASSERT_TRUE(StepUntil(rt, AdsReady));
    ship().GetDestroyForColisionOtherNavy();
    rt.RunFor(1.2);
    ASSERT_TRUE(run().gameOverScreen->activeSelf());
    ASSERT_NE(Card(), nullptr) << "the first run end after installation shows an interstitial";
    EXPECT_FALSE(Card()->rewarded);
    rt.RunFor(3.1);
    Tap(rt, *Card()->closeButton);
    // Tap runs two frames; this third one gives the closed card time to be gone before it is
    // looked for.
    rt.Step();
    ASSERT_EQ(Card(), nullptr);
    // The default of -1 tells a counter stored as 0 from one never written.
    EXPECT_EQ(rt.prefs().GetInt(MobileAdsScript::kInterstitialCounterKey, -1), 0);

    ASSERT_TRUE(run().ButtonRevivirGameOver->activeSelf()) << "the life video was ready at the game over";
    Tap(rt, *run().ButtonRevivirGameOver);
    ASSERT_NE(Card(), nullptr);
    ASSERT_TRUE(Card()->rewarded);
    rt.RunFor(5.1);
    // Earning and paying are separate moments: the video counts as earned while the card is still
    // open, but the ship must return only once it is closed.
    ASSERT_TRUE(Card()->earned());
    rt.RunFor(8);  // the player takes a while to close the card
    EXPECT_FALSE(ship().gameObject().activeSelf()) << "no ship flies unseen under the card";
    EXPECT_EQ(progress().StateGame, game::GalaxyManager::State::isGameover);
    Tap(rt, *Card()->closeButton);
    rt.Step();
    EXPECT_TRUE(ship().gameObject().activeSelf()) << "the ship is back as the card closes";
    EXPECT_EQ(ship().health, 1);
    EXPECT_FALSE(run().gameOverScreen->activeSelf());
    EXPECT_EQ(progress().StateGame, game::GalaxyManager::State::isRun);
}

class HouseAdsInTheHangar : public HouseNetwork, public testing_support::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::NetworkReachability::SetMode(engine::NetworkMode::On);
        content::UseServiceClients({&network, nullptr});
    }
    void TearDown() override {
        content::UseServiceClients({});
        MenuFixture::TearDown();
    }
};

TEST_F(HouseAdsInTheHangar, TheCoinVideoPaysTwentyCoinsAndSavesThem) {
    Open(game::scenes::kHangar);
    rt.RunFor(0.6);  // past the overlay's reveal
    auto& shop = *engine::FindObjectOfType<game::MenuTiendaController>();
    ASSERT_TRUE(StepUntil(rt, [&] { return shop.ButtonGetCoins->activeSelf(); })) << "the offer shows once ready";
    // Read before the video, so the checks below hold for whatever amount the player starts with:
    // 30 coins would have to become 50.
    const int coins = progress().Coins;
    ::Tap(rt, *shop.ButtonGetCoins);
    ASSERT_TRUE(shop.windowGetCoins->activeSelf());
    // Calls the popup's handler directly instead of tapping its button; the card must be open when
    // it returns, as no frame is run in between.
    shop.RewardedVideoCoinsPopup(*shop.windowGetCoins);
    ASSERT_NE(Card(), nullptr);
    rt.RunFor(5.1);
    ::Tap(rt, *Card()->closeButton);
    rt.Step();
    EXPECT_EQ(progress().Coins, coins + 20);
    // The store is read as well as the progress in memory, so a reward that was never saved fails
    // here.
    EXPECT_EQ(rt.prefs().GetInt("Coins", 0), coins + 20);
    EXPECT_TRUE(shop.windowObtainedCoinsOrEnergy->activeSelf());
}

// The banner comes a while after its screen opened: the buttons stay where the
// first frame put them, above the strip.
TEST_F(HouseAdsInTheHangar, TheBannerNeitherCoversNorMovesAButtonOfAMenuScreen) {
    rt.prefs().SetInt("IntroVista", 1);
    // Maps each enabled button's name to its place on screen. Buttons that share a name share one
    // entry, the last one found.
    const auto buttons = [] {
        std::map<std::string, engine::Rect> at;
        for (const engine::Button* b : engine::FindObjectsOfType<engine::Button>())
            if (b->isActiveAndEnabled())
                at[b->gameObject().name()] = b->gameObject().GetComponent<engine::RectTransform>()->screenRect();
        return at;
    };
    for (const int scene : {game::scenes::kMainMenu, game::scenes::kLevelSelect, game::scenes::kHangar}) {
        SCOPED_TRACE(scene);
        Open(scene);
        rt.Step();  // the first frame, the one drawn first
        const auto first = buttons();
        // Without buttons on the first frame, the comparison below would have nothing to compare
        // and would pass.
        EXPECT_GT(first.size(), 3u);
        const auto shown = [] {
            const auto* banner = engine::FindObjectOfType<content::BannerStrip>();
            return banner && banner->showing();
        };
        ASSERT_TRUE(StepUntil(rt, shown));
        rt.RunFor(0.6);  // past the overlay's reveal
        const engine::GameObject& banner = engine::FindObjectOfType<content::BannerStrip>()->gameObject();
        // Measures the banner's first child, not the banner object itself. Since y grows upwards,
        // max.y is the strip's top edge and a button's min.y its bottom edge.
        const float strip = banner.transform()
                                .GetChild(0)
                                .gameObject()
                                .GetComponent<engine::RectTransform>()
                                ->screenRect()
                                .max.y;  // the top of what it draws
        ASSERT_GT(strip, 0);
        for (const auto& [name, rect] : buttons()) {
            // Half a unit is allowed for rounding: with the strip's top at 100, a button starting
            // at 99.5 passes and one at 99.4 fails.
            EXPECT_GE(rect.min.y, strip - 0.5f) << name << " reaches under the banner";
            // A button that appeared after the first frame has no earlier place to compare, so it
            // is only held to staying above the strip.
            if (!first.contains(name)) continue;
            EXPECT_NEAR(rect.min.y, first.at(name).min.y, 0.5f) << name << " moved when the banner came";
            EXPECT_NEAR(rect.min.x, first.at(name).min.x, 0.5f) << name << " moved when the banner came";
        }
        game::LevelChanger::GoTo(game::scenes::kCredits);  // the screen goes, and its banner with it
        ASSERT_TRUE(RunUntilScene(game::scenes::kCredits));
        rt.Step();
        // The reserved strip is static, so a value left behind would carry over to the next screen
        // of this loop.
        EXPECT_FLOAT_EQ(engine::Canvas::reservedBottomStrip(), 0);
    }
}

}  // namespace
