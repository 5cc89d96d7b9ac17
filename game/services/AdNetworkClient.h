// What the game asks of a mobile ad network: exactly the operations
// MobileAdsScript uses. The game ships a local client (house cards drawn by the
// game, content/services/HouseAdNetwork); a binding to a real network's SDK
// implements the same classes and is handed to MobileAdsScript instead.
//
// Threading: a client may work on threads of its own. Its initialisation
// completion may come from any of them (the game posts it on); every ad event
// (loaded, failed, reward, closed) is meant for the main thread, and the game
// posts on any that is not. Events of an ad object that was destroyed are not
// delivered, and no ad is destroyed from inside its own event.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

enum class ChildDirected { Unspecified, Yes, No };

// The network's answer to a request, as the app builds it.
struct AdRequest {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    ChildDirected childDirected = ChildDirected::Unspecified;
    std::vector<std::pair<std::string, std::string>> extras;
};

class AdRequestBuilder {
public:
    AdRequestBuilder& AddTestDevice(std::string id) {
        request_.testDevices.push_back(std::move(id));
        return *this;
    }
    AdRequestBuilder& AddKeyword(std::string word) {
        request_.keywords.push_back(std::move(word));
        return *this;
    }
    AdRequestBuilder& TagForChildDirectedTreatment(bool yes) {
        request_.childDirected = yes ? ChildDirected::Yes : ChildDirected::No;
        return *this;
    }
    AdRequestBuilder& AddExtra(std::string key, std::string value) {
        request_.extras.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

// Applies to every request the app makes.
struct RequestConfiguration {
    ChildDirected childDirected = ChildDirected::Unspecified;
    std::vector<std::string> testDevices;
};

enum class AdSize { SmartBanner };  // the full width of the screen
enum class AdPosition { Top, Bottom };

// Destroying a banner takes it off the screen. A handler left empty is not
// called; a banner that failed to load may be loaded again.
class BannerView {
public:
    virtual ~BannerView() = default;
    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& why)> OnAdFailedToLoad;
    // Shows the banner once it has loaded.
    virtual void LoadAd(const AdRequest& request) = 0;
};

// Events of a full-screen ad. A handler left empty is not called.
struct FullScreenAdEvents {
    std::function<void()> OnAdLoaded;
    // Not part of every network's contract, but every network can fail: the
    // game asks again later rather than never.
    std::function<void(const std::string& why)> OnAdFailedToLoad;
    std::function<void()> OnAdClosed;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    FullScreenAdEvents events;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// What the network says it pays; the game pays its own amounts.
struct Reward {
    std::string type;
    double amount = 0;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    FullScreenAdEvents events;
    std::function<void(const Reward&)> OnUserEarnedReward;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class AdNetworkClient {
public:
    virtual ~AdNetworkClient() = default;

    // Whether the app pauses while a full-screen ad shows (the platforms that do so).
    virtual void SetPauseAppWhileShowing(bool pause) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // Runs `callback` on the main thread soon; from any thread.
    virtual void PostToMainThread(std::function<void()> callback) = 0;

    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnit, AdSize size, AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnit) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnit) = 0;

    // The network's own sample identifiers (app, banner, interstitial, rewarded),
    // which always serve test ads.
    struct Ids {
        std::string app, banner, interstitial, rewarded;
    };
    virtual Ids SampleIds() const = 0;
};

}  // namespace game
