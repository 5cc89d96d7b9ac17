// Bounds2D: an axis-aligned box in world units, given by its two corners.
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Bounds2D {
    Vector2 min, max;

    static constexpr Bounds2D FromCentre(Vector2 centre, Vector2 halfExtent) {
        return {centre - halfExtent, centre + halfExtent};
    }

    constexpr Vector2 centre() const { return (min + max) * 0.5f; }
    constexpr Vector2 size() const { return max - min; }

    // Boxes that only touch count as overlapping.
    constexpr bool Overlaps(const Bounds2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    constexpr bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Vector2 ClosestPoint(Vector2 p) const { return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)}; }
    void Encapsulate(const Bounds2D& o) {
        min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y)};
        max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y)};
    }
};

}  // namespace engine
