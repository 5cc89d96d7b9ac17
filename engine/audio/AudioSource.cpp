/*
 * Plays a source's own clip as the voice main_ and its overlapping sounds as oneShots_, each with
 * its own scale. Both kinds begin in Start, which returns 0 when nothing plays. OnFrame drops the
 * voices that have ended and sends a changed volume or mute to the rest, which it detects by
 * comparing the public fields with the values last applied.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

float AudioSource::Loudness(float scale) const {
    const float v = volume * scale;
    // A NaN would pass through clamp, so values that are not finite become silence first. Volume
    // 0.8 at scale 2 gives 1.6, which is clamped to 1.
    return mute || !std::isfinite(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

VoiceId AudioSource::Start(const AudioClipPtr& sound, float scale, bool looping, bool oneShot) {
    const std::string& who = gameObject().name();
    if (!sound) {
        log::Debug("audio: no clip to play on '{}'", who);
        return 0;
    }
    if (!isActiveAndEnabled()) {
        log::Warn("audio: '{}' not played: the source on '{}' is inactive", sound->name(), who);
        return 0;
    }
    log::Debug("audio: '{}' on '{}'", sound->name(), who);
    // Voices already playing take a changed volume now, so they match the new one at once rather
    // than at the next OnFrame.
    if (VolumeChanged()) ApplyVolume();
    return Audio::Backend().Play({sound, who, Loudness(scale), looping, oneShot});
}

void AudioSource::Play() {
    // main_ becomes 0 before Start runs, so an ApplyVolume in there does not address the stopped
    // voice.
    if (main_) Audio::Backend().Stop(std::exchange(main_, 0));
    main_ = Start(clip, 1, loop, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (const VoiceId v = Start(oneShot, volumeScale, false, true)) oneShots_.push_back({v, volumeScale});
}

void AudioSource::Stop() {
    // An idle source returns before asking for the backend, so it can be deactivated even when
    // none is bound.
    if (!main_ && oneShots_.empty()) return;
    AudioBackend& backend = Audio::Backend();
    if (main_) backend.Stop(std::exchange(main_, 0));
    for (const OneShot& s : oneShots_) backend.Stop(s.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const { return main_ && Audio::Backend().IsPlaying(main_); }

void AudioSource::OnActivated() {
    if (playOnAwake) Play();
}

void AudioSource::OnFrame() {
    if (!main_ && oneShots_.empty()) return;
    AudioBackend& backend = Audio::Backend();
    if (main_ && !backend.IsPlaying(main_)) main_ = 0;
    std::erase_if(oneShots_, [&](const OneShot& s) { return !backend.IsPlaying(s.voice); });
    if (VolumeChanged()) ApplyVolume();
}

bool AudioSource::VolumeChanged() const { return volume != appliedVolume_ || mute != appliedMute_; }

void AudioSource::ApplyVolume() {
    AudioBackend& backend = Audio::Backend();
    appliedVolume_ = volume;
    appliedMute_ = mute;
    if (main_) backend.SetVolume(main_, Loudness(1));
    for (const OneShot& s : oneShots_) backend.SetVolume(s.voice, Loudness(s.scale));
}

}  // namespace engine
