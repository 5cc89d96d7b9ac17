// MobileAdsScript: the one place where the game talks to the ad network. It keeps
// one banner, one interstitial and three rewarded videos loaded, shows the
// bottom banner on the menu screens and an interstitial after a run ends (the
// first time, then every fourth), and pays the videos: energy, coins, a life.
//
// Every handler it gives the client runs on the main thread (it is posted
// there when a client calls from another), pays at most once per video, and
// does nothing once this object is gone. An ad that fails to load is asked for
// again after a back-off. With no client (`--ads off`) nothing is ever ready.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/services/AdNetworkClient.h"

namespace game {

class MobileAdsScript : public engine::Component {
public:
    static inline engine::Ref<MobileAdsScript> Instance;
    static constexpr const char* kInterstitialCounterKey = "N_VECES_MOTRAR_INTERSTITIAL";

    AdNetworkClient* client = nullptr;  // none: no ad is ever ready, as offline

    std::unique_ptr<BannerView> bannerView;
    std::unique_ptr<InterstitialAd> interstitial;
    std::unique_ptr<RewardedAd> rewardedAdEnergy;
    std::unique_ptr<RewardedAd> rewardedAdCoins;
    std::unique_ptr<RewardedAd> rewardedAdVida;
    std::string appID_A, adBannerID_A, adInterstitialID_A, adRewardedID_A;
    std::string appID_IOS, adBannerID_IOS, adInterstitialID_IOS, adRewardedID_IOS;  // not read on this platform
    bool test = false;
    int nVecesMostrarInterstitial = 3;  // "times to show the interstitial": run ends skipped between two
    int nMonedasVideo = 20;             // coins of the coins video
    int nEnergyVideo = 10;
    int nVidaVideo = 1;  // lives of the life video
    std::string appID, adBannerID, adInterstitialID, adRewardedID;

    // The developers' test device (32 hexadecimal digits, upper case) and the
    // keyword every banner and interstitial request carries.
    std::string testDeviceID = "5E1F0C2A9B7D4E3F8A6C1B2D3E4F5A6B";
    std::string keyword = "space shooter";
    // An ad that failed to load is asked for again after retryDelay seconds of
    // game time, twice as long after each failure in a row, at most maxRetryDelay.
    float retryDelay = 15;
    float maxRetryDelay = 240;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    void PerdirBannerBotton() { PedirBanner(AdPosition::Bottom); }  // "ask for the bottom banner"
    void PerdirBannerTop() { PedirBanner(AdPosition::Top); }
    void PedirBanner(AdPosition position);
    void OcultarBanner();  // "hide the banner"

    void PedirInterstitialID();  // "ask for the interstitial": replaced and loading
    bool IsReadyinterstitial() const { return interstitial && interstitial->IsLoaded(); }
    void MostrarInterstitial();                 // "show the interstitial"
    void MostrarInterstitialCadaVariasVeces();  // "show an interstitial every few times"

    bool IsReadyRewardEnergy() const { return rewardedAdEnergy && rewardedAdEnergy->IsLoaded(); }
    bool IsReadyRewardCoin() const { return rewardedAdCoins && rewardedAdCoins->IsLoaded(); }
    bool IsReadyRewardVida() const { return rewardedAdVida && rewardedAdVida->IsLoaded(); }
    void MostrarRewardEnergy() { ShowVideo(rewardedAdEnergy); }
    void MostrarRewardCoins() { ShowVideo(rewardedAdCoins); }
    void MostrarRewardVida() { ShowVideo(rewardedAdVida); }  // "show" the life video

    AdRequest CreateAdRequest() const;
    std::string getIds() const;

private:
    enum Slot { kEnergy, kCoins, kVida, kInterstitial, kBanner, kSlots };

    // A rewarded video for `adUnit`, loading. `rewardCallback` runs once when the
    // player has watched it to the end (the life video: when it then closes);
    // `rewardCloseCallback` once when it closes, or, after the back-off, when it
    // failed to load.
    std::unique_ptr<RewardedAd> CreateAndLoadRewardedAd(const std::string& adUnit, std::function<void()> rewardCallback,
                                                        const std::function<void()>& rewardCloseCallback, Slot slot);

    void ChooseIds();
    // A fresh video of that kind in its field, loading, with the kind's reward.
    void ReplaceVideo(Slot slot);
    // Runs `step` on a coming frame, if this object still lives.
    void Later(std::function<void()> step);
    static void ShowVideo(const std::unique_ptr<RewardedAd>& video);
    // `handler` as the client may call it: on the main thread, while this lives.
    std::function<void()> OnMain(std::function<void()> handler);
    // The close and failure events of an ad: `replace` runs once, on a coming
    // frame after a close (which logs `closedLine`), or after the back-off when
    // it failed to load.
    FullScreenAdEvents Events(Slot slot, const std::function<void()>& replace, const char* closedLine);
    float RetryDelay(Slot slot) const;
    // The banner asked for again, after the back-off, in the strip it keeps.
    void RetryBanner(int asked);

    std::array<int, kSlots> failures_{};  // failed loads in a row
    int bannersAsked_ = 0;                // banners asked for or hidden: a retry for an earlier one is dropped
    std::array<std::function<void()>, kVida + 1> rewards_;  // what each video pays
};

}  // namespace game
