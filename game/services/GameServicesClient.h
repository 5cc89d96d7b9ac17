// What the game asks of a cloud game-services client: exactly the operations
// LeaderBoardManager and Services use. The game ships a local client (scores and
// achievements in SQLite, content/services/LocalGameServices); a binding to a
// real service implements the same class and is handed to them instead.
//
// The initialisation-complete event comes on the main thread.
#pragma once

#include <functional>
#include <string>

namespace game {

struct CloudServicesSettings {
    bool cloudSaving = false;
    bool autoSignIn = true;
    bool autoCloudLoad = false;
};

class GameServicesClient {
public:
    virtual ~GameServicesClient() = default;

    // One listener of the initialisation-complete event; an empty one
    // unsubscribes. The listener may unsubscribe itself while it runs.
    virtual void SetInitializeComplete(std::function<void()> listener) = 0;
    virtual void Initialize(const CloudServicesSettings& settings) = 0;
    virtual bool IsSignedIn() const = 0;
    // No completion is reported.
    virtual void SubmitScore(const std::string& leaderboard, long score) = 0;
    virtual bool IsAchievementUnlocked(const std::string& achievement) const = 0;
    virtual void UnlockAchievement(const std::string& achievement) = 0;
    // The client's own leaderboard screen, over the game; false when it cannot
    // show one now (it says why in the log).
    virtual bool ShowLeaderboardUI(const std::string& leaderboard) = 0;
};

}  // namespace game
