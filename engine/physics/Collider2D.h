// Collider2D: a trigger shape on a GameObject. Every collider is a trigger: it
// reports contacts and never pushes anything.
//
// While its object is active and it is enabled, the collider belongs to the
// running PhysicsWorld, which reads its transform at every physics step: the world
// position and scale of the transform (and of its parents) place and size it, the
// object's layer decides what it meets. The offset is in the transform's local
// space, so it turns and scales with it; the shape itself stays axis-aligned.
// Disabling the collider, or deactivating or destroying its object, ends its
// contacts.
//
// The offset and the size fields of the shapes are set through setters, so that
// a step reshapes only the colliders whose fields changed and otherwise reads the
// transform alone.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/physics/TriggerShape.h"
#include "engine/physics/TriggerWorld.h"

namespace engine {

class PhysicsWorld;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) {
        offset_ = offset;
        Resized();
    }

    // The shape as the transform stands now (not as of the last physics step).
    virtual TriggerShape worldShape() const = 0;
    Rect bounds() const { return worldShape().bounds(); }

protected:
    Collider2D() = default;
    // Where the offset lies in the world, and the size of one local unit there,
    // from the transform's kept world values.
    Vector2 WorldCentre() const { return CentreOf(gameObject().transform(), offset_); }
    Vector2 WorldScale() const {
        const Vector3 s = gameObject().transform().lossyScale();
        return {std::fabs(s.x), std::fabs(s.y)};
    }
    // A field the world shape is made of changed: the next step makes it anew.
    void Resized();

private:
    friend class PhysicsWorld;
    void OnActivated() final;
    void OnDeactivated() final;
    static Vector2 CentreOf(const Transform& t, Vector2 offset) {
        return offset == Vector2{} ? t.position().xy() : t.TransformPoint(offset).xy();
    }

    Vector2 offset_{};

    PhysicsWorld* world_ = nullptr;  // the world that holds its body, registered or parked
    BodyId body_ = 0;                // its id in the trigger world, asked for again on coming back
    bool parked_ = false;            // left the world, its body kept there for its return
    uint32_t order_ = 0;             // given at the first registration, kept for good
    uint32_t registration_ = 0;      // counts the registrations
    bool warnedShape_ = false;
    bool warnedLayer_ = false;
};

}  // namespace engine
