#include "content/services/LocalGameServices.h"

#include <algorithm>
#include <climits>

#include "content/services/LeaderboardPanel.h"
#include "engine/core/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "game/services/LeaderBoardManager.h"

namespace content {

namespace {

std::string TotalKey(const std::string& leaderboard, int rank) { return leaderboard + "." + std::to_string(rank); }
std::string AchievementKey(const std::string& achievement) { return "achievement." + achievement; }

}  // namespace

LocalGameServices::LocalGameServices(std::unique_ptr<engine::PrefStore> store) : store_(std::move(store)) {}

std::unique_ptr<LocalGameServices> LocalGameServices::Open(const std::filesystem::path& file) {
    return std::make_unique<LocalGameServices>(engine::SqlitePrefStore::Open(file));
}

// Completes on a coming frame, as a service that signs in over the network would.
void LocalGameServices::Initialize(const game::CloudServicesSettings& settings) {
    signedIn_ = settings.autoSignIn;
    engine::MainThread::Post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        // A copy: the listener may unsubscribe itself while it runs.
        if (const std::function<void()> listener = listener_) listener();
    });
}

std::vector<int> LocalGameServices::BestTotals(const std::string& leaderboard) const {
    std::vector<int> totals;
    for (int rank = 1; rank <= kKeptTotals; ++rank) {
        const std::string key = TotalKey(leaderboard, rank);
        if (!store_->HasKey(key)) break;
        const int total = store_->GetInt(key, -1);
        if (total < 0 || (!totals.empty() && total >= totals.back())) {
            engine::log::Warn("game services: '{}' holds no score that fits its rank; left out", key);
            continue;
        }
        totals.push_back(total);
    }
    return totals;
}

// The list keeps distinct totals, best first: the same total sent again after
// every win is one entry.
void LocalGameServices::SubmitScore(const std::string& leaderboard, long score) {
    if (!signedIn_) {
        engine::log::Info("game services: not signed in; the score {} is not sent", score);
        return;
    }
    const int total = static_cast<int>(std::clamp<long>(score, 0, INT_MAX));
    std::vector<int> totals = BestTotals(leaderboard);
    if (std::find(totals.begin(), totals.end(), total) != totals.end()) return;
    totals.insert(std::upper_bound(totals.begin(), totals.end(), total, std::greater<>()), total);
    if (static_cast<int>(totals.size()) > kKeptTotals) totals.resize(kKeptTotals);
    store_->BeginTransaction();
    for (int rank = 1; rank <= static_cast<int>(totals.size()); ++rank)
        store_->SetInt(TotalKey(leaderboard, rank), totals[rank - 1]);
    store_->CommitTransaction();
    engine::log::Info("game services: total {} sent to '{}'", total, leaderboard);
}

bool LocalGameServices::IsAchievementUnlocked(const std::string& achievement) const {
    return store_->GetInt(AchievementKey(achievement), 0) == 1;
}

void LocalGameServices::UnlockAchievement(const std::string& achievement) {
    if (!signedIn_) {
        engine::log::Info("game services: not signed in; '{}' stays locked", achievement);
        return;
    }
    store_->SetInt(AchievementKey(achievement), 1);
    engine::log::Info("game services: achievement '{}' unlocked", achievement);
}

bool LocalGameServices::ShowLeaderboardUI(const std::string& leaderboard) {
    std::vector<LeaderboardPanelRow> achievements;
    for (const char* name : game::LeaderBoardManager::kAchievements)
        achievements.push_back({name, IsAchievementUnlocked(name)});
    ShowLeaderboardPanel(BestTotals(leaderboard), achievements, signedIn_);
    return true;
}

}  // namespace content
