// The sounds of the menu screens, on the interface channel when the audio
// service is there.
#pragma once

#include "game/services/SoundManager.h"

namespace game {

inline void PlayMenuSound(Clip SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySoundIU(sound->*clip);
}

}  // namespace game
