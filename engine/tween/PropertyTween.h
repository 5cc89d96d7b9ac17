// PropertyTween: one float property of one object eased from its value at the
// start to a target value over a duration, on tweeny.
#pragma once

#include <cstdint>  // tweeny uses the fixed-width integers without including them
#include <functional>

#include <tweeny/tweeny.h>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"

namespace engine::detail {

// How a tween reaches its value. `get` and `set` are called only while `owner`
// lives; once it is gone the tween ends silently.
struct TweenTarget {
    Ref<Object> owner;
    std::function<float()> get;
    std::function<void(float)> set;
};

class PropertyTween : public TweenNode {
public:
    // `snap` rounds every value written to a whole number.
    PropertyTween(TweenTarget target, float to, float duration, Ease ease, bool snap);

    void Begin() override;
    Status Advance(double seconds, double& leftover) override;

private:
    void Write(float value) const;

    TweenTarget target_;
    float to_;
    double duration_;
    Ease ease_;
    bool snap_;
    bool begun_ = false;
    double elapsed_ = 0;
    tweeny::tween<float> curve_;
};

}  // namespace engine::detail
