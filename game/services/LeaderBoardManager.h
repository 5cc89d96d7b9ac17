// LeaderBoardManager: signs in to the game-services client, submits the total
// of the best scores to the leaderboard and unlocks the achievements that the
// run and the hangar report.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class GameServicesClient;

class LeaderBoardManager : public engine::Component {
public:
    static inline engine::Ref<LeaderBoardManager> instance;
    static constexpr const char* kLeaderboard = "GameHighScore";
    // The eight achievements, in the order of their unlock operations.
    static constexpr const char* kAchievements[] = {
        "CompletedFirstWorld", "CompletedSecondWorld",     "CompletedThirdWorld", "CompletedFourthWorld",
        "CompletedFifthWorld", "CompleteLevelWithAllLive", "PurchasePowerUps",    "PurchaseOneNavy"};

    GameServicesClient* client = nullptr;  // none: reports go nowhere

    void OnCreated() override;
    void OnFirstFrame() override;

    void ButtonUpdateLeaderBoardScore();
    void CloudServicesOnInitializeComplete();
    void CompletedFirstWorld() { Unlock(kAchievements[0]); }
    void CompletedSecondWorld() { Unlock(kAchievements[1]); }
    void CompletedThirdWorld() { Unlock(kAchievements[2]); }
    void CompletedFourthWorld() { Unlock(kAchievements[3]); }
    void CompletedFifthWorld() { Unlock(kAchievements[4]); }
    // The achievement of the last of `worlds` worlds completed (1 to 5; none for 0).
    void CompletedWorlds(int worlds);
    void CompleteLevelWithAllLive() { Unlock(kAchievements[5]); }
    void PurchasePowerUps() { Unlock(kAchievements[6]); }
    void PurchaseOneNavy() { Unlock(kAchievements[7]); }  // "bought one ship"

private:
    void Unlock(const std::string& achievement);
};

}  // namespace game
