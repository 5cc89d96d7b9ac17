// Oscillator: one wave, one sample at a time, with the step edges of the square
// and saw waves smoothed (polynomial band-limited steps) so that high notes do
// not alias into hiss. The wave is a template argument: the synthesiser's inner
// loop is made once per wave, with no choice left inside it.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/audio/synth/EffectParams.h"
#include "engine/core/Random.h"

namespace engine {

class Oscillator {
public:
    explicit Oscillator(uint64_t seed) : noise_(seed) {}

    // The next sample in [-1, 1]; `step` is the frequency over the sample rate
    // (below one half), `duty` the square wave's high share.
    template <Wave W>
    float Next(float step, float duty) {
        float v;
        if constexpr (W == Wave::Square) {
            float fall = phase_ - duty;
            if (fall < 0) fall += 1;
            v = (phase_ < duty ? 1.0f : -1.0f) + StepCorrection(phase_, step) - StepCorrection(fall, step);
            // Centred on zero, as a narrow pulse would otherwise carry a constant
            // offset that thumps where notes start and stop; scaled back into [-1, 1].
            const float offset = 2 * duty - 1;
            v = (v - offset) / (1 + std::fabs(offset));
        } else if constexpr (W == Wave::Saw) {
            v = 2 * phase_ - 1 - StepCorrection(phase_, step);
        } else if constexpr (W == Wave::Sine) {
            v = SineOfPhase(phase_);
        } else if constexpr (W == Wave::Triangle) {
            v = phase_ < 0.25f ? 4 * phase_ : phase_ < 0.75f ? 2 - 4 * phase_ : 4 * phase_ - 4;
        } else {
            v = Noise(step);
        }
        phase_ += step;
        if (phase_ >= 1) phase_ -= 1;
        return v;
    }

private:
    // The noise wave takes this many fresh values per period, so that its pitch
    // still reads: low notes rumble, high ones hiss.
    static constexpr float kNoiseValuesPerPeriod = 32;

    // Correction of a unit step at phase 0 for a wave sampled every `dt` of phase.
    static float StepCorrection(float t, float dt) {
        if (t < dt) {
            const float x = t / dt;
            return x + x - x * x - 1;
        }
        if (t > 1 - dt) {
            const float x = (t - 1) / dt;
            return x * x + x + x + 1;
        }
        return 0;
    }

    // sin(2π·phase) to about 1e-4, cheaper than the library's.
    static float SineOfPhase(float phase) {
        float x = 0.5f - phase;  // sin(2π·phase) = sin(2π·x), x in (-0.5, 0.5]
        if (x > 0.25f) x = 0.5f - x;
        if (x < -0.25f) x = -0.5f - x;
        const float y = 6.2831853f * x;
        const float y2 = y * y;
        return y * (1 - y2 / 6 * (1 - y2 / 20 * (1 - y2 / 42)));
    }

    float Noise(float step) {
        noiseClock_ += step * kNoiseValuesPerPeriod;
        if (noiseClock_ >= 1) NextNoiseValue();
        return noiseValue_;
    }
    void NextNoiseValue();

    float phase_ = 0;
    Rng noise_;
    float noiseClock_ = 0;
    float noiseValue_ = 0;
};

}  // namespace engine
