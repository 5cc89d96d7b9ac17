/*
 * Builds a clip's tracks and time-sorted events, and answers what an animator asks during
 * playback: the clip time to show, the progress made and the events a step has passed. The time
 * queries take unwrapped seconds since the state began, because the pass of a looping clip is
 * worked out from them. The constructor settles length and loop first; event clamping, wrapping
 * and the divisions by the length all rely on its result.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
AnimationCurve::Interpolation InterpolationOf(AnimatedProperty p) {
    return p == AnimatedProperty::Active ? AnimationCurve::Interpolation::Constant
                                         : AnimationCurve::Interpolation::Linear;
}
}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    // Written as a negation so that NaN fails it too. It has to come before the loop check: a
    // length reset to 0 here must also lose its loop, or EventsPassed would divide by zero.
    if (!(length_ >= 0) || !std::isfinite(length_)) {
        log::Warn("animation clip '{}': length {} is not a duration; using 0", name_, length);
        length_ = 0;
    }
    if (loop_ && length_ == 0) {
        log::Warn("animation clip '{}': a clip of length 0 cannot loop; it plays once", name_);
        loop_ = false;
    }
}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
    if (keys.empty()) {
        log::Warn("animation clip '{}': a track of '{}' has no keys; ignored", name_, path);
        return *this;
    }
    tracks_.push_back({std::move(path), property, AnimationCurve(std::move(keys), InterpolationOf(property))});
    return *this;
}

AnimationClip& AnimationClip::AddColorCurve(const std::string& path, const std::vector<ColorKeyframe>& keys) {
    auto channel = [&](AnimatedProperty p, float Color::*field) {
        std::vector<Keyframe> k;
        k.reserve(keys.size());
        for (const ColorKeyframe& c : keys) k.push_back({c.time, c.value.*field});
        AddCurve(path, p, std::move(k));
    };
    channel(AnimatedProperty::ColorR, &Color::r);
    channel(AnimatedProperty::ColorG, &Color::g);
    channel(AnimatedProperty::ColorB, &Color::b);
    channel(AnimatedProperty::Alpha, &Color::a);
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName) {
    if (!(time >= 0 && time <= length_)) {
        // std::clamp would hand NaN back, and a NaN time would break the ordering that upper_bound
        // needs.
        const float clamped = std::isnan(time) ? 0 : std::clamp(time, 0.0f, length_);
        log::Warn("animation clip '{}': event '{}' at {} s lies outside the clip (0 to {} s); moved to {} s", name_,
                  functionName, time, length_, clamped);
        time = clamped;
    }
    // The first event strictly later than the new one, so events at equal times stay in the order
    // added.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, {time, std::move(functionName)});
    return *this;
}

float AnimationClip::ClipTime(double stateTime) const {
    if (length_ == 0) return 0;
    if (loop_) return static_cast<float>(std::fmod(stateTime, static_cast<double>(length_)));
    return static_cast<float>(std::min(stateTime, static_cast<double>(length_)));
}

double AnimationClip::NormalizedTime(double stateTime) const { return length_ == 0 ? 1.0 : stateTime / length_; }

void AnimationClip::EventsPassed(double from, double to, bool includeFrom,
                                 std::vector<const AnimationEvent*>& out) const {
    // A step backwards, as a negative speed gives, passes no events.
    if (events_.empty() || to < from) return;
    // Both ends shift alike, so neighbouring steps still meet without a gap or an overlap. An
    // event at 0.5 fires in a step ending at 0.499995, and the next step, starting there, does not
    // repeat it.
    from += kTimeSlack;
    to += kTimeSlack;
    auto passed = [&](double t) { return (includeFrom || t > from) && t <= to; };
    if (!loop_) {
        for (const AnimationEvent& e : events_)
            if (passed(e.time)) out.push_back(&e);
        return;
    }
    const double len = length_;
    const double lastPass = std::floor(to / len);
    // Visits each pass the step touches. With length 2, an event at 0.5 and a step from 1.8 to
    // 4.6, passes 0 to 2 give 0.5, 2.5 and 4.5; the last two are reported.
    for (double pass = std::floor(from / len); pass <= lastPass; ++pass)
        for (const AnimationEvent& e : events_)
            if (passed(pass * len + e.time)) out.push_back(&e);
}

}  // namespace engine
