// AnimationCurve: one animated value over clip time, as keyframes. Between keys
// the value is interpolated linearly, or held (for on/off values); before the
// first key and after the last it holds that key's value.
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
    float time;
    float value;
};

class AnimationCurve {
public:
    enum class Interpolation { Linear, Constant };

    AnimationCurve() = default;
    // Keys may come in any order; two keys at the same time keep the given order,
    // which makes a jump at that time.
    AnimationCurve(std::vector<Keyframe> keys, Interpolation mode);

    float Evaluate(float time) const;
    bool empty() const { return keys_.empty(); }
    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
    Interpolation mode_ = Interpolation::Linear;
};

}  // namespace engine
