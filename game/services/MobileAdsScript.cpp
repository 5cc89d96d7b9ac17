/*
 * OnFirstFrame sets the ad ids and rewards, then starts loading the interstitial and the three
 * videos; a banner waits until it is asked for. Each full-screen ad gets its handlers from Events,
 * and its close or failed load leads to a fresh ad in the same field, so loading goes round
 * without outside calls. The handlers pass through OnMain, so the fields, failures_ and the
 * rewards are touched on the main thread only. failures_ holds the failed loads in a row for each
 * slot and sets the wait before the next try. `client` has to be set before the first frame, since
 * ids and rewards are filled only there.
 */
#include "game/services/MobileAdsScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/prefs/PrefStore.h"
#include "game/progress/GalaxyManager.h"
#include "game/scene/KeepFirstInstance.h"

namespace game {

namespace {

std::string ToLowerCase(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// What a handler holds across threads: copying it only copies a shared pointer,
// while the Ref inside (not thread-safe) is read on the main thread alone.
struct MainThreadHandler {
    engine::Ref<MobileAdsScript> owner;
    std::function<void()> handler;
    void Run() const {
        // The handlers capture a bare `this`; this test keeps them from using it once the
        // component is gone.
        if (owner) handler();
    }
};

// Once per ad: a client that reports a reward or a close twice is heard once.
struct OnceGuard {
    bool done = false;
    // The exchange returns the old value, so the first call gives true and later ones false. Users
    // hold the guard through a shared pointer, because each copy of a handler has to see the same
    // flag.
    bool First() { return !std::exchange(done, true); }
};

}  // namespace

void MobileAdsScript::OnCreated() { KeepFirstInstance(Instance, *this); }

void MobileAdsScript::OnDestroyed() {
    // The ads go with their handlers, before anything they would reach.
    bannerView.reset();
    interstitial.reset();
    rewardedAdEnergy.reset();
    rewardedAdCoins.reset();
    rewardedAdVida.reset();
}

void MobileAdsScript::OnFirstFrame() {
    if (!client) {
        engine::log::Info("ads: no ad network; no ad is shown and no video offered");
        return;
    }
    client->SetPauseAppWhileShowing(true);
    // The ids have to be chosen before the first request below, which would otherwise go out with
    // empty ones.
    ChooseIds();
    client->SetRequestConfiguration({ChildDirected::Unspecified, {"SIMULATOR", testDeviceID}});
    client->Initialize(OnMain([] { engine::log::Info("Initialization complete"); }));
    PedirInterstitialID();
    // GalaxyManager is looked up when the reward is paid, not now, so the reward reaches whichever
    // instance is live then; with none, nothing is paid. The three rewards must be filled before
    // the loop below, because ReplaceVideo copies them into the new ads.
    rewards_[kEnergy] = [this] {
        if (GalaxyManager* gm = GalaxyManager::instance.get()) gm->RewardsVideoReceiveEnergy(nEnergyVideo);
    };
    rewards_[kCoins] = [this] {
        if (GalaxyManager* gm = GalaxyManager::instance.get()) gm->RewardsVideoReceiveMoney(nMonedasVideo);
    };
    rewards_[kVida] = [this] {
        if (GalaxyManager* gm = GalaxyManager::instance.get()) gm->RewardsVideoReceiveVida(nVidaVideo);
    };
    for (Slot slot : {kEnergy, kCoins, kVida}) ReplaceVideo(slot);
}

void MobileAdsScript::ChooseIds() {
    appID = appID_A;
    adBannerID = adBannerID_A;
    adInterstitialID = adInterstitialID_A;
    adRewardedID = adRewardedID_A;
    engine::log::Info("appID {}", appID);
    engine::log::Info("adBannerID {}", adBannerID);
    engine::log::Info("adInterstitialID {}", adInterstitialID);
    engine::log::Info("adRewardedID {}", adRewardedID);
    // The lines above log the configured ids even in a test run, as the sample ids replace them
    // only after this. The client is used without a check, which OnFirstFrame has already made.
    if (!test) return;
    const AdNetworkClient::Ids sample = client->SampleIds();
    appID = sample.app;
    adBannerID = sample.banner;
    adInterstitialID = sample.interstitial;
    adRewardedID = sample.rewarded;
}

std::string MobileAdsScript::getIds() const {
    return appID + "\n" + adBannerID + "\n" + adInterstitialID + "\n" + adRewardedID + "\n";
}

AdRequest MobileAdsScript::CreateAdRequest() const {
    return AdRequestBuilder()
        .AddTestDevice("SIMULATOR")
        .AddTestDevice(ToLowerCase(testDeviceID))
        .AddKeyword(keyword)
        .TagForChildDirectedTreatment(false)
        .AddExtra("color_bg", "9B30FF")
        .Build();
}

// Wraps a handler so that a client may call it from another thread. Everything that thread needs
// is captured by value here, including the client pointer, so it does not read this component. The
// queue is held weakly and is not kept alive by an ad; if it is gone, or the call is already on
// the main thread, the handler runs in place, otherwise it is posted.
std::function<void()> MobileAdsScript::OnMain(std::function<void()> handler) {
    auto held = std::make_shared<const MainThreadHandler>(MainThreadHandler{*this, std::move(handler)});
    std::weak_ptr<engine::MainThreadQueue> queue = engine::MainThread::Queue();
    AdNetworkClient* poster = client;
    return [held, queue, poster] {
        const auto main = queue.lock();
        if (!main || main->OnMainThread()) return held->Run();
        engine::log::Debug("ads: an event came from another thread; it runs on the main thread");
        poster->PostToMainThread([held] { held->Run(); });
    };
}

void MobileAdsScript::Later(std::function<void()> step) {
    engine::MainThread::Post([self = engine::Ref<MobileAdsScript>(*this), step = std::move(step)] {
        if (self) step();
    });
}

// Callers count the failure first, so one failure gives 2^0. With the default 15 and 240 seconds
// the waits are 15, 30, 60, 120 and then 240. The clamp covers a count of 0 and keeps the power
// small however long the network is away.
float MobileAdsScript::RetryDelay(Slot slot) const {
    const float growth = std::pow(2.0f, static_cast<float>(std::clamp(failures_[slot] - 1, 0, 16)));
    return std::min(retryDelay * growth, maxRetryDelay);
}

FullScreenAdEvents MobileAdsScript::Events(Slot slot, const std::function<void()>& replace, const char* closedLine) {
    // Close and failure share this one guard, so an ad brings at most one replacement, whichever
    // event comes first. OnAdLoaded is left for the caller to fill in.
    auto ended = std::make_shared<OnceGuard>();
    FullScreenAdEvents events;
    // An ad is never replaced from inside its own handler: the client may still
    // be using it when the handler returns.
    events.OnAdClosed = OnMain([this, ended, replace, closedLine] {
        if (!ended->First()) return;
        if (closedLine) engine::log::Info("{}", closedLine);
        Later(replace);
    });
    // The error text stays with the client's own log: the handler only needs to know.
    events.OnAdFailedToLoad = [failed = OnMain([this, slot, ended, replace] {
                                   if (!ended->First()) return;
                                   ++failures_[slot];
                                   const float delay = RetryDelay(slot);
                                   engine::log::Info("ads: an ad failed to load; asking again in {:.0f} s", delay);
                                   Invoke(replace, delay);
                               })](const std::string&) { failed(); };
    return events;
}

// ---- banner ---------------------------------------------------------------------

void MobileAdsScript::PedirBanner(AdPosition position) {
    // Besides dropping the old banner this raises bannersAsked_, also when there is no client. The
    // failure handler below captures the raised number as the mark of this banner.
    OcultarBanner();
    if (!client) return;
    bannerView = client->CreateBanner(adBannerID, AdSize::SmartBanner, position);
    if (!bannerView) return;
    bannerView->OnAdLoaded = OnMain([this] { failures_[kBanner] = 0; });
    // There is no once-guard here, unlike in Events: the same banner is loaded again after a
    // failure and may fail several times.
    bannerView->OnAdFailedToLoad = [failed = OnMain([this, asked = bannersAsked_] {
                                        ++failures_[kBanner];
                                        const float delay = RetryDelay(kBanner);
                                        engine::log::Info("ads: the banner failed to load; asking again in {:.0f} s",
                                                          delay);
                                        Invoke([this, asked] { RetryBanner(asked); }, delay);
                                    })](const std::string&) { failed(); };
    bannerView->LoadAd(CreateAdRequest());
}

void MobileAdsScript::OcultarBanner() {
    bannerView.reset();
    ++bannersAsked_;
}

// Reloads the existing view, which keeps its handlers and position. If the first banner was asked
// for as number 1 and hidden during the wait, bannersAsked_ is 2 and the retry carrying 1 is
// dropped; without the number it could reload a banner asked for since.
void MobileAdsScript::RetryBanner(int asked) {
    if (asked == bannersAsked_ && bannerView) bannerView->LoadAd(CreateAdRequest());
}

// ---- interstitial ---------------------------------------------------------------

void MobileAdsScript::PedirInterstitialID() {
    interstitial.reset();
    if (!client) return;
    interstitial = client->CreateInterstitial(adInterstitialID);
    if (!interstitial) return;
    // Events fills the whole structure, so OnAdLoaded must be set after it. LoadAd comes last, so
    // that even a result reported at once finds its handlers in place.
    interstitial->events = Events(
        kInterstitial, [this] { PedirInterstitialID(); }, "HandleInterstitialClosed event received");
    interstitial->events.OnAdLoaded = OnMain([this] {
        failures_[kInterstitial] = 0;
        engine::log::Info("HandleInterstitialLoaded event received");
    });
    interstitial->LoadAd(CreateAdRequest());
}

// Leaves the run-end counter as it is; only the method below counts.
void MobileAdsScript::MostrarInterstitial() {
    if (IsReadyinterstitial()) interstitial->Show();
}

// The counter counts run ends since the last interstitial; a stored value out of
// range (a damaged save) would overflow or hold the ads back for good.
void MobileAdsScript::MostrarInterstitialCadaVariasVeces() {
    // With the default 3, a missing key reads as 4, so the first run end counts 5 and shows an ad
    // if one is ready. The counter then restarts at 0, the next three run ends store 1, 2 and 3,
    // and the fourth shows again.
    const int absent = nVecesMostrarInterstitial + 1;
    int stored = engine::Prefs::GetInt(kInterstitialCounterKey, absent);
    if (stored < 0 || stored > absent) {
        engine::log::Warn("ads: the stored run-end count {} is out of range; taken as {}", stored, absent);
        stored = absent;
    }
    int c = stored + 1;
    if (c > nVecesMostrarInterstitial && IsReadyinterstitial()) {
        interstitial->Show();
        c = 0;
    }
    // When an ad is due but not ready, the count stays at `absent`, within the range accepted
    // above, and the next run end tries again.
    engine::Prefs::SetInt(kInterstitialCounterKey, std::min(c, absent));
}

// ---- rewarded videos ------------------------------------------------------------

std::unique_ptr<RewardedAd> MobileAdsScript::CreateAndLoadRewardedAd(const std::string& adUnit,
                                                                     std::function<void()> rewardCallback,
                                                                     const std::function<void()>& rewardCloseCallback,
                                                                     Slot slot) {
    std::unique_ptr<RewardedAd> video = client ? client->CreateRewardedAd(adUnit) : nullptr;
    // Without an ad the field stays empty and its IsReady method answers false.
    if (!video) return nullptr;
    // The amount the network reports is not read: the game pays its own.
    auto paid = std::make_shared<OnceGuard>();
    auto pay = [paid, rewardCallback = std::move(rewardCallback)] {
        if (paid->First()) rewardCallback();
    };
    // The life brings the ship back as the player comes back from the video,
    // not under it, where the ship would fly unseen and could be lost again.
    const bool payOnClose = slot == kVida;
    // Shared by the reward and close handlers. Both run on the main thread, so a plain bool is
    // enough.
    auto earned = std::make_shared<bool>(false);
    std::function<void()> onClose = rewardCloseCallback;
    if (payOnClose)
        onClose = [earned, pay, rewardCloseCallback] {
            // Events runs this on a frame after the close, so a reward reported just after the
            // close, but before that frame, still counts. Payment comes before the close callback,
            // which replaces the video. After a failed load `earned` is still false, so nothing is
            // paid.
            if (*earned) pay();
            rewardCloseCallback();
        };
    video->events = Events(slot, onClose, nullptr);
    video->events.OnAdLoaded = OnMain([this, slot] {
        failures_[slot] = 0;
        engine::log::Info("HandleRewardedAdLoaded event received");
    });
    video->OnUserEarnedReward = [onEarned = OnMain([earned, pay, payOnClose] {
                                     *earned = true;
                                     // Energy and coins are paid here, at the reward itself, so a
                                     // missing close event does not cost the player anything.
                                     if (!payOnClose) pay();
                                 })](const Reward&) { onEarned(); };
    // Videos go out with a plain request, without the keyword, test devices and extras of
    // CreateAdRequest.
    video->LoadAd(AdRequest{});
    return video;
}

// Takes only the three video slots: another would end up in the life field and index past the end
// of rewards_. It hands itself on as the close callback, which keeps a video loading after each
// close or failure.
void MobileAdsScript::ReplaceVideo(Slot slot) {
    std::unique_ptr<RewardedAd>& field =
        slot == kEnergy ? rewardedAdEnergy : (slot == kCoins ? rewardedAdCoins : rewardedAdVida);
    // Without this the old video would live until the assignment, after the new one had been
    // created and told to load.
    field.reset();
    field = CreateAndLoadRewardedAd(
        adRewardedID, rewards_[slot], [this, slot] { ReplaceVideo(slot); }, slot);
}

// An empty field or a video still loading is passed over without a message, so callers need no
// check of their own.
void MobileAdsScript::ShowVideo(const std::unique_ptr<RewardedAd>& video) {
    if (video && video->IsLoaded()) video->Show();
}

}  // namespace game
