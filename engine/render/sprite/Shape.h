// Shape: a 2D shape for procedural sprites, described by its signed distance
// (negative inside, in sprite units), so that edges come out smooth at any
// size. Build shapes from the primitives and combine them:
//
//   Shape hull = Shape::Polygon({{0, 0.5f}, {0.3f, -0.4f}, {-0.3f, -0.4f}}).Rounded(0.04f);
//   Shape cockpit = Shape::Circle({0, 0.1f}, 0.08f);
//   Shape body = (hull | Shape::Box({0, -0.3f}, {0.8f, 0.1f}, 0.05f)) - cockpit;
//
// Shapes built from the primitives know a box they lie within, so that the
// painter only visits the pixels near them; a shape from a bare field has none.
// A field of one's own must be a distance too (or change no faster than one):
// the painter skips whole tiles of pixels by the distance at their middle.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

class Shape {
public:
    using Field = std::function<float(Vector2)>;
    explicit Shape(Field field);
    // A field that is positive everywhere outside `bounds`.
    Shape(Field field, std::optional<Rect> bounds);

    float Distance(Vector2 p) const { return (*field_)(p); }
    // Where the shape lies (nothing of it is outside); empty when unknown.
    const std::optional<Rect>& bounds() const { return bounds_; }

    static Shape Circle(Vector2 centre, float radius);
    static Shape Ellipse(Vector2 centre, Vector2 radii);
    // A rectangle of `size` centred at `centre`, corners rounded by `cornerRadius`.
    static Shape Box(Vector2 centre, Vector2 size, float cornerRadius = 0);
    // Any simple polygon, corners in order (either turn).
    static Shape Polygon(std::vector<Vector2> corners);
    static Shape RegularPolygon(Vector2 centre, int sides, float radius, float rotationDegrees = 0);
    // `points` tips, alternating between the outer and the inner radius; the first tip points up.
    static Shape Star(Vector2 centre, int points, float outerRadius, float innerRadius, float rotationDegrees = 0);
    // A band of `thickness` around a circle of `radius`.
    static Shape Ring(Vector2 centre, float radius, float thickness);
    // A segment with round ends, `width` across.
    static Shape Segment(Vector2 from, Vector2 to, float width);
    // A polyline stroked `width` across, open or closed.
    static Shape Path(std::vector<Vector2> points, float width, bool closed = false);

    Shape operator|(const Shape& other) const;  // union
    Shape operator&(const Shape& other) const;  // intersection
    Shape operator-(const Shape& other) const;  // this without other
    // Union with a soft blend of width `k` where the two meet.
    Shape SmoothUnion(const Shape& other, float k) const;
    // Grown by `radius` on every side (rounds the corners); negative shrinks.
    Shape Rounded(float radius) const;
    // Only a band of `width` along the edge.
    Shape Outline(float width) const;
    Shape Moved(Vector2 offset) const;
    Shape Rotated(float degrees, Vector2 about = {}) const;
    Shape Scaled(float factor, Vector2 about = {}) const;
    // Together with its mirror image across the vertical axis x = 0.
    Shape MirroredX() const;

private:
    std::shared_ptr<const Field> field_;
    std::optional<Rect> bounds_;
};

}  // namespace engine
