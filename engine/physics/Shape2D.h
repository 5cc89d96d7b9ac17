// Shape2D: a trigger's shape placed in the world, a circle or an axis-aligned box.
// Shapes that only touch count as overlapping.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"

namespace engine {

enum class ShapeKind : uint8_t { Circle, Box };

struct Shape2D {
    ShapeKind kind = ShapeKind::Circle;
    Vector2 centre;
    Vector2 extent;  // half the box's size; a circle's radius on both axes

    static constexpr Shape2D Circle(Vector2 centre, float radius) {
        return {ShapeKind::Circle, centre, {radius, radius}};
    }
    static constexpr Shape2D Box(Vector2 centre, Vector2 size) { return {ShapeKind::Box, centre, size * 0.5f}; }

    float radius() const { return extent.x; }
    constexpr Bounds2D bounds() const { return Bounds2D::FromCentre(centre, extent); }
    bool IsFinite() const {
        return std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(extent.x) && std::isfinite(extent.y);
    }
    // Finite, with no negative extent: a shape that can touch anything.
    bool IsUsable() const { return IsFinite() && extent.x >= 0 && extent.y >= 0; }

    bool Overlaps(const Shape2D& other) const {
        if (kind == ShapeKind::Circle && other.kind == ShapeKind::Circle) {
            const float r = radius() + other.radius();
            return (centre - other.centre).SqrLength() <= r * r;
        }
        return OverlapsWithBox(other);
    }
    bool Contains(Vector2 point) const;
    // Where a ray from `origin` along the unit vector `direction` first meets the
    // shape, within `maxDistance`: 0 when it starts inside. False on a miss.
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const;

private:
    bool OverlapsWithBox(const Shape2D& other) const;
};

}  // namespace engine
