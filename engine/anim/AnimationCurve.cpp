#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, Interpolation mode) : keys_(std::move(keys)), mode_(mode) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // The first key later than `time`; the one before it is the key in force.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(next - 1);
    if (mode_ == Interpolation::Constant) return a.value;
    const Keyframe& b = *next;
    const float f = (time - a.time) / (b.time - a.time);  // b is strictly later than a
    return a.value + (b.value - a.value) * f;
}

}  // namespace engine
