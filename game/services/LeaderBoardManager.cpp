#include "game/services/LeaderBoardManager.h"

#include <algorithm>
#include <iterator>

#include "game/progress/GalaxyManager.h"
#include "game/scene/KeepFirstInstance.h"
#include "game/services/GameServicesClient.h"

namespace game {

void LeaderBoardManager::OnCreated() { KeepFirstInstance(instance, *this); }

void LeaderBoardManager::ButtonUpdateLeaderBoardScore() {
    if (client && client->IsSignedIn() && GalaxyManager::instance)
        client->SubmitScore(kLeaderboard, GalaxyManager::instance->bestScore);
}

void LeaderBoardManager::CompletedWorlds(int worlds) {
    using Achievement = void (LeaderBoardManager::*)();
    static constexpr Achievement kByWorld[] = {
        &LeaderBoardManager::CompletedFirstWorld, &LeaderBoardManager::CompletedSecondWorld,
        &LeaderBoardManager::CompletedThirdWorld, &LeaderBoardManager::CompletedFourthWorld,
        &LeaderBoardManager::CompletedFifthWorld};
    if (worlds <= 0) return;
    (this->*kByWorld[std::min<std::size_t>(static_cast<std::size_t>(worlds), std::size(kByWorld)) - 1])();
}

void LeaderBoardManager::Unlock(const std::string& achievement) {
    if (client && !client->IsAchievementUnlocked(achievement)) client->UnlockAchievement(achievement);
}

}  // namespace game
