/*
 * Passes a component's requests on to the Core, its routine runner and its timed calls, naming the
 * component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Core.h"

namespace engine {

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Core* core = owner_ ? owner_->core() : nullptr;
    // Until the object is awakened and active only the flag changes; DeliverActivate reads it when
    // the object goes live.
    if (!core || !owner_->awakened_ || !owner_->activeInHierarchy() || IsDestroyed()) return;
    if (on)
        core->DeliverActivate(*this);
    else
        core->DeliverDeactivate(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Core::Get().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) Core::Get().routines().Stop(handle);
}

void Component::StopAllRoutines() { Core::Get().routines().StopAll(*this); }

void Component::Invoke(std::function<void()> fn, float delay) {
    Core& core = Core::Get();
    // The due time is absolute, counted from the current game time.
    core.timedCalls().Add(*this, std::move(fn), core.clock().time() + delay);
}

void Component::CancelInvoke() { Core::Get().timedCalls().Cancel(*this); }

}  // namespace engine
