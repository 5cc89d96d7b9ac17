// LocalGameServices: the game's own game-services client, behind the same
// interface a real service would be bound to. The player is signed in once the
// client is initialised with automatic sign-in; the best totals submitted to
// each leaderboard and the achievements unlocked are kept in the running
// game's SQLite store beside the progress, under keys of their own
// ("services."), so they have its care for a damaged, busy, read-only or full
// disk; its leaderboard screen lists them. It is called on the main thread,
// while a game runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/services/GameServicesClient.h"

namespace content {

class LocalGameServices final : public game::GameServicesClient {
public:
    static constexpr int kKeptTotals = 10;  // the best totals a leaderboard lists

    void SetInitializeComplete(std::function<void()> listener) override { listener_ = std::move(listener); }
    void Initialize(const game::CloudServicesSettings& settings) override;
    bool IsSignedIn() const override { return signedIn_; }
    void SubmitScore(const std::string& leaderboard, long score) override;
    bool IsAchievementUnlocked(const std::string& achievement) const override;
    void UnlockAchievement(const std::string& achievement) override;
    bool ShowLeaderboardUI(const std::string& leaderboard) override;

    // Best first; a damaged entry (not a score, or out of order) is left out.
    std::vector<int> BestTotals(const std::string& leaderboard) const;
    static std::string TotalKey(const std::string& leaderboard, int rank);

private:
    std::function<void()> listener_;
    bool signedIn_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for what it posts
};

}  // namespace content
