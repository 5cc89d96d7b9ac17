#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D::~Collider2D() {
    if (world_) world_->Forget(*this);
}

// Every collider is read at every step: a root object without an offset, the
// common case, skips the walk up the hierarchy.
Vector2 Collider2D::WorldCentre() const {
    const Transform& t = gameObject().transform();
    if (offset == Vector2{}) return gameObject().parent() ? t.position().xy() : t.localPosition().xy();
    return t.TransformPoint(offset).xy();
}

Vector2 Collider2D::WorldScale() const {
    const Transform& t = gameObject().transform();
    const Vector3 s = gameObject().parent() ? t.lossyScale() : t.localScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}

void Collider2D::OnActivated() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Collider2D::OnDeactivated() {
    if (world_) world_->Unregister(*this);
}

}  // namespace engine
