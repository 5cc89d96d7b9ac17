#include "game/services/LeaderBoardManager.h"

#include "game/progress/GalaxyManager.h"
#include "game/scene/KeepFirstInstance.h"
#include "game/services/GameServicesClient.h"

namespace game {

void LeaderBoardManager::OnCreated() { KeepFirstInstance(instance, *this); }

void LeaderBoardManager::ButtonUpdateLeaderBoardScore() {
    if (client && client->IsSignedIn() && GalaxyManager::instance)
        client->SubmitScore(kLeaderboard, GalaxyManager::instance->bestScore);
}

void LeaderBoardManager::Unlock(const std::string& achievement) {
    if (client && !client->IsAchievementUnlocked(achievement)) client->UnlockAchievement(achievement);
}

}  // namespace game
