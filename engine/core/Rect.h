// Rect: an axis-aligned rectangle given by its lowest and highest corners. The
// engine's one box: trigger and sprite boxes and the camera's view in world
// units, canvas and screen rectangles, the areas of painted sprites.
//
// Its edges belong to it: a point on an edge is contained, and two rectangles
// that share only an edge or a corner touch but do not overlap.
#pragma once

#include <algorithm>
#include <iosfwd>
#include <span>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
    Vector2 min, max;

    // `corner` is the lowest corner (lower-left with y up, top-left on a screen).
    static constexpr Rect FromCorner(Vector2 corner, Vector2 size) { return {corner, corner + size}; }
    static constexpr Rect FromCentre(Vector2 centre, Vector2 size) {
        return {centre - size * 0.5f, centre + size * 0.5f};
    }
    // The smallest rectangle holding every point; there is at least one.
    static Rect Around(std::span<const Vector2> points) {
        Rect r{points.front(), points.front()};
        for (Vector2 p : points.subspan(1)) r.Encapsulate(p);
        return r;
    }
    constexpr bool operator==(const Rect&) const = default;

    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vector2 size() const { return max - min; }
    constexpr Vector2 centre() const { return (min + max) * 0.5f; }

    constexpr bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // They share at least a point: rectangles that only touch count. What
    // triggers need: a contact begins the moment two shapes touch.
    constexpr bool Touches(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    // They share some area: an edge or a corner in common does not count. What
    // culling needs: a sprite that only touches the view covers no pixel of it.
    constexpr bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }

    Vector2 ClosestPoint(Vector2 p) const { return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)}; }
    // Larger by `by` on every side.
    constexpr Rect Grown(float by) const { return {min - Vector2{by, by}, max + Vector2{by, by}}; }
    // The common part; of zero size, at the nearest corner, when they do not meet.
    Rect Intersect(const Rect& o) const {
        const Vector2 lo{std::max(min.x, o.min.x), std::max(min.y, o.min.y)};
        const Vector2 hi{std::min(max.x, o.max.x), std::min(max.y, o.max.y)};
        return {lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)}};
    }
    void Encapsulate(Vector2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    void Encapsulate(const Rect& o) {
        Encapsulate(o.min);
        Encapsulate(o.max);
    }
};

// Test failures show the corners, not raw bytes.
std::ostream& operator<<(std::ostream& os, const Rect& r);

}  // namespace engine
