// AnimatorController: an animation state machine built in code: parameters with
// their defaults, states, transitions and the default state. It is authored data,
// shared read-only by every Animator that uses it; each Animator keeps its own
// parameter values, current state and behaviour instances.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddTrigger("Open");
//   c->AddState("Closed", closedClip);
//   c->AddState("Opening", openClip).AddBehaviour<Chime>();
//   c->AddTransition("Closed", "Opening").When(AnimatorCondition::Trigger("Open"));
//   c->AddTransition("Opening", "Idle").ExitTime(1);
//
// Authoring mistakes (an unknown name, a test that does not fit the parameter's
// type) are logged when the controller is built; the faulty part is left out.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

class AnimatorController {
public:
    // Adds conditions and an exit time to the transition just made.
    class TransitionBuilder {
    public:
        TransitionBuilder& When(const AnimatorCondition& condition);
        TransitionBuilder& ExitTime(float normalizedTime);

    private:
        friend class AnimatorController;
        TransitionBuilder(AnimatorController& owner, std::vector<AnimatorTransition>* list, std::size_t index)
            : owner_(owner), list_(list), index_(index) {}
        AnimatorTransition* transition() const { return list_ ? &(*list_)[index_] : nullptr; }
        AnimatorController& owner_;
        std::vector<AnimatorTransition>* list_;  // null when the transition was rejected
        std::size_t index_;
    };

    AnimatorController& AddTrigger(const std::string& name);
    AnimatorController& AddBool(const std::string& name, bool defaultValue = false);
    AnimatorController& AddInteger(const std::string& name, int defaultValue = 0);

    // The first state added is the default state unless SetDefaultState says
    // otherwise. A second state of the same name is refused (the first is returned).
    AnimatorState& AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip = nullptr,
                            float speed = 1);
    void SetDefaultState(const std::string& name);

    // Transitions are tried in the order they were added: those from any state
    // first (never into the state already playing), then the current state's.
    TransitionBuilder AddTransition(const std::string& from, const std::string& to);
    TransitionBuilder AddAnyStateTransition(const std::string& to);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    int FindParameter(const std::string& name) const;  // -1 when there is none
    int stateCount() const { return static_cast<int>(states_.size()); }
    const AnimatorState& state(int index) const { return states_[index]; }
    int FindState(const std::string& name) const;  // -1 when there is none
    int defaultState() const;                      // -1 without states
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState_; }

private:
    void AddParameter(const std::string& name, AnimatorParameterType type, int defaultValue);
    TransitionBuilder NewTransition(std::vector<AnimatorTransition>& list, const std::string& from,
                                    const std::string& to);

    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorState> states_;  // stable addresses while states are added
    std::vector<AnimatorTransition> anyState_;
    int default_ = 0;
};

}  // namespace engine
