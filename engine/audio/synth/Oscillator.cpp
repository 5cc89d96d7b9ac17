#include "engine/audio/synth/Oscillator.h"

#include <cmath>

namespace engine {

namespace {

// The noise wave takes this many fresh values per period, so that its pitch
// still reads: low notes rumble, high ones hiss.
constexpr float kNoiseValuesPerPeriod = 32;

// Correction of a unit step at phase 0 for a wave sampled every `dt` of phase.
float StepCorrection(float t, float dt) {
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
float SineOfPhase(float phase) {
    float x = 0.5f - phase;  // sin(2π·phase) = sin(2π·x), x in (-0.5, 0.5]
    if (x > 0.25f) x = 0.5f - x;
    if (x < -0.25f) x = -0.5f - x;
    const float y = 6.2831853f * x;
    const float y2 = y * y;
    return y * (1 - y2 / 6 * (1 - y2 / 20 * (1 - y2 / 42)));
}

float TriangleOfPhase(float phase) {
    if (phase < 0.25f) return 4 * phase;
    if (phase < 0.75f) return 2 - 4 * phase;
    return 4 * phase - 4;
}

}  // namespace

float Oscillator::Noise(float step) {
    noiseClock_ += step * kNoiseValuesPerPeriod;
    if (noiseClock_ >= 1) {
        noiseClock_ -= std::floor(noiseClock_);
        noiseValue_ = noise_.Range(-1.0f, 1.0f);
    }
    return noiseValue_;
}

float Oscillator::Next(float step, float duty) {
    float v = 0;
    switch (wave_) {
        case Wave::Square: {
            float fall = phase_ - duty;
            if (fall < 0) fall += 1;
            v = (phase_ < duty ? 1.0f : -1.0f) + StepCorrection(phase_, step) - StepCorrection(fall, step);
            break;
        }
        case Wave::Saw: v = 2 * phase_ - 1 - StepCorrection(phase_, step); break;
        case Wave::Sine: v = SineOfPhase(phase_); break;
        case Wave::Triangle: v = TriangleOfPhase(phase_); break;
        case Wave::Noise: v = Noise(step); break;
    }
    phase_ += step;
    if (phase_ >= 1) phase_ -= 1;
    return v;
}

}  // namespace engine
