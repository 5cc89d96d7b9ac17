/*
 * Tests one parameter value against a condition; bools and triggers come in as ints, with 0 for
 * off.
 */
#include "engine/anim/AnimatorTransition.h"

namespace engine {

bool ResolvedCondition::Holds(int value) const {
    switch (mode) {
        case ConditionMode::TriggerSet:
        case ConditionMode::IsTrue:
            return value != 0;
        case ConditionMode::IsFalse:
            return value == 0;
        case ConditionMode::Equals:
            return value == threshold;
        // Strict, as is Less: with threshold 3, a value of 3 satisfies neither.
        case ConditionMode::Greater:
            return value > threshold;
        case ConditionMode::Less:
            return value < threshold;
    }
    return false;
}

}  // namespace engine
