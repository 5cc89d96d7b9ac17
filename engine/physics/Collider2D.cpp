/*
 * Passes a collider's activation, deactivation and destruction on to the physics world.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D::~Collider2D() {
    // Still set while the collider is parked, so its kept body goes too.
    if (world_) world_->Forget(*this);
}

void Collider2D::Resized() {
    if (world_) world_->Resized(body_);
}

void Collider2D::OnActivated() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Collider2D::OnDeactivated() {
    if (world_) world_->Unregister(*this);
}

}  // namespace engine
