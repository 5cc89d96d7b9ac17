// StateMachineBehaviour: code attached to an animator state. Each animator makes
// its own instances (from the factories its controller holds), so a behaviour may
// keep fields, such as an object it found, from one callback to the next.
//
// Within one animator update: OnStateEnter when the state begins, OnStateUpdate
// once per update while it plays (after its animation has advanced and fired its
// events), OnStateExit when it is left: by a transition, by Play, or because the
// animator's object was deactivated or destroyed.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

}  // namespace engine
