/*
 * Keeps a sound given either as finished samples or as a function run on first request. Both
 * constructors check the format first, and samples_ ends up exactly frames_ times channels_ long
 * either way.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)), made_(true) {
    // Has to precede the division, which a channel count of 0 would break. Five stereo samples
    // then give 2 frames, and the fifth is dropped.
    CheckFormat();
    // A half frame at the end cannot be played.
    frames_ = samples_.size() / static_cast<std::size_t>(channels_);
    samples_.resize(frames_ * static_cast<std::size_t>(channels_));
}

AudioClip::AudioClip(std::string name, std::size_t frames, Synth synth, int channels, int sampleRate)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), frames_(frames), synth_(std::move(synth)) {
    CheckFormat();
}

void AudioClip::CheckFormat() {
    if (channels_ != 1 && channels_ != 2) {
        log::Error("audio: clip '{}' has {} channels; reading it as mono", name_, channels_);
        channels_ = 1;
    }
    if (sampleRate_ < 8000 || sampleRate_ > 192000) {
        log::Error("audio: clip '{}' has a sample rate of {} Hz; reading it as {} Hz", name_, sampleRate_,
                   kDefaultSampleRate);
        sampleRate_ = kDefaultSampleRate;
    }
}

const std::vector<float>& AudioClip::samples() const {
    if (!made()) {
        std::call_once(makeOnce_, [this] {
            if (synth_) samples_ = synth_();
            // With an empty synth_ this makes the whole clip silence of the announced length.
            samples_.resize(frames_ * static_cast<std::size_t>(channels_), 0.0f);
            synth_ = nullptr;
            // The release pairs with the acquire in made(): a thread that reads true also sees the
            // finished samples_ and can skip call_once.
            made_.store(true, std::memory_order_release);
        });
    }
    return samples_;
}

}  // namespace engine
