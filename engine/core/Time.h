// Game time: the frame time scaled by the global time scale, accumulated; and the
// fixed physics step of 0.02 s of game time, run as often as game time requires.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    static constexpr double kFixedStep = 0.02;
    // Frames longer than this (a stall, a debugger) count as this long, so the
    // game slows down instead of jumping.
    static constexpr double kMaxFrameTime = 0.1;

    void BeginFrame(double unscaledSeconds);
    // True while another physics step is due this frame; advances the step clock.
    bool NextPhysicsStep();
    void EndPhysicsSteps() { inStep_ = false; }

    double time() const { return inStep_ ? fixedTime_ : time_; }
    double deltaTime() const { return inStep_ ? kFixedStep : delta_; }
    double unscaledDeltaTime() const { return unscaledDelta_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    uint64_t frameCount() const { return frame_; }
    bool inPhysicsStep() const { return inStep_; }

    // Everything the clock holds between frames: a replay starts from the clock
    // its recording started from, so that every deadline falls alike.
    struct State {
        double time = 0, delta = 0, unscaledDelta = 0, unscaledTime = 0, fixedTime = 0, accumulator = 0;
        float timeScale = 1;
        uint64_t frame = 0;
        bool operator==(const State&) const = default;
    };
    State state() const {
        return {time_, delta_, unscaledDelta_, unscaledTime_, fixedTime_, accumulator_, timeScale_, frame_};
    }
    void Restore(const State& s);

private:
    double time_ = 0, delta_ = 0, unscaledDelta_ = 0, unscaledTime_ = 0;
    double fixedTime_ = 0, accumulator_ = 0;
    float timeScale_ = 1;
    uint64_t frame_ = 0;
    bool inStep_ = false;
};

// What components read. Float, like the authored values they compare against.
struct Time {
    static float time();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return static_cast<float>(Clock::kFixedStep); }
    static float timeScale();
    static void SetTimeScale(float scale);
    static uint64_t frameCount();
};

}  // namespace engine
