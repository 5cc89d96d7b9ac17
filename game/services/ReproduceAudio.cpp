/*
 * Fetches the audio source on creation, then on the first frame schedules its one play.
 */
#include "game/services/ReproduceAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/services/SoundManager.h"

namespace game {

void ReproduceAudio::OnCreated() { audioSource = gameObject().GetComponent<engine::AudioSource>(); }

void ReproduceAudio::OnFirstFrame() {
    // The switch is read only here, not again when the delay ends.
    if (SoundManager::IsSoundOn()) Invoke(&ReproduceAudio::Reproducir, delay);
}

void ReproduceAudio::Reproducir() {
    if (audioSource) audioSource->Play();
}

}  // namespace game
