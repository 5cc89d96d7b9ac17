// AudioClip: a named, immutable piece of sound. Sources share clips, so they are
// handed around as shared pointers to const.
//
// A clip can be given the way to make its samples instead of the samples: it is
// then synthesised the first time they are asked for, once, on whichever thread
// asks first (others wait for it). Its length is known from the start, so a
// headless run, which only needs lengths, synthesises nothing.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;
    // Gives frames x channels samples; any other count is cut or padded with silence.
    using Synth = std::function<std::vector<float>()>;

    // `samples` are interleaved frames, each value in [-1, 1]. A bad rate or
    // channel count is reported and replaced by 44.1 kHz mono.
    AudioClip(std::string name, std::vector<float> samples, int channels = 1, int sampleRate = kDefaultSampleRate);
    AudioClip(std::string name, std::size_t frames, Synth synth, int channels = 1, int sampleRate = kDefaultSampleRate);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const;
    bool made() const { return made_.load(std::memory_order_acquire); }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t frames() const { return frames_; }
    // Seconds.
    float length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }

private:
    void CheckFormat();

    std::string name_;
    int channels_;
    int sampleRate_;
    std::size_t frames_ = 0;
    mutable Synth synth_;
    mutable std::vector<float> samples_;
    mutable std::once_flag makeOnce_;
    mutable std::atomic<bool> made_{false};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
