// Routines: timed sequences written as C++20 coroutines.
//
//   Routine Blink() {
//       co_await Wait(0.1f);     // seconds of game time (stops while time scale is 0)
//       co_await NextFrame();
//       co_await EndOfFrame();   // after this frame was drawn
//       co_await WaitUntil([&] { return cleared; });  // checked once a frame
//   }
//   StartRoutine(Blink());
//
// A routine belongs to the component that started it and ends when that
// component's object is deactivated or destroyed. A member-function routine also
// ends, without resuming, once the object it is a member of is destroyed or
// begins a new life (a pooled copy handed out again), so its implicit `this`
// never dangles and never reaches the next life. Any other object a routine uses across a wait
// must be held as a Ref and checked after the wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class AsyncOperation;

enum class WaitKind : uint8_t { None, Seconds, NextFrame, EndOfFrame, AsyncLoad, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;         // Seconds: game time to resume at
    uint64_t afterFrame = 0;  // NextFrame: resume in a later frame than this
    std::shared_ptr<AsyncOperation> load;
    std::function<bool()> condition;  // Until
};

class Routine {
public:
    struct promise_type {
        promise_type() = default;
        // For a member coroutine the first argument is the object itself: keep a
        // token to it, so the routine is never resumed after that object is gone.
        template <class Self, class... Args>
        explicit promise_type(Self& self, Args&...) {
            // (GCC may deduce Self as a reference type here.)
            if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Self>>) {
                self_ = static_cast<Object&>(self).AcquireToken();
                selfLife_ = self_->life;
            }
        }
        ~promise_type() { ReleaseToken(self_); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        // Its object is destroyed, or a pooled copy put back: that life is over.
        bool SelfGone() const { return self_ && (!self_->target || self_->life != selfLife_); }

        WaitState wait;
        LifeToken* self_ = nullptr;
        uint32_t selfLife_ = 0;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle Release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

// Identifies a started routine, for StopRoutine. Zero means none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
double GameTimeNow();
uint64_t FrameCountNow();

template <class Fill>
struct WaitAwaiter {
    Fill fill;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { fill(h.promise().wait); }
    void await_resume() const noexcept {}
};
template <class Fill>
WaitAwaiter<Fill> MakeAwaiter(Fill f) {
    return {std::move(f)};
}
}  // namespace detail

// Resumes once `seconds` of game time have passed (never while time is frozen).
inline auto Wait(float seconds) {
    double until = detail::GameTimeNow() + seconds;
    return detail::MakeAwaiter([until](WaitState& w) { w = {WaitKind::Seconds, until, 0, nullptr, {}}; });
}
// Resumes in the routine pass of the next frame.
inline auto NextFrame() {
    uint64_t frame = detail::FrameCountNow();
    return detail::MakeAwaiter([frame](WaitState& w) { w = {WaitKind::NextFrame, 0, frame, nullptr, {}}; });
}
// Resumes at the end of this frame, after drawing.
inline auto EndOfFrame() {
    return detail::MakeAwaiter([](WaitState& w) { w = {WaitKind::EndOfFrame, 0, 0, nullptr, {}}; });
}
// Resumes once an asynchronous scene load has completed.
inline auto WaitForLoad(std::shared_ptr<AsyncOperation> load) {
    return detail::MakeAwaiter([load = std::move(load)](WaitState& w) { w = {WaitKind::AsyncLoad, 0, 0, load, {}}; });
}
// Resumes in the first frame that finds `condition` true. It is tested once a
// frame, just before the components' per-frame hooks, where a per-frame check in
// OnFrame would have looked (this frame's test included, if that pass is still
// to come), so that a routine can take over such a check without moving it.
inline auto WaitUntil(std::function<bool()> condition) {
    return detail::MakeAwaiter([c = std::move(condition)](WaitState& w) { w = {WaitKind::Until, 0, 0, nullptr, c}; });
}

}  // namespace engine
