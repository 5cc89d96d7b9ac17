// Transitions between animator states, and the parameter tests they wait for.
// Every transition is instant: the next state starts at its beginning in the
// same update.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Integer };

// "trigger", "bool" or "integer", for messages.
inline const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Integer:
            return "integer";
    }
    return "?";
}

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type;
    int defaultValue;  // bools and triggers: 0 or 1
};

enum class ConditionMode { TriggerSet, IsTrue, IsFalse, Equals, Greater, Less };

// One test on a parameter, as authored.
struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode;
    int threshold = 0;

    static AnimatorCondition Trigger(std::string name) { return {std::move(name), ConditionMode::TriggerSet}; }
    static AnimatorCondition IsTrue(std::string name) { return {std::move(name), ConditionMode::IsTrue}; }
    static AnimatorCondition IsFalse(std::string name) { return {std::move(name), ConditionMode::IsFalse}; }
    static AnimatorCondition Equals(std::string name, int v) { return {std::move(name), ConditionMode::Equals, v}; }
    static AnimatorCondition Greater(std::string name, int v) { return {std::move(name), ConditionMode::Greater, v}; }
    static AnimatorCondition Less(std::string name, int v) { return {std::move(name), ConditionMode::Less, v}; }
};

// A condition checked against the controller's parameter list.
struct ResolvedCondition {
    int parameter;
    ConditionMode mode;
    int threshold;

    bool Holds(int value) const;
};

struct AnimatorTransition {
    int to;
    std::vector<ResolvedCondition> conditions;
    // Fires no earlier than this normalized time of the state (see
    // AnimationClip::NormalizedTime): 1 is the end of the first pass.
    std::optional<float> exitTime;
    // False once an authoring error was found: the transition never fires.
    bool usable = true;
};

}  // namespace engine
