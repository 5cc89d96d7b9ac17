/*
 * Advances game time once a frame and pays it out in fixed physics steps. BeginFrame adds the
 * scaled frame time to an accumulator; NextPhysicsStep is then called until it returns false, and
 * what is left carries over.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Core.h"

namespace engine {

namespace {
// Sums of 1/60 drift below an exact step; a step this close counts as due.
constexpr double kStepSlack = 1e-9;
}  // namespace

void Clock::BeginFrame(double unscaledSeconds) {
    // A stall of 0.5 s counts as 0.1 s; at time scale 0.5 that adds 0.05 s, enough for two steps
    // with 0.01 s left over.
    unscaledDelta_ = std::clamp(unscaledSeconds, 0.0, kMaxFrameTime);
    unscaledTime_ += unscaledDelta_;
    delta_ = unscaledDelta_ * timeScale_;
    time_ += delta_;
    accumulator_ += delta_;
    ++frame_;
}

bool Clock::NextPhysicsStep() {
    if (accumulator_ + kStepSlack < kFixedStep) {
        inStep_ = false;
        return false;
    }
    // May leave the accumulator just below zero after a step granted by the slack; the next frame
    // makes up for it.
    accumulator_ -= kFixedStep;
    fixedTime_ += kFixedStep;
    inStep_ = true;
    return true;
}

void Clock::Restore(const State& s) {
    time_ = s.time;
    delta_ = s.delta;
    unscaledDelta_ = s.unscaledDelta;
    unscaledTime_ = s.unscaledTime;
    fixedTime_ = s.fixedTime;
    accumulator_ = s.accumulator;
    SetTimeScale(s.timeScale);
    frame_ = s.frame;
}

float Time::time() { return static_cast<float>(Core::Get().clock().time()); }
float Time::deltaTime() { return static_cast<float>(Core::Get().clock().deltaTime()); }
float Time::unscaledDeltaTime() { return static_cast<float>(Core::Get().clock().unscaledDeltaTime()); }
float Time::timeScale() { return Core::Get().clock().timeScale(); }
void Time::SetTimeScale(float scale) { Core::Get().clock().SetTimeScale(scale); }
uint64_t Time::frameCount() { return Core::Get().clock().frameCount(); }

}  // namespace engine
