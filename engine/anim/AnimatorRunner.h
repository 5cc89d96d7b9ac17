// AnimatorRunner: the animator pass of a frame. Every active Animator is updated
// once, in the order the animators were activated. There is one per running game
// (the Runtime owns it); animators find it through Current().
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Animator;

class AnimatorRunner {
public:
    AnimatorRunner();
    ~AnimatorRunner();
    AnimatorRunner(const AnimatorRunner&) = delete;
    AnimatorRunner& operator=(const AnimatorRunner&) = delete;

    static AnimatorRunner* Current() { return current_; }

    void Add(Animator& animator);
    // Game-time animators advance by `gameSeconds`, the others by
    // `unscaledSeconds`; an animator whose time does not move is left as it is.
    // Animators activated during the pass wait for the next one.
    void Update(float gameSeconds, float unscaledSeconds);

    std::size_t count() const { return animators_.size(); }

private:
    static AnimatorRunner* current_;
    std::vector<LastingRef<Animator>> animators_;  // the list itself: pooled copies stay on it
};

}  // namespace engine
