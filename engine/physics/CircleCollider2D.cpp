#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

Shape2D CircleCollider2D::worldShape() const {
    const Vector2 s = WorldScale();
    return Shape2D::Circle(WorldCentre(), radius * std::max(s.x, s.y));
}

}  // namespace engine
