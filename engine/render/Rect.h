// An axis-aligned rectangle: position of its lower-left corner and its size.
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

// Stores a corner and a size and derives the far edges on demand, so moving x or y moves the whole
// rectangle. The tests and Intersect assume that width and height are not negative; MinMax does
// not reorder its corners.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    constexpr bool operator==(const Rect&) const = default;

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }

    // All four edges count as inside, so a point on an edge shared by two rectangles is in both.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict, unlike Contains: x ranges 0 to 2 and 2 to 4 only touch and do not overlap.
        return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
    }
    // The common part; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& o) const {
        const Vector2 lo{std::max(x, o.x), std::max(y, o.y)};
        const Vector2 hi{std::min(xMax(), o.xMax()), std::min(yMax(), o.yMax())};
        // Raising hi to lo prevents a negative size: x ranges 0 to 2 and 5 to 6 give lo 5, hi 2,
        // so width 0 at x = 5.
        return MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
    }
};

}  // namespace engine
