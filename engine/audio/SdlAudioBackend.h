// SdlAudioBackend: voices mixed by SDL_mixer on the sound device, each voice on
// a mixer channel of its own. Channels are added as overlapping sounds pile up.
// Clips are converted to the device's format once, on their first play. One
// instance at a time: the mixer is process-wide.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    // The mixer on the default sound device; when none opens, says so in one log
    // line and returns the null backend instead.
    static std::unique_ptr<AudioBackend> OpenOrNull();
    // The mixer on the default sound device, or nullptr with the reason in `error`.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);

    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId Play(const PlayRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void Update(double /*seconds*/) override {}
    void SetMuted(bool muted) override;

    int mixerChannels() const { return static_cast<int>(voices_.size()); }

private:
    struct Converted {
        AudioClipPtr clip;  // kept alive: the chunk's data is made from it
        std::vector<uint8_t> data;
        Mix_Chunk* chunk = nullptr;
    };

    SdlAudioBackend(int rate, uint16_t format, int channels);
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    int FreeChannel();
    // The channel a voice plays on, or -1 once the channel has moved on to another.
    int ChannelOf(VoiceId voice) const;

    int rate_;
    uint16_t format_;
    int channels_;
    std::map<const AudioClip*, Converted> converted_;
    std::vector<VoiceId> voices_;  // the voice each mixer channel last played
    uint64_t generation_ = 0;
};

}  // namespace engine
