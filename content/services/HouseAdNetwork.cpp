#include "content/services/HouseAdNetwork.h"

#include "content/services/BannerStrip.h"
#include "content/services/HouseAdCard.h"
#include "engine/core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/NetworkReachability.h"

namespace content {

using game::AdRequest;

namespace {

// What every house ad shares: its loading, on the main thread. The loader holds
// only a weak pointer to `done`, so an ad destroyed meanwhile hears nothing.
class Loadable {
public:
    explicit Loadable(HouseAdNetwork& network) : network_(network) {}

protected:
    void StartLoad(std::function<void(bool ok, int creative, const std::string& why)> done) {
        if (loading_) return;  // one load at a time; the first answer serves
        loading_ = true;
        done_ = std::make_shared<HouseAdNetwork::Done>(
            [this, done = std::move(done)](bool ok, int creative, const std::string& why) {
                loading_ = false;
                done(ok, creative, why);
            });
        network_.Load(done_);
    }

    HouseAdNetwork& network_;
    bool loading_ = false;

private:
    std::shared_ptr<HouseAdNetwork::Done> done_;
};

// The strip goes up as the banner is asked for, wherever one can come (a house
// banner needs the network): the screen is laid out with it from its first
// frame, and stays so when the banner arrives or fails.
class HouseBanner final : public game::BannerView, Loadable {
public:
    using Loadable::Loadable;
    ~HouseBanner() override {
        if (strip_) engine::Destroy(strip_->gameObject());
    }
    void LoadAd(const AdRequest&) override {
        if (!strip_ && engine::NetworkReachability::IsReachable()) strip_ = ShowBannerStrip();
        StartLoad([this](bool ok, int creative, const std::string& why) {
            if (!ok) {
                engine::log::Info("ads: no banner: {}", why);
                if (OnAdFailedToLoad) OnAdFailedToLoad(why);
                return;
            }
            if (!strip_) strip_ = ShowBannerStrip();
            strip_->Show(HouseCreativeAt(creative));
            if (OnAdLoaded) OnAdLoaded();
        });
    }

private:
    engine::Ref<BannerStrip> strip_;
};

// The interstitial and the rewarded video: a card, loaded and shown once.
template <class Base>
class HouseFullScreen final : public Base, Loadable {
public:
    HouseFullScreen(HouseAdNetwork& network, bool rewarded) : Loadable(network), rewarded_(rewarded) {}

    void LoadAd(const AdRequest&) override {
        if (loaded_) return;
        StartLoad([this](bool ok, int creative, const std::string& why) {
            loaded_ = ok;
            creative_ = creative;
            if (ok && this->events.OnAdLoaded) this->events.OnAdLoaded();
            if (!ok && this->events.OnAdFailedToLoad) this->events.OnAdFailedToLoad(why);
        });
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        if (!loaded_) return;
        loaded_ = false;
        // The card may outlive this ad: it reaches it through `alive_` only.
        std::weak_ptr<bool> alive = alive_;
        auto earned = [this, alive] {
            if (alive.expired()) return;
            if constexpr (std::is_same_v<Base, game::RewardedAd>)
                if (this->OnUserEarnedReward) this->OnUserEarnedReward({"house", 1});
        };
        auto closed = [this, alive] {
            if (!alive.expired() && this->events.OnAdClosed) this->events.OnAdClosed();
        };
        ShowHouseCard(HouseCreativeAt(creative_), rewarded_, earned, closed);
    }

private:
    const bool rewarded_;
    bool loaded_ = false;
    int creative_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

HouseAdNetwork::HouseAdNetwork(Mode mode) : HouseAdNetwork(mode, mode == Mode::Slow ? kSlowLoadTime : kLoadTime) {}

HouseAdNetwork::HouseAdNetwork(Mode mode, std::chrono::milliseconds loadTime) : mode_(mode), loadTime_(loadTime) {}

void HouseAdNetwork::Initialize(std::function<void()> onComplete) {
    loader_.After(std::chrono::milliseconds(0), [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();  // from the loader's thread, as a network's SDK would
    });
}

void HouseAdNetwork::PostToMainThread(std::function<void()> callback) { engine::MainThread::Post(std::move(callback)); }

std::unique_ptr<game::BannerView> HouseAdNetwork::CreateBanner(const std::string&, game::AdSize, game::AdPosition) {
    return std::make_unique<HouseBanner>(*this);
}

std::unique_ptr<game::InterstitialAd> HouseAdNetwork::CreateInterstitial(const std::string&) {
    return std::make_unique<HouseFullScreen<game::InterstitialAd>>(*this, false);
}

std::unique_ptr<game::RewardedAd> HouseAdNetwork::CreateRewardedAd(const std::string&) {
    return std::make_unique<HouseFullScreen<game::RewardedAd>>(*this, true);
}

HouseAdNetwork::Ids HouseAdNetwork::SampleIds() const {
    return {"house-sample-app", "house-sample/banner", "house-sample/interstitial", "house-sample/rewarded"};
}

void HouseAdNetwork::Load(std::weak_ptr<Done> done) {
    loader_.After(loadTime_, [this, done = std::move(done)] {
        const bool online = engine::NetworkReachability::IsReachable();
        const bool ok = online && mode_ != Mode::Fail;
        const int creative = ok ? served_.fetch_add(1) : 0;
        const std::string why = !online ? "no network" : (ok ? "" : "the network has no ad to serve");
        engine::MainThread::Post([done, ok, creative, why] {
            if (const auto call = done.lock()) (*call)(ok, creative, why);
        });
    });
}

}  // namespace content
