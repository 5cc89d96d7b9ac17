#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {
    if (channels_ != 1 && channels_ != 2) {
        log::Error("audio: clip '{}' has {} channels; reading it as mono", name_, channels_);
        channels_ = 1;
    }
    if (sampleRate_ < 8000 || sampleRate_ > 192000) {
        log::Error("audio: clip '{}' has a sample rate of {} Hz; reading it as {} Hz", name_, sampleRate_,
                   kDefaultSampleRate);
        sampleRate_ = kDefaultSampleRate;
    }
    // A half frame at the end cannot be played.
    samples_.resize(frames() * static_cast<std::size_t>(channels_));
}

}  // namespace engine
