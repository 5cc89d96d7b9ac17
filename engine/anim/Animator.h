// Animator: plays an AnimatorController on its object.
//
// Each update (see AnimatorRunner), in this order: a state asked for with Play
// starts; a state not yet entered is entered (its behaviours' OnStateEnter); the
// state's time advances by the frame time times the state's speed, its clip is
// shown at the new time and the events passed fire; its behaviours get
// OnStateUpdate; then the first transition whose conditions hold is taken
// (OnStateExit, the new state's OnStateEnter, its clip shown at its start). At
// most one transition per update. Triggers stay set until a transition that
// tests them is taken, or ResetTrigger.
//
// On game time by default, so a frozen game (time scale 0) freezes its
// animators: no motion, no events, no transitions. Interface animators that must
// move under a frozen game use UnscaledTime.
//
// Deactivating the object (or disabling the Animator) leaves the current state,
// with OnStateExit. Activating it again starts over: the default state, entered
// at the next update, and every parameter back to its default value.
//
// Unknown parameter or state names are reported once per name and ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBinding.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { GameTime, UnscaledTime };

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::GameTime;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name);
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name);
    // Starts `stateName` from its beginning at the next update (restarting it if
    // it is the current state).
    void Play(const std::string& stateName);

    // "" without a controller.
    const std::string& currentState() const;
    // 1 is the end of the current state's first pass (AnimationClip::NormalizedTime).
    double normalizedTime() const;

    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class AnimatorRunner;

    // One update by `seconds` of the animator's time.
    void Advance(float seconds);

    // Counts callbacks into other code that are under way: the controller is not
    // swapped under them.
    struct Busy {
        explicit Busy(Animator& a) : a_(a) { ++a_.busy_; }
        ~Busy() { --a_.busy_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        Animator& a_;
    };

    void EnsureBound();
    void Rebind();
    void Restart();
    int Parameter(const std::string& name, AnimatorParameterType type);
    void WarnOnce(const std::string& message);

    void Begin(int state);
    void ShowPose();
    // Each returns false once a callback deactivated, destroyed or re-routed
    // this animator: the update stops there.
    bool Enter();
    bool Leave();
    bool FireEvents(double from, uint64_t generation);
    bool UpdateBehaviours(uint64_t generation);
    bool Undisturbed(uint64_t generation) const;
    int ChooseTransition();
    bool Holds(const AnimatorTransition& t) const;
    int Take(const AnimatorTransition& t);

    const AnimatorState& state() const { return bound_->state(state_); }

    std::shared_ptr<const AnimatorController> bound_;
    std::vector<int> values_;                                                      // per parameter of bound_
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;  // per state
    ClipBinding binding_;
    std::set<std::string> warned_;
    int state_ = -1;
    int pendingPlay_ = -1;
    double stateTime_ = 0;     // seconds of clip time since the state began
    uint64_t generation_ = 0;  // changes whenever the state changes under a running update
    int busy_ = 0;
    bool entered_ = false;
    bool firstAdvance_ = true;  // events at the state's very start are still due
    bool restartDue_ = true;
    bool listed_ = false;  // known to the runner
};

}  // namespace engine
