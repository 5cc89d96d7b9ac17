/*
 * Stands in for a sound device by bookkeeping alone. Play adds both a record and a live voice, and
 * Update counts the voice down until it ends. The records are a history that outlasts the voices,
 * while the voice map holds what sounds now, so a clip that runs out leaves the map without a Stop
 * record.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace engine {

VoiceId NullAudioBackend::Play(const PlayRequest& request) {
    const auto action = request.oneShot ? AudioRecord::Action::PlayOneShot : AudioRecord::Action::Play;
    records_.push_back({action, request.source, request.clip->name(), request.volume, request.loop});
    const VoiceId id = next_++;
    // The clip's length is the countdown that Update runs; a looping voice carries it too, but
    // Update leaves it alone.
    voices_[id] = {request.source, request.clip->name(), request.volume, request.loop, request.clip->length()};
    return id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const Voice& v = it->second;
    records_.push_back({AudioRecord::Action::Stop, v.source, v.clip, v.volume, v.loop});
    voices_.erase(it);
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::Update(double seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.loop) v.remaining -= seconds;
        // Erasing hands back the next iterator, so the walk goes on while voices end. A clip of
        // 0.5 s updated twice by 0.25 reaches 0 and ends on the second call.
        it = (!v.loop && v.remaining <= 0) ? voices_.erase(it) : std::next(it);
    }
}

int NullAudioBackend::PlayCount(const std::string& source, const std::string& clip) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const AudioRecord& r) {
        return r.action != AudioRecord::Action::Stop && r.source == source && r.clip == clip;
    }));
}

std::vector<std::string> NullAudioBackend::Playing(const std::string& source) const {
    std::vector<std::string> out;
    for (const auto& [id, v] : voices_)
        if (v.source == source) out.push_back(v.clip);
    return out;
}

float NullAudioBackend::VolumeOf(const std::string& source, const std::string& clip) const {
    float volume = -1;
    // The map runs in ascending id order, so a later match overwrites an earlier one and the
    // newest voice wins.
    for (const auto& [id, v] : voices_)
        if (v.source == source && v.clip == clip) volume = v.volume;
    return volume;
}

}  // namespace engine
