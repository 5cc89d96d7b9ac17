// AudioSource: plays clips from a scene object. Its own clip plays with Play()
// (looping if asked) and restarts on the next Play(); PlayOneShot() adds
// overlapping sounds beside it. Deactivating or destroying the object stops
// everything the source plays. Volume and mute apply to every sound of the
// source, also to those already playing.
#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;          // in [0, 1]
    bool loop = false;         // read when Play() starts the clip
    bool playOnAwake = false;  // play `clip` each time the object becomes active
    bool mute = false;

    // Starts `clip` from its beginning, ending its previous play. With no clip, or
    // while the object is inactive, nothing plays.
    void Play();
    // Ends the clip and every one-shot of this source.
    void Stop();
    // Plays `oneShot` once at `volume` × `volumeScale`, over whatever plays.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    // Whether the source's own clip sounds (one-shots do not count).
    bool isPlaying() const;

    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override { Stop(); }

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    VoiceId Start(const AudioClipPtr& sound, float scale, bool looping, bool oneShot);
    float Loudness(float scale) const;
    bool VolumeChanged() const;
    void ApplyVolume();

    VoiceId main_ = 0;
    std::vector<OneShot> oneShots_;
    float appliedVolume_ = 1;
    bool appliedMute_ = false;
};

}  // namespace engine
