/*
 * Builds a state that can be played whatever it was given: a bad speed is logged and replaced, and
 * an empty factory is logged and dropped.
 */
#include "engine/anim/AnimatorState.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AnimatorState::AnimatorState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed)
    : name_(std::move(name)), clip_(std::move(clip)), speed_(speed) {
    // -1 and NaN fail the first test, infinity the second; 0 passes and is kept.
    if (!(speed_ >= 0) || !std::isfinite(speed_)) {
        log::Warn("animator state '{}': speed {} cannot play; using 1", name_, speed);
        speed_ = 1;
    }
}

AnimatorState& AnimatorState::AddBehaviour(BehaviourFactory factory) {
    if (factory)
        behaviours_.push_back(std::move(factory));
    else
        log::Warn("animator state '{}': an empty behaviour factory was ignored", name_);
    return *this;
}

}  // namespace engine
