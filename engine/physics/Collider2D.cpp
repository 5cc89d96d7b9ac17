#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D::~Collider2D() {
    if (world_) world_->Forget(*this);
}

Vector2 Collider2D::WorldCentre() const {
    const Transform& t = transform();
    if (offset == Vector2{}) return t.position().xy();
    return t.TransformPoint(offset).xy();
}

Vector2 Collider2D::WorldScale() const {
    const Vector3 s = transform().lossyScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}

void Collider2D::OnActivated() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Collider2D::OnDeactivated() {
    if (world_) world_->Unregister(*this);
}

}  // namespace engine
