// What the game asks of a cloud game-services client: sign-in state, one
// leaderboard and achievements. A binding to a real service implements this.
#pragma once

#include <string>

namespace game {

class GameServicesClient {
public:
    virtual ~GameServicesClient() = default;
    virtual bool IsSignedIn() const = 0;
    virtual void SubmitScore(const std::string& leaderboard, long score) = 0;
    virtual bool IsAchievementUnlocked(const std::string& achievement) const = 0;
    virtual void UnlockAchievement(const std::string& achievement) = 0;
};

}  // namespace game
