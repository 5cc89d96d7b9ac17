/*
 * Keeps the online services' flag as the text "true" or "false" in the preference store, and
 * passes leaderboard requests to the client.
 */
#include "game/services/Services.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "game/scene/KeepFirstInstance.h"
#include "game/services/GameServicesClient.h"
#include "game/services/LeaderBoardManager.h"

namespace game {

void Services::OnCreated() { KeepFirstInstance(instance, *this); }

bool Services::ServicesAreEnable() { return engine::Prefs::GetString(kEnabledKey, "false") == "true"; }

void Services::SetServicesAreEnable(bool on) { engine::Prefs::SetString(kEnabledKey, on ? "true" : "false"); }

bool Services::ShowLeaderboard() {
    // The stored flag is not consulted here; only a client that was set decides whether the
    // request goes on.
    if (!client) {
        engine::log::Error("Services are not enabled");
        return false;
    }
    return client->ShowLeaderboardUI(LeaderBoardManager::kLeaderboard);
}

}  // namespace game
