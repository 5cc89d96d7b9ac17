/*
 * Makes the world circle: under scale (2, -3) a radius of 0.5 becomes 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

TriggerShape CircleCollider2D::worldShape() const {
    const Vector2 s = WorldScale();
    return TriggerShape::Circle(WorldCentre(), radius_ * std::max(s.x, s.y));
}

}  // namespace engine
