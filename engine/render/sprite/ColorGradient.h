// ColorGradient: colours (with alpha) at positions 0..1, blended linearly in
// between; before the first key and after the last their colours hold.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ColorKey {
    float time;  // 0..1
    Color color;
};

class ColorGradient {
public:
    ColorGradient() = default;  // white throughout
    ColorGradient(Color from, Color to);
    ColorGradient(std::initializer_list<ColorKey> keys);
    explicit ColorGradient(std::vector<ColorKey> keys);

    Color Evaluate(float t) const;
    const std::vector<ColorKey>& keys() const { return keys_; }

private:
    std::vector<ColorKey> keys_;
};

}  // namespace engine
