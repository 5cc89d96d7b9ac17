/*
 * Advances the listed animators by index and then sweeps the idle ones out. Each animator's
 * listed_ flag mirrors its place on animators_: Add sets it, and the sweep at the end of Update or
 * the destructor clears it, so an animator that has left can be added again.
 */
#include "engine/anim/AnimatorRunner.h"

#include <cstdio>
#include <cstdlib>

#include "engine/anim/Animator.h"

namespace engine {

AnimatorRunner* AnimatorRunner::current_ = nullptr;

AnimatorRunner::AnimatorRunner() {
    if (current_) {
        std::fprintf(stderr, "engine: a second AnimatorRunner was created while one runs\n");
        std::abort();
    }
    current_ = this;
}

AnimatorRunner::~AnimatorRunner() {
    for (const LastingRef<Animator>& a : animators_)
        if (a) a->listed_ = false;
    current_ = nullptr;
}

void AnimatorRunner::Add(Animator& animator) {
    if (animator.listed_) return;
    animator.listed_ = true;
    animators_.emplace_back(animator);
}

void AnimatorRunner::Update(float gameSeconds, float unscaledSeconds) {
    // Going by index up to a count taken beforehand keeps the loop valid when an Advance leads to
    // Add and the vector reallocates.
    const std::size_t n = animators_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i].get();
        if (!a || !a->isActiveAndEnabled()) continue;
        const float dt = a->updateMode == AnimatorUpdateMode::GameTime ? gameSeconds : unscaledSeconds;
        if (dt > 0) a->Advance(dt);
    }
    // Inactive animators leave the list; activation brings them back.
    std::erase_if(animators_, [](const LastingRef<Animator>& r) {
        Animator* a = r.get();
        if (a && a->isActiveAndEnabled()) return false;
        if (a) a->listed_ = false;
        return true;
    });
}

}  // namespace engine
