// HouseAdNetwork: the game's own ad network, behind the same interface a real
// network's SDK would be bound to. Its ads are house cards drawn by the game
// from its own pictures, promoting its worlds and ships. An ad loads on a
// worker thread after a short delay (nothing loads without a network) and
// every event reaches the game on the main thread.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "engine/platform/DelayedWorker.h"
#include "game/services/AdNetworkClient.h"

namespace content {

class HouseAdNetwork final : public game::AdNetworkClient {
public:
    enum class Mode { Ok, Fail, Slow };
    static constexpr std::chrono::milliseconds kLoadTime{1200}, kSlowLoadTime{8000};

    explicit HouseAdNetwork(Mode mode = Mode::Ok);
    // Loads that take `loadTime` (tests).
    HouseAdNetwork(Mode mode, std::chrono::milliseconds loadTime);

    void SetPauseAppWhileShowing(bool /*pause*/) override {}  // the desktop does not pause under an ad
    void SetRequestConfiguration(const game::RequestConfiguration&) override {}  // the same ads for every device
    void Initialize(std::function<void()> onComplete) override;
    void PostToMainThread(std::function<void()> callback) override;

    std::unique_ptr<game::BannerView> CreateBanner(const std::string& adUnit, game::AdSize size,
                                                   game::AdPosition position) override;
    std::unique_ptr<game::InterstitialAd> CreateInterstitial(const std::string& adUnit) override;
    std::unique_ptr<game::RewardedAd> CreateRewardedAd(const std::string& adUnit) override;
    Ids SampleIds() const override;

    // Loads the next creative for one ad: after the load time, on the main
    // thread, `done` gets the creative's number, or the reason it failed. A
    // `done` whose owner is gone by then (the weak pointer) is not called.
    using Done = std::function<void(bool ok, int creative, const std::string& why)>;
    void Load(std::weak_ptr<Done> done);

private:
    Mode mode_;
    std::chrono::milliseconds loadTime_;
    std::atomic<int> served_{0};
    engine::DelayedWorker loader_;  // last: its thread stops before the rest goes
};

}  // namespace content
