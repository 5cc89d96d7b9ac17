// HighPassFilter: a one-pole high-pass (trapezoidal integration) that thins a
// sound out from below its cutoff.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

class HighPassFilter {
public:
    // `cutoff` over the sample rate, below one half.
    void Set(float relativeCutoff) {
        const float g = std::tan(3.14159265f * std::clamp(relativeCutoff, 1e-4f, 0.49f));
        gain_ = g / (1 + g);
    }

    float Process(float x) {
        const float v = (x - s_) * gain_;
        const float low = v + s_;
        s_ = low + v;
        return x - low;
    }

private:
    float gain_ = 0;
    float s_ = 0;
};

}  // namespace engine
