/*
 * Stores leaderboards and achievements in Prefs. A leaderboard is a run of numbered keys from rank
 * 1 up: BestTotals reads the run, and SubmitScore merges a new total into that result and writes
 * the run back. Initialize sets the signed-in flag, without which SubmitScore and
 * UnlockAchievement store nothing; reading and the leaderboard screen work either way.
 */
#include "content/services/LocalGameServices.h"

#include <algorithm>
#include <climits>

#include "content/services/LeaderboardPanel.h"
#include "engine/core/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/PrefTransaction.h"
#include "game/services/LeaderBoardManager.h"

namespace content {

using engine::Prefs;

namespace {
std::string AchievementKey(const std::string& achievement) { return "services.achievement." + achievement; }
}  // namespace

// Rank 1 of a leaderboard "x" is stored under "services.x.1". Totals already saved are found only
// by this form, so changing it would lose them.
std::string LocalGameServices::TotalKey(const std::string& leaderboard, int rank) {
    return "services." + leaderboard + "." + std::to_string(rank);
}

// Completes on a coming frame, as a service that signs in over the network would.
void LocalGameServices::Initialize(const game::CloudServicesSettings& settings) {
    signedIn_ = settings.autoSignIn;
    // The posted function may run after this object is gone. alive_ goes with the object, so the
    // weak pointer has expired by then and the function returns before it touches a member; a
    // shared copy would keep the flag alive and defeat the check.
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
        // Ranks are written from 1 without gaps, so the first missing key ends the list.
        if (!Prefs::HasKey(key)) break;
        const int total = Prefs::GetInt(key, -1);
        // Each total must be below the last one kept, so the result is strictly falling. Stored
        // 900, 950, 700 gives 900, 700: the 950 is skipped and reading goes on.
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
    // Clamped before the narrowing to int, so a score too large for an int is kept as INT_MAX and
    // a negative one becomes 0, which the next line drops.
    const int total = static_cast<int>(std::clamp<long>(score, 0, INT_MAX));
    if (total == 0) return;  // no total yet: nothing to list
    std::vector<int> totals = BestTotals(leaderboard);
    if (std::find(totals.begin(), totals.end(), total) != totals.end()) return;
    // With greater as the order, the total goes in before the first smaller one: 800 into 900, 700
    // gives 900, 800, 700. In a full list a total below all ten lands eleventh and is cut off
    // again.
    totals.insert(std::upper_bound(totals.begin(), totals.end(), total, std::greater<>()), total);
    if (static_cast<int>(totals.size()) > kKeptTotals) totals.resize(kKeptTotals);
    // Stays open to the end of the function, around all the writes: an insert moves each lower
    // total down one key, so a run stopped halfway could lose one.
    engine::PrefTransaction together;
    for (int rank = 1; rank <= static_cast<int>(totals.size()); ++rank)
        Prefs::SetInt(TotalKey(leaderboard, rank), totals[rank - 1]);
    engine::log::Info("game services: total {} sent to '{}'", total, leaderboard);
}

bool LocalGameServices::IsAchievementUnlocked(const std::string& achievement) const {
    return Prefs::GetInt(AchievementKey(achievement), 0) == 1;
}

void LocalGameServices::UnlockAchievement(const std::string& achievement) {
    if (!signedIn_) {
        engine::log::Info("game services: not signed in; '{}' stays locked", achievement);
        return;
    }
    Prefs::SetInt(AchievementKey(achievement), 1);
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
