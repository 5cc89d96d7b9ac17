/*
 * Runs a controller's state machine on one object. Advance drives it: it binds if needed, starts a
 * requested state, enters it, moves time on, shows the pose, fires events, updates behaviours and
 * takes at most one transition. Begin selects a state without callbacks, while Enter and Leave run
 * the behaviours' callbacks. Those callbacks may deactivate the object or call back into the
 * animator, so two guards are shared: busy_ holds off a controller swap, and generation_ tells a
 * running update that its state has been left or replaced.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/anim/AnimatorRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// ---- parameters and requests ---------------------------------------------------

void Animator::SetTrigger(const std::string& name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) values_[i] = value ? 1 : 0;
}

bool Animator::GetBool(const std::string& name) {
    const int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[i] != 0;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (int i = Parameter(name, AnimatorParameterType::Integer); i >= 0) values_[i] = value;
}

int Animator::GetInteger(const std::string& name) {
    const int i = Parameter(name, AnimatorParameterType::Integer);
    return i >= 0 ? values_[i] : 0;
}

void Animator::Play(const std::string& stateName) {
    EnsureBound();
    const int s = bound_ ? bound_->FindState(stateName) : -1;
    if (s >= 0)
        pendingPlay_ = s;
    else
        WarnOnce("no state '" + stateName + "' to play");
}

int Animator::Parameter(const std::string& name, AnimatorParameterType type) {
    // Binding comes first because a restart still due resets the parameters; if it waited for the
    // next Advance, it would wipe the value a setter is about to store.
    EnsureBound();
    const int i = bound_ ? bound_->FindParameter(name) : -1;
    if (i >= 0 && bound_->parameters()[i].type == type) return i;
    if (i < 0)
        WarnOnce("no parameter '" + name + "'");
    else
        WarnOnce("parameter '" + name + "' is a " + TypeName(bound_->parameters()[i].type) + ", not a " +
                 TypeName(type));
    return -1;
}

void Animator::WarnOnce(const std::string& message) {
    // Rebind and Restart leave warned_ alone, so a message is not repeated after a new controller
    // or activation.
    if (warned_.insert(message).second) log::Warn("animator on '{}': {}", gameObject().name(), message);
}

// ---- what can be read ------------------------------------------------------------

const std::string& Animator::currentState() const {
    static const std::string none;
    const AnimatorController* c = controller.get();
    if (!c) return none;
    // This const function cannot bind, so while a rebind or restart is still due it names the
    // default state, where that restart will begin.
    const bool running = c == bound_.get() && !restartDue_;
    const int s = running ? state_ : c->defaultState();
    return s >= 0 ? c->state(s).name() : none;
}

double Animator::normalizedTime() const {
    if (!bound_ || bound_ != controller || restartDue_ || state_ < 0) return 0;
    const AnimationClip* clip = state().clip();
    return clip ? clip->NormalizedTime(stateTime_) : 1.0;
}

// ---- binding to the controller -------------------------------------------------

void Animator::OnActivated() {
    // The restart is only marked here. The next Advance, parameter access or Play carries it out
    // through EnsureBound.
    restartDue_ = true;
    if (AnimatorRunner* runner = AnimatorRunner::Current()) runner->Add(*this);
}

void Animator::OnDeactivated() { Leave(); }

void Animator::EnsureBound() {
    // Rebinding clears behaviours_, which may be in the middle of a loop when a callback gets
    // here. Until the update ends, names are looked up in the old controller.
    if (controller != bound_ && busy_ == 0) Rebind();
    if (restartDue_) Restart();
}

void Animator::Rebind() {
    // Must run while bound_, state_ and behaviours_ still belong together. Leave also holds a
    // Busy, so a parameter call from OnStateExit does not start a second rebind.
    Leave();
    bound_ = controller;
    behaviours_.clear();
    binding_.Clear();
    restartDue_ = true;
    if (!bound_) return;
    // States without behaviours get an empty list too, since Enter, Leave and UpdateBehaviours
    // index by state unchecked.
    behaviours_.resize(bound_->stateCount());
    for (int s = 0; s < bound_->stateCount(); ++s) {
        for (const BehaviourFactory& make : bound_->state(s).behaviours()) {
            if (auto b = make())
                behaviours_[s].push_back(std::move(b));
            else
                WarnOnce("a behaviour factory of state '" + bound_->state(s).name() + "' made nothing");
        }
    }
}

// The state was left already: on deactivation, or by Rebind.
void Animator::Restart() {
    restartDue_ = false;
    values_.clear();
    if (bound_)
        for (const AnimatorParameter& p : bound_->parameters()) values_.push_back(p.defaultValue);
    // Drops a Play left from before the restart. A Play made afterwards survives, because it binds
    // before storing its request.
    pendingPlay_ = -1;
    Begin(bound_ ? bound_->defaultState() : -1);
}

// ---- the update ----------------------------------------------------------------

void Animator::Advance(float seconds) {
    EnsureBound();
    if (!bound_ || state_ < 0 || !isActiveAndEnabled()) return;
    Busy busy(*this);
    if (pendingPlay_ >= 0) {
        // Cleared before Leave, so that a Play called from OnStateExit is kept for the next
        // update.
        const int next = std::exchange(pendingPlay_, -1);
        if (!Leave()) return;
        Begin(next);
    }
    if (!entered_ && !Enter()) return;
    // Read after Enter, which raises the number itself.
    const uint64_t generation = generation_;
    const double from = stateTime_;
    stateTime_ += static_cast<double>(seconds) * state().speed();
    ShowPose();
    if (!Undisturbed(generation) || !FireEvents(from, generation) || !UpdateBehaviours(generation)) return;
    const int next = ChooseTransition();
    if (next < 0 || !Leave()) return;
    // Time beyond the transition point is not carried over: a state going from 0.95 to 1.05 with
    // exit time 1 hands over to a state at 0, not 0.05. Events at 0 fire in the next update,
    // through firstAdvance_.
    Begin(next);
    if (Enter()) ShowPose();
}

void Animator::Begin(int s) {
    state_ = s;
    stateTime_ = 0;
    firstAdvance_ = true;
    ++generation_;
}

void Animator::ShowPose() {
    if (const AnimationClip* clip = state().clip()) binding_.Apply(clip->ClipTime(stateTime_));
}

bool Animator::Enter() {
    // Set before the callbacks, so that a deactivation inside OnStateEnter finds the state entered
    // and Leave sends its exit. The loop below relies on the Busy held by Advance to keep
    // behaviours_ in place.
    entered_ = true;
    const uint64_t generation = ++generation_;
    for (const std::string& problem : binding_.Bind(gameObject(), state().clip())) WarnOnce(problem);
    for (auto& b : behaviours_[state_]) {
        b->OnStateEnter(*this);
        if (!Undisturbed(generation)) return false;
    }
    return true;
}

// Every behaviour hears of the exit, also when the first of them deactivates the
// object: enter and exit stay paired.
bool Animator::Leave() {
    if (!entered_) return true;
    Busy busy(*this);
    // Cleared first, so that a deactivation inside OnStateExit, which calls Leave again, does not
    // send the exits twice.
    entered_ = false;
    const uint64_t generation = ++generation_;
    for (auto& b : behaviours_[state_]) b->OnStateExit(*this);
    return Undisturbed(generation);
}

bool Animator::FireEvents(double from, uint64_t generation) {
    const AnimationClip* clip = state().clip();
    if (!clip) return true;
    std::vector<const AnimationEvent*> passed;
    // The start of a step counts just once per state, on its first advance; otherwise an event at
    // 0 would never fire, as later steps exclude their start.
    clip->EventsPassed(from, stateTime_, std::exchange(firstAdvance_, false), passed);
    for (const AnimationEvent* e : passed) {
        if (!gameObject().SendMessage(e->functionName))
            WarnOnce("nothing answers the event '" + e->functionName + "' of clip '" + clip->name() + "'");
        if (!Undisturbed(generation)) return false;
    }
    return true;
}

bool Animator::UpdateBehaviours(uint64_t generation) {
    for (auto& b : behaviours_[state_]) {
        b->OnStateUpdate(*this);
        if (!Undisturbed(generation)) return false;
    }
    return true;
}

bool Animator::Undisturbed(uint64_t generation) const {
    // The active check alone would miss an object switched off and on again within one callback;
    // leaving the state has raised generation_ by then.
    return !IsDestroyed() && isActiveAndEnabled() && generation_ == generation;
}

int Animator::ChooseTransition() {
    // Without the test against state_, a condition that stays true, such as a bool, would restart
    // the same state at every update. A state's own transitions may lead back to itself.
    for (const AnimatorTransition& t : bound_->anyStateTransitions())
        if (t.to != state_ && Holds(t)) return Take(t);
    for (const AnimatorTransition& t : state().transitions())
        if (Holds(t)) return Take(t);
    return -1;
}

bool Animator::Holds(const AnimatorTransition& t) const {
    if (!t.usable) return false;
    if (t.exitTime) {
        const AnimationClip* clip = state().clip();
        // The slack is in seconds, so it is added before dividing by the length. Exit time 1.5 of
        // a 2 s clip is due at 3 s. A state without a clip stays at 1: exit times up to 1 hold at
        // once, later ones never.
        const double reached = clip ? clip->NormalizedTime(stateTime_ + AnimationClip::kTimeSlack) : 1.0;
        if (reached < *t.exitTime) return false;
    }
    // True for an empty list: a transition without conditions fires once its exit time is reached,
    // or at the first chance if it has none.
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [&](const ResolvedCondition& c) { return c.Holds(values_[c.parameter]); });
}

// Taking a transition uses up the triggers it tested.
int Animator::Take(const AnimatorTransition& t) {
    for (const ResolvedCondition& c : t.conditions)
        if (c.mode == ConditionMode::TriggerSet) values_[c.parameter] = 0;
    return t.to;
}

}  // namespace engine
