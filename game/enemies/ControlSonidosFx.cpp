/*
 * Plays boss sounds through the one AudioSource on its object, with messages picking the sound by
 * name.
 */
#include "game/enemies/ControlSonidosFx.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/services/SoundManager.h"

namespace game {

void ControlSonidosFx::OnCreated() { audiosource = gameObject().GetComponent<engine::AudioSource>(); }

// With a single source, a new clip cuts off the one still playing. With sound off, nothing is
// touched, so a clip already playing continues.
void ControlSonidosFx::Play(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!SoundManager::IsSoundOn() || !audiosource) return;
    audiosource->Stop();
    audiosource->clip = clip;
    audiosource->Play();
}

bool ControlSonidosFx::ReceiveMessage(const std::string& name) {
    if (name == "LanzaAudioWarning")
        LanzaAudioWarning();
    else if (name == "LanzaAudioMontajeIniBoss")
        LanzaAudioMontajeIniBoss();
    else
        return false;
    return true;
}

}  // namespace game
