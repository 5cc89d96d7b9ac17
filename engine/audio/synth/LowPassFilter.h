// LowPassFilter: a resonant two-pole low-pass (state-variable form, trapezoidal
// integration), stable at every cutoff, so sweeps may go anywhere.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

class LowPassFilter {
public:
    // `cutoff` over the sample rate below one half; `resonance` 0 to 1.
    void Set(float relativeCutoff, float resonance) {
        const float g = std::tan(3.14159265f * std::clamp(relativeCutoff, 1e-4f, 0.49f));
        k_ = 2 - 2 * std::clamp(resonance, 0.0f, 0.95f);
        a1_ = 1 / (1 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    float Process(float x) {
        const float v3 = x - s2_;
        const float v1 = a1_ * s1_ + a2_ * v3;
        const float v2 = s2_ + a2_ * s1_ + a3_ * v3;
        s1_ = 2 * v1 - s1_;
        s2_ = 2 * v2 - s2_;
        return v2;
    }

private:
    float k_ = 2, a1_ = 1, a2_ = 0, a3_ = 0;
    float s1_ = 0, s2_ = 0;
};

}  // namespace engine
