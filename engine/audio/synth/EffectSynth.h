// EffectSynth: turns an EffectParams into samples (44.1 kHz, mono). The same
// parameters always give the same samples.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/EffectParams.h"

namespace engine {

class EffectSynth {
public:
    static constexpr int kSampleRate = AudioClip::kDefaultSampleRate;

    // The effect as a clip, synthesised when its samples are first needed. Values
    // out of range are reported and brought in at once.
    static AudioClipPtr Synthesize(std::string name, const EffectParams& params);

    // `params` with every value in its range; each one that was not is reported,
    // naming `clip`.
    static EffectParams Checked(const EffectParams& params, const std::string& clip);
    // Renders checked parameters into `out`, resized to the sound's length, at
    // each of `pitches` (Hz) at once; `params.frequency` is not read.
    static void Render(const EffectParams& params, std::span<const float> pitches, std::vector<float>& out);
    // Scales `samples` down, when needed, so that none lies beyond [-1, 1].
    static void LimitPeak(std::vector<float>& samples);
};

}  // namespace engine
