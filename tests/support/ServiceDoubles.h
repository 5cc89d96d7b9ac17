// Doubles of the two outside-service clients: they record what the game asks
// and let a test play the client's part (load, fail, pay, close), from the
// main thread or another, as often as it likes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/services/AdNetworkClient.h"
#include "game/services/GameServicesClient.h"

namespace testing_support {

class GameServicesDouble : public game::GameServicesClient {
public:
    void SetInitializeComplete(std::function<void()> l) override { listener = std::move(l); }
    void Initialize(const game::CloudServicesSettings& s) override {
        settings = s;
        ++initializations;
    }
    bool IsSignedIn() const override { return signedIn; }
    void SubmitScore(const std::string& board, long score) override { scores[board].push_back(score); }
    bool IsAchievementUnlocked(const std::string& name) const override {
        for (const auto& u : unlocked)
            if (u == name) return unlockedStick;
        return false;
    }
    void UnlockAchievement(const std::string& name) override { unlocked.push_back(name); }
    bool ShowLeaderboardUI(const std::string& board) override {
        shown.push_back(board);
        return true;
    }

    bool signedIn = true;
    bool unlockedStick = true;  // an achievement asked for reads as unlocked afterwards
    std::function<void()> listener;
    game::CloudServicesSettings settings;
    int initializations = 0;
    std::map<std::string, std::vector<long>> scores;
    std::vector<std::string> unlocked, shown;
};

// One full-screen ad as the double hands it out: the test drives its events.
template <class Base>
class ScriptedAd : public Base {
public:
    void LoadAd(const game::AdRequest& r) override {
        requests.push_back(r);
        ++loads;
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        ++shows;
        loaded = false;
    }
    void Loaded() {
        loaded = true;
        if (this->events.OnAdLoaded) this->events.OnAdLoaded();
    }
    void Failed() {
        if (this->events.OnAdFailedToLoad) this->events.OnAdFailedToLoad("no fill");
    }
    void Closed() {
        if (this->events.OnAdClosed) this->events.OnAdClosed();
    }

    bool loaded = false;
    int loads = 0, shows = 0;
    std::vector<game::AdRequest> requests;
};

class ScriptedRewardedAd : public ScriptedAd<game::RewardedAd> {
public:
    void Earned(double amount = 1) {
        if (OnUserEarnedReward) OnUserEarnedReward({"coins", amount});
    }
};

class ScriptedBanner : public game::BannerView {
public:
    explicit ScriptedBanner(int& live) : live_(live) { ++live_; }
    ~ScriptedBanner() override { --live_; }
    void LoadAd(const game::AdRequest&) override { ++loads; }
    void Loaded() {
        if (OnAdLoaded) OnAdLoaded();
    }
    void Failed() {
        if (OnAdFailedToLoad) OnAdFailedToLoad("no fill");
    }

    int loads = 0;

private:
    int& live_;
};

// Hands out scripted ads and keeps a pointer to each (valid while the game holds it).
class AdNetworkDouble : public game::AdNetworkClient {
public:
    void SetPauseAppWhileShowing(bool) override {}
    void SetRequestConfiguration(const game::RequestConfiguration& c) override { configuration = c; }
    void Initialize(std::function<void()> done) override { onInitialized = std::move(done); }
    void PostToMainThread(std::function<void()> callback) override;
    std::unique_ptr<game::BannerView> CreateBanner(const std::string&, game::AdSize, game::AdPosition) override {
        auto banner = std::make_unique<ScriptedBanner>(banners);
        lastBanner = banner.get();
        return banner;
    }
    std::unique_ptr<game::InterstitialAd> CreateInterstitial(const std::string& unit) override {
        auto ad = std::make_unique<ScriptedAd<game::InterstitialAd>>();
        interstitials.push_back(ad.get());
        units.push_back(unit);
        return ad;
    }
    std::unique_ptr<game::RewardedAd> CreateRewardedAd(const std::string& unit) override {
        auto ad = std::make_unique<ScriptedRewardedAd>();
        videos.push_back(ad.get());
        units.push_back(unit);
        return ad;
    }
    Ids SampleIds() const override { return {"sample-app", "sample-banner", "sample-interstitial", "sample-rewarded"}; }

    game::RequestConfiguration configuration;
    std::function<void()> onInitialized;
    int banners = 0;                       // banners alive
    ScriptedBanner* lastBanner = nullptr;  // the last made (valid while the game holds it)
    std::vector<ScriptedAd<game::InterstitialAd>*> interstitials;
    std::vector<ScriptedRewardedAd*> videos;  // in the order made: energy, coins, life, then replacements
    std::vector<std::string> units;
    int posts = 0;
};

}  // namespace testing_support
