// AudioClip: a named, immutable piece of sound. Sources share clips, so they are
// handed around as shared pointers to const.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    // `samples` are interleaved frames, each value in [-1, 1]. A bad rate or
    // channel count is reported and replaced by 44.1 kHz mono.
    AudioClip(std::string name, std::vector<float> samples, int channels = 1, int sampleRate = kDefaultSampleRate);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }

private:
    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
