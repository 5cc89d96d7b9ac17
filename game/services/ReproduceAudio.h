// Plays its object's own audio source once, a short delay after the object
// starts, if sound effects are on at that start.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

// ReproduceAudio: "play audio".
class ReproduceAudio : public engine::Component {
public:
    float delay = 0.2f;

    void OnCreated() override;
    void OnFirstFrame() override;
    void Reproducir();

private:
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace game
