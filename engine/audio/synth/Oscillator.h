// Oscillator: one wave, one sample at a time, with the step edges of the square
// and saw waves smoothed (polynomial band-limited steps) so that high notes do
// not alias into hiss.
#pragma once

#include <cstdint>

#include "engine/audio/synth/EffectParams.h"
#include "engine/core/Random.h"

namespace engine {

class Oscillator {
public:
    Oscillator(Wave wave, uint64_t seed) : wave_(wave), noise_(seed) {}

    // The next sample in [-1, 1]; `step` is the frequency over the sample rate
    // (below one half), `duty` the square wave's high share.
    float Next(float step, float duty);

private:
    float Noise(float step);

    Wave wave_;
    float phase_ = 0;
    Rng noise_;
    float noiseClock_ = 0;
    float noiseValue_ = 0;
};

}  // namespace engine
