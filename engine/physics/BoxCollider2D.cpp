/*
 * Each side scales by its own axis; a mirrored transform gives the same size.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

TriggerShape BoxCollider2D::worldShape() const {
    const Vector2 s = WorldScale();
    return TriggerShape::Box(WorldCentre(), {size_.x * s.x, size_.y * s.y});
}

}  // namespace engine
