// Collider2D: a trigger shape on a GameObject. Every collider is a trigger: it
// reports contacts and never pushes anything.
//
// While its object is active and it is enabled, the collider belongs to the
// running PhysicsWorld, which reads its transform at every physics step: the world
// position and scale of the transform (and of its parents) place and size it, the
// object's layer decides what it meets. `offset` is in the transform's local space,
// so it turns and scales with it; the shape itself stays axis-aligned. Disabling
// the collider, or deactivating or destroying its object, ends its contacts.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/TriggerWorld.h"

namespace engine {

class PhysicsWorld;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 offset{};

    // The shape as the transform stands now (not as of the last physics step).
    virtual Shape2D worldShape() const = 0;
    Bounds2D bounds() const { return worldShape().bounds(); }

protected:
    Collider2D() = default;
    // Where `offset` lies in the world, and the size of one local unit there.
    Vector2 WorldCentre() const;
    Vector2 WorldScale() const;

private:
    friend class PhysicsWorld;
    void OnActivated() final;
    void OnDeactivated() final;

    PhysicsWorld* world_ = nullptr;  // set while registered
    BodyId body_ = 0;            // its id in the trigger world, asked for again on coming back
    uint32_t order_ = 0;         // given at the first registration, kept for good
    uint32_t registration_ = 0;  // counts the registrations
    bool warnedShape_ = false;
    bool warnedLayer_ = false;
};

}  // namespace engine
