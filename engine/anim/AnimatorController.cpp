/*
 * Assembles the state machine and turns names into indices as it goes, so animators compare and
 * jump by number during playback. This makes the order of calls matter: states must be added
 * before transitions that name them, and parameters before conditions that test them. A transition
 * with an unknown end yields a builder without a list, on which further calls do nothing. A
 * condition that does not fit instead leaves its transition in place, marked unusable.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Decides which tests make sense for a parameter type, as values are plain ints at run time and
// the type is no longer looked at there. Greater on a bool, for example, is refused.
bool Fits(ConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case ConditionMode::TriggerSet:
            return type == AnimatorParameterType::Trigger;
        case ConditionMode::IsTrue:
        case ConditionMode::IsFalse:
            return type == AnimatorParameterType::Bool;
        case ConditionMode::Equals:
        case ConditionMode::Greater:
        case ConditionMode::Less:
            return type == AnimatorParameterType::Integer;
    }
    return false;
}
}  // namespace

AnimatorController& AnimatorController::AddTrigger(const std::string& name) {
    AddParameter(name, AnimatorParameterType::Trigger, 0);
    return *this;
}

AnimatorController& AnimatorController::AddBool(const std::string& name, bool defaultValue) {
    AddParameter(name, AnimatorParameterType::Bool, defaultValue ? 1 : 0);
    return *this;
}

AnimatorController& AnimatorController::AddInteger(const std::string& name, int defaultValue) {
    AddParameter(name, AnimatorParameterType::Integer, defaultValue);
    return *this;
}

void AnimatorController::AddParameter(const std::string& name, AnimatorParameterType type, int defaultValue) {
    // The first definition keeps its type and default value.
    if (int i = FindParameter(name); i >= 0) {
        log::Error("animator controller: parameter '{}' is already a {}; the second one is ignored", name,
                   TypeName(parameters_[i].type));
        return;
    }
    parameters_.push_back({name, type, defaultValue});
}

int AnimatorController::FindParameter(const std::string& name) const {
    // The position found is also the index into each Animator's values_ and is stored in resolved
    // conditions, so the order of parameters_ must not change once conditions exist.
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorState& AnimatorController::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                                            float speed) {
    if (int i = FindState(name); i >= 0) {
        log::Error("animator controller: state '{}' exists already; the second one is ignored", name);
        // The clip and speed passed in are dropped, but calls chained onto the result, such as
        // AddBehaviour, still act on the first state.
        return states_[i];
    }
    return states_.emplace_back(name, std::move(clip), speed);
}

int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name() == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::SetDefaultState(const std::string& name) {
    if (int i = FindState(name); i >= 0)
        default_ = i;
    else
        log::Error("animator controller: no state '{}' to start in; the default state stays as it was", name);
}

// default_ starts at 0, which makes the first state added the default; the check keeps that 0 from
// being used as an index while there are no states.
int AnimatorController::defaultState() const { return states_.empty() ? -1 : default_; }

AnimatorController::TransitionBuilder AnimatorController::AddTransition(const std::string& from,
                                                                        const std::string& to) {
    const int source = FindState(from);
    if (source < 0) {
        log::Error("animator controller: transition from unknown state '{}' to '{}' is ignored", from, to);
        // The null list lets a chained When or ExitTime run without effect, so callers need not
        // check for a rejected transition.
        return {*this, nullptr, 0};
    }
    return NewTransition(states_[source].transitions_, from, to);
}

AnimatorController::TransitionBuilder AnimatorController::AddAnyStateTransition(const std::string& to) {
    // The source name here serves the log message only.
    return NewTransition(anyState_, "any state", to);
}

AnimatorController::TransitionBuilder AnimatorController::NewTransition(std::vector<AnimatorTransition>& list,
                                                                        const std::string& from,
                                                                        const std::string& to) {
    const int target = FindState(to);
    if (target < 0) {
        log::Error("animator controller: transition from '{}' to unknown state '{}' is ignored", from, to);
        return {*this, nullptr, 0};
    }
    list.push_back({target, {}, std::nullopt});
    // Refers to the transition by list and index, not by pointer, since a later push_back may move
    // the elements. The list itself stays put because states_ is a deque.
    return {*this, &list, list.size() - 1};
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::When(const AnimatorCondition& condition) {
    AnimatorTransition* t = transition();
    if (!t) return *this;
    const int p = owner_.FindParameter(condition.parameter);
    if (p < 0 || !Fits(condition.mode, owner_.parameters_[p].type)) {
        log::Error(
            "animator controller: a transition into '{}' tests {} parameter '{}' in a way that cannot hold; "
            "it will never fire",
            owner_.states_[t->to].name(), p < 0 ? "the unknown" : TypeName(owner_.parameters_[p].type),
            condition.parameter);
        // Leaving out just the faulty condition would make the transition easier to take: with no
        // conditions left it would fire unasked. Later When calls may still add conditions, but
        // usable stays false.
        t->usable = false;
        return *this;
    }
    // Conditions from repeated When calls add up, and Animator::Holds wants them all to be true.
    t->conditions.push_back({p, condition.mode, condition.threshold});
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::ExitTime(float normalizedTime) {
    AnimatorTransition* t = transition();
    if (!t) return *this;
    // The negated comparison turns away NaN as well as negative values. Values above 1 are
    // accepted: 2.5 means halfway through the third pass of a looping clip.
    if (!(normalizedTime >= 0) || !std::isfinite(normalizedTime)) {
        log::Warn("animator controller: exit time {} of a transition into '{}' is not a time; using 1", normalizedTime,
                  owner_.states_[t->to].name());
        normalizedTime = 1;
    }
    // A second ExitTime call replaces the first.
    t->exitTime = normalizedTime;
    return *this;
}

}  // namespace engine
