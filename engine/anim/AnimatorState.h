// AnimatorState: one state of a controller: the clip it plays, at what speed,
// the behaviours attached to it and the transitions leaving it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

class AnimatorState {
public:
    // A state without a clip animates nothing and counts as finished at once.
    AnimatorState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed);

    // Each animator playing this state gets a fresh behaviour from the factory.
    AnimatorState& AddBehaviour(BehaviourFactory factory);
    template <class T>
    AnimatorState& AddBehaviour() {
        return AddBehaviour([] { return std::make_unique<T>(); });
    }

    const std::string& name() const { return name_; }
    const AnimationClip* clip() const { return clip_.get(); }
    float speed() const { return speed_; }
    const std::vector<BehaviourFactory>& behaviours() const { return behaviours_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

private:
    friend class AnimatorController;

    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    float speed_;
    std::vector<BehaviourFactory> behaviours_;
    std::vector<AnimatorTransition> transitions_;
};

}  // namespace engine
