#include "engine/physics/BoxCollider2D.h"

namespace engine {

Shape2D BoxCollider2D::worldShape() const {
    const Vector2 s = WorldScale();
    return Shape2D::Box(WorldCentre(), {size.x * s.x, size.y * s.y});
}

}  // namespace engine
