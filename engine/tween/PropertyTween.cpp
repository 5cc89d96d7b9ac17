/*
 * Drives one float of an object along a tweeny curve. Advance begins the tween on its first call
 * if nobody has, so the start value is read then and not at construction. Elapsed time is kept
 * here and turned into a progress from 0 to 1; tweeny only maps that progress to a value, which
 * Write hands to the target.
 */
#include "engine/tween/PropertyTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::detail {

namespace {
// tweeny counts a segment's duration in 16-bit steps; the curve is sampled by
// progress, so this is its resolution.
constexpr uint16_t kCurveSteps = 65535;
// Frame times and durations are floats, and their sums drift below exact
// values: this close counts as done.
constexpr double kSlack = 1e-5;

// `via` shapes the segment added last, so the curve needs its `to` and `during` first. An Ease
// without a case here keeps tweeny's own easing.
void SetEase(tweeny::tween<float>& curve, Ease ease) {
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            curve.via(E::linear);
            return;
        case Ease::InQuad:
            curve.via(E::quadraticIn);
            return;
        case Ease::OutQuad:
            curve.via(E::quadraticOut);
            return;
        case Ease::InOutQuad:
            curve.via(E::quadraticInOut);
            return;
        case Ease::InCubic:
            curve.via(E::cubicIn);
            return;
        case Ease::OutCubic:
            curve.via(E::cubicOut);
            return;
        case Ease::InOutCubic:
            curve.via(E::cubicInOut);
            return;
        case Ease::InSine:
            curve.via(E::sinusoidalIn);
            return;
        case Ease::OutSine:
            curve.via(E::sinusoidalOut);
            return;
        case Ease::InOutSine:
            curve.via(E::sinusoidalInOut);
            return;
        case Ease::OutBack:
            curve.via(E::backOut);
            return;
        case Ease::OutBounce:
            curve.via(E::bounceOut);
            return;
    }
}
}  // namespace

PropertyTween::PropertyTween(TweenTarget target, float to, float duration, Ease ease, bool snap)
    : target_(std::move(target)), to_(to), duration_(duration), ease_(ease), snap_(snap) {
    // Written as a negation so that NaN, which fails every comparison, is caught along with
    // negative values.
    if (!(duration >= 0) || !std::isfinite(duration)) {
        log::Warn("tween: duration {} is not a duration; the tween ends at once", duration);
        duration_ = 0;
    }
}

void PropertyTween::Begin() {
    begun_ = true;
    elapsed_ = 0;
    if (!target_.owner) return;
    curve_ = tweeny::from(target_.get()).to(to_).during(kCurveSteps);
    SetEase(curve_, ease_);
}

TweenNode::Status PropertyTween::Advance(double seconds, double& leftover) {
    if (!target_.owner) return Status::Ended;
    if (!begun_) Begin();
    elapsed_ += seconds;
    // Time past the end is handed back: with a duration of 0.5 and 0.55 elapsed, `leftover` is
    // 0.05. A zero duration always lands here, so the division below never sees it.
    if (elapsed_ + kSlack >= duration_) {
        Write(to_);
        leftover = std::max(0.0, elapsed_ - duration_);
        return Status::Done;
    }
    // The float cast selects tweeny's seek by progress; an integer would be taken as a step count.
    Write(curve_.seek(static_cast<float>(elapsed_ / duration_)));
    return Status::Running;
}

void PropertyTween::Write(float value) const { target_.set(snap_ ? std::round(value) : value); }

}  // namespace engine::detail
