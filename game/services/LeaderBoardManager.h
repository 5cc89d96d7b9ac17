// LeaderBoardManager: submits the total of the best scores to the leaderboard and
// unlocks the achievements that the run and the hangar report.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class GameServicesClient;

class LeaderBoardManager : public engine::Component {
public:
    static inline engine::Ref<LeaderBoardManager> instance;
    static constexpr const char* kLeaderboard = "GameHighScore";

    GameServicesClient* client = nullptr;  // none: reports go nowhere

    void OnCreated() override;
    void OnFirstFrame() override { ButtonUpdateLeaderBoardScore(); }

    void ButtonUpdateLeaderBoardScore();
    void CompletedFirstWorld() { Unlock("CompletedFirstWorld"); }
    void CompletedSecondWorld() { Unlock("CompletedSecondWorld"); }
    void CompletedThirdWorld() { Unlock("CompletedThirdWorld"); }
    void CompletedFourthWorld() { Unlock("CompletedFourthWorld"); }
    void CompletedFifthWorld() { Unlock("CompletedFifthWorld"); }
    // The achievement of the last of `worlds` worlds completed (1 to 5; none for 0).
    void CompletedWorlds(int worlds);
    void CompleteLevelWithAllLive() { Unlock("CompleteLevelWithAllLive"); }
    void PurchasePowerUps() { Unlock("PurchasePowerUps"); }
    void PurchaseOneNavy() { Unlock("PurchaseOneNavy"); }  // "bought one ship"

private:
    void Unlock(const std::string& achievement);
};

}  // namespace game
