// ControlSonidosFx: the boss's warning and entrance sounds, played from its
// own audio source by animation events ("LanzaAudioWarning",
// "LanzaAudioMontajeIniBoss"), only while sound is switched on.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class ControlSonidosFx : public engine::Component {
public:
    std::shared_ptr<const engine::AudioClip> audioInicioMontaje, audioWarning;

    void OnCreated() override;
    bool ReceiveMessage(const std::string& name) override;
    void LanzaAudioWarning() { Play(audioWarning); }
    void LanzaAudioMontajeIniBoss() { Play(audioInicioMontaje); }

private:
    void Play(const std::shared_ptr<const engine::AudioClip>& clip);

    engine::Ref<engine::AudioSource> audiosource;
};

}  // namespace game
