/*
 * Holds the latest requested move in target_ until the world, a friend, collects it, and ties the
 * body's registration to the object's activation.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->Unregister(*this);
}

Vector2 Rigidbody2D::position() const { return transform().position().xy(); }

void Rigidbody2D::MovePosition(Vector2 target) {
    if (!std::isfinite(target.x) || !std::isfinite(target.y)) {
        log::Warn("'{}': rigid body move to a point that is not finite ignored", gameObject().name());
        return;
    }
    target_ = target;
}

void Rigidbody2D::OnActivated() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Rigidbody2D::OnDeactivated() {
    // Without this, a request made before deactivation would still be waiting when the object
    // becomes active again.
    target_.reset();
    if (world_) world_->Unregister(*this);
}

}  // namespace engine
