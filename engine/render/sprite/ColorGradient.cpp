/*
 * Keeps colour keys sorted by time, so that Evaluate can walk to the first key at or after t and
 * blend from the one before.
 */
#include "engine/render/sprite/ColorGradient.h"

#include <algorithm>

namespace engine {

ColorGradient::ColorGradient(Color from, Color to) : keys_{{0, from}, {1, to}} {}

ColorGradient::ColorGradient(std::initializer_list<ColorKey> keys) : ColorGradient(std::vector<ColorKey>(keys)) {}

ColorGradient::ColorGradient(std::vector<ColorKey> keys) : keys_(std::move(keys)) {
    for (ColorKey& k : keys_) k.time = mathf::Clamp01(k.time);
    // Stable, so keys sharing a time keep their given order and form a hard step: the first colour
    // holds up to that time, the last starts after it.
    std::stable_sort(keys_.begin(), keys_.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float t) const {
    if (keys_.empty()) return Color::White();
    if (t <= keys_.front().time) return keys_.front().color;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const ColorKey& a = keys_[i - 1];
        const ColorKey& b = keys_[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            // Between keys at 0.2 and 0.6, t = 0.3 blends a quarter of the way.
            return span > 0 ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
        }
    }
    return keys_.back().color;
}

}  // namespace engine
