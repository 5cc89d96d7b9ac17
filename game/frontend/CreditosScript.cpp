/*
 * Starts the credits music, if there is a sound manager, and then the playback.
 */
#include "game/frontend/CreditosScript.h"

#include "game/services/SoundManager.h"

namespace game {

void CreditosScript::OnFirstFrame() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->StartMusicCredits();
    Play();
}

}  // namespace game
