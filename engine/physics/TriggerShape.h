// TriggerShape: what a trigger tests against, placed in the world: a circle or
// an axis-aligned box. Shapes that only touch count as touching.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

struct TriggerShape {
    enum class Kind : uint8_t { Circle, Box };

    Kind kind = Kind::Circle;
    Vector2 centre;
    Vector2 extent;  // half the box's size; a circle's radius on both axes

    static constexpr TriggerShape Circle(Vector2 centre, float radius) {
        return {Kind::Circle, centre, {radius, radius}};
    }
    static constexpr TriggerShape Box(Vector2 centre, Vector2 size) { return {Kind::Box, centre, size * 0.5f}; }

    float radius() const { return extent.x; }
    constexpr Rect bounds() const { return {centre - extent, centre + extent}; }
    bool IsFinite() const {
        return std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(extent.x) && std::isfinite(extent.y);
    }
    // Finite, with no negative extent: a shape that can touch anything.
    bool IsUsable() const { return IsFinite() && extent.x >= 0 && extent.y >= 0; }

    bool Touches(const TriggerShape& other) const {
        if (kind == Kind::Circle && other.kind == Kind::Circle) {
            const float r = radius() + other.radius();
            return (centre - other.centre).SqrLength() <= r * r;
        }
        return TouchesWithBox(other);
    }
    bool Contains(Vector2 point) const;
    // Where a ray from `origin` along the unit vector `direction` first meets the
    // shape, within `maxDistance`: 0 when it starts inside. False on a miss.
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const;

private:
    bool TouchesWithBox(const TriggerShape& other) const;
};

}  // namespace engine
