// NullAudioBackend: no sound device. It keeps time for each voice, so a clip
// ends after its length as it would when heard, and records every play and stop
// with the source's and the clip's names for tests to read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioRecord {
    enum class Action { Play, PlayOneShot, Stop };
    Action action;
    std::string source;
    std::string clip;
    float volume = 1;  // at the time of the action
    bool loop = false;

    bool operator==(const AudioRecord&) const = default;
};

class NullAudioBackend : public AudioBackend {
public:
    VoiceId Play(const PlayRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override { return voices_.count(voice) != 0; }
    void Update(double seconds) override;
    void SetMuted(bool muted) override { muted_ = muted; }
    bool muted() const { return muted_; }

    const std::vector<AudioRecord>& records() const { return records_; }
    void ClearRecords() { records_.clear(); }
    // Plays and one-shots of `clip` on `source` so far.
    int PlayCount(const std::string& source, const std::string& clip) const;
    // Names of the clips that sound now on `source`, oldest first.
    std::vector<std::string> Playing(const std::string& source) const;
    // Volume of the newest voice of `clip` on `source`; -1 when none sounds.
    float VolumeOf(const std::string& source, const std::string& clip) const;

private:
    struct Voice {
        std::string source;
        std::string clip;
        float volume;
        bool loop;
        double remaining;  // seconds
    };
    std::map<VoiceId, Voice> voices_;  // ordered: ids grow with time
    std::vector<AudioRecord> records_;
    VoiceId next_ = 1;
    bool muted_ = false;
};

}  // namespace engine
