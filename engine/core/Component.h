// Component: the base of every behaviour attached to a GameObject.
//
// Hooks run only while the object is active in the hierarchy (and the component
// enabled), in this order over a component's life:
//   OnCreated      once, the first time the object is active (so a copy that starts
//                  inactive is not created until it is first activated)
//   OnActivated    each time it becomes active and enabled
//   OnFirstFrame   once, at the start of the next frame, before the first OnFrame
//   OnPhysicsStep  every fixed physics step;  OnFrame  every frame
//   OnDeactivated  each time it stops being active or enabled
//   OnDestroyed    once, when destroyed (only if OnCreated ran)
// Trigger hooks are delivered by the physics after each step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider2D;
class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    inline Transform& transform() const;  // inline, for the hooks that call it every frame

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Active in the hierarchy and enabled: the hooks are live.
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component: it runs at once up to its first
    // wait, and ends when this object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls `fn` after `delay` seconds of game time. Survives deactivation; dropped
    // if this component is destroyed first, or begins a new life (a pooled copy
    // handed back: the call belonged to its earlier use).
    void Invoke(std::function<void()> fn, float delay);
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        T* self = static_cast<T*>(this);
        Invoke([self, method] { (self->*method)(); }, delay);
    }
    void CancelInvoke();

    // Lifecycle hooks.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}
    virtual void OnTriggerBegin(Collider2D& /*other*/) {}
    virtual void OnTriggerStay(Collider2D& /*other*/) {}
    virtual void OnTriggerEnd(Collider2D& /*other*/) {}

    // Calls a method by name, for animation events that address components by
    // message ("ShowStar"). Components list the names they answer to.
    virtual bool ReceiveMessage(const std::string& /*name*/) { return false; }

    // The hooks a component overrides, found when it is added: the engine calls no other.
    enum Hook : uint8_t {
        kFrame = 1,
        kStep = 2,
        kActivated = 4,
        kDeactivated = 8,
        kTriggerBegin = 16,
        kTriggerStay = 32,
        kTriggerEnd = 64,
        kMotion = 128,  // a LinearMotion: the Core moves it
    };
    bool Overrides(Hook hook) const { return (hooks_ & hook) != 0; }

private:
    friend class GameObject;
    friend class Core;
    friend class RoutineRunner;
    void MarkDestroyed() { Invalidate(); }

    bool enabled_ = true;
    bool created_ = false;    // OnCreated has run
    bool activated_ = false;  // OnActivated delivered, OnDeactivated owed
    bool started_ = false;    // OnFirstFrame has run
    bool startQueued_ = false;
    uint8_t hooks_ = 0;            // Hook bits
    GameObject* owner_ = nullptr;  // after the flags, which fill the tail of the base
    int frameSlot_ = -1;
    int stepSlot_ = -1;
    int routineCount_ = 0;
};

}  // namespace engine

// transform() needs the whole GameObject; an includer that came here first gets it
// now (one that came through GameObject.h has it once this file is done).
#include "engine/core/GameObject.h"
