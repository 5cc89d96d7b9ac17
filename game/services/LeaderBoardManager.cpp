#include "game/services/LeaderBoardManager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "game/progress/GalaxyManager.h"
#include "game/scene/KeepFirstInstance.h"
#include "game/services/GameServicesClient.h"

namespace game {

void LeaderBoardManager::OnCreated() { KeepFirstInstance(instance, *this); }

void LeaderBoardManager::OnFirstFrame() {
    if (client) {
        client->SetInitializeComplete([self = engine::Ref<LeaderBoardManager>(*this)] {
            if (self) self->CloudServicesOnInitializeComplete();
        });
        client->Initialize({.cloudSaving = false, .autoSignIn = true, .autoCloudLoad = false});
    }
    ButtonUpdateLeaderBoardScore();
}

void LeaderBoardManager::CloudServicesOnInitializeComplete() {
    if (client) client->SetInitializeComplete(nullptr);
    engine::log::Warn("Inicialized");
    // Signed in only now: the total of the saved best scores goes up at once,
    // rather than after the next win.
    ButtonUpdateLeaderBoardScore();
}

// The total is counted from the store as well: at start-up the progress store
// has not added the levels up yet (level select does), and would send 0.
void LeaderBoardManager::ButtonUpdateLeaderBoardScore() {
    const GalaxyManager* gm = GalaxyManager::instance.get();
    if (client && client->IsSignedIn() && gm)
        client->SubmitScore(kLeaderboard, std::max(gm->bestScore, gm->StoredBestScoreTotal()));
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
