#include "game/services/LeaderBoardManager.h"

#include "engine/core/Core.h"
#include "game/progress/GalaxyManager.h"
#include "game/services/GameServicesClient.h"

namespace game {

void LeaderBoardManager::OnCreated() {
    if (!instance)
        instance = this;
    else if (instance.get() != this)
        engine::Destroy(gameObject());
    gameObject().MarkSurviveSceneLoad();
}

void LeaderBoardManager::ButtonUpdateLeaderBoardScore() {
    if (client && client->IsSignedIn() && GalaxyManager::instance)
        client->SubmitScore(kLeaderboard, GalaxyManager::instance->bestScore);
}

void LeaderBoardManager::Unlock(const std::string& achievement) {
    if (client && !client->IsAchievementUnlocked(achievement)) client->UnlockAchievement(achievement);
}

}  // namespace game
