// AudioBackend: where sources send their sounds. The desktop program mixes them
// on the sound device; headless runs and tests record them instead. Every call
// comes from the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// One sound that plays (a voice). 0 never names one.
using VoiceId = uint64_t;

struct PlayRequest {
    AudioClipPtr clip;   // never empty
    std::string source;  // name of the object whose source plays it, for the record and the log
    float volume = 1;    // in [0, 1]
    bool loop = false;
    bool oneShot = false;  // an overlapping extra sound, not the source's own clip
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts a voice; 0 when it cannot play.
    virtual VoiceId Play(const PlayRequest& request) = 0;
    // Ends a voice at once; a voice that already ended is ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // False once the voice ended by itself or was stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Once per frame, with the frame's real (unscaled) seconds: sound plays on
    // while the game is paused.
    virtual void Update(double seconds) = 0;
    // Silences every voice, playing or to come, without stopping any.
    virtual void SetMuted(bool muted) = 0;
};

// What sources call; reaches the running game's backend.
struct Audio {
    static void Bind(AudioBackend* backend);
    static AudioBackend& Backend();
};

}  // namespace engine
