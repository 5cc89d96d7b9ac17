/*
 * Builds shapes as closures that return a signed distance, each paired with a box where one is
 * known. Primitives capture their measurements; operators capture shared pointers to their
 * operands' fields, so the operands themselves may be destroyed. Nothing is computed until
 * Distance is called, which then runs down through the nested closures. An operator that changes
 * the field must derive a matching box: too large only costs time, while too small breaks the
 * promise that nothing lies outside it.
 */
#include "engine/render/sprite/Shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Counter-clockwise with y up: (1,0) turned by a quarter becomes (0,1).
Vector2 Rotate(Vector2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Clamping the projection makes the ends count. From (0,0) to (4,0), the point (6,0) projects to
// 1.5, is held at 1 and lies 2 away. A segment of no length acts as a point.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 pa = p - a, ba = b - a;
    const float len2 = ba.SqrLength();
    const float h = len2 > 0 ? mathf::Clamp01(Vector2::Dot(pa, ba) / len2) : 0.0f;
    return (pa - ba * h).Length();
}

using MaybeRect = std::optional<Rect>;

// A negative amount leaves the box alone: it is then larger than needed but still holds the shape.
MaybeRect Grown(const MaybeRect& b, float by) {
    if (!b || by <= 0) return b;
    return b->Grown(by);
}

// A union can reach anywhere if either part is unknown, so both boxes are needed.
MaybeRect Joined(const MaybeRect& a, const MaybeRect& b) {
    if (!a || !b) return std::nullopt;
    Rect both = *a;
    both.Encapsulate(*b);
    return both;
}

// An intersection lies within both parts, so one known box is enough.
MaybeRect Common(const MaybeRect& a, const MaybeRect& b) {
    if (!a) return b;
    if (!b) return a;
    return a->Intersect(*b);
}

// The box around `b` with each corner carried by `place`.
template <class Place>
MaybeRect Mapped(const MaybeRect& b, Place place) {
    // Corners suffice because the callers only move, turn, scale or mirror. The result surrounds
    // the turned box, not the shape, so a unit square turned by 45 degrees gets a box about 1.41
    // wide, and further turns can widen it again.
    if (!b) return b;
    const Vector2 corners[] = {place(b->min), place(b->max), place({b->min.x, b->max.y}), place({b->max.x, b->min.y})};
    return Rect::Around(corners);
}

// Corners start straight up and run counter-clockwise. A star of 5 tips has 10 corners 36 degrees
// apart, the odd ones on the inner radius.
std::vector<Vector2> StarCorners(Vector2 centre, int tips, float outer, float inner, float rotationDegrees, bool star) {
    std::vector<Vector2> corners;
    const int n = star ? tips * 2 : tips;
    const float start = kPi / 2 + rotationDegrees * kDeg2Rad;
    for (int i = 0; i < n; ++i) {
        const float r = (star && i % 2 == 1) ? inner : outer;
        const float a = start + 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        corners.push_back(centre + Vector2{std::cos(a), std::sin(a)} * r);
    }
    return corners;
}

}  // namespace

Shape::Shape(Field field) : Shape(std::move(field), std::nullopt) {}

Shape::Shape(Field field, std::optional<Rect> bounds)
    : field_(std::make_shared<const Field>(std::move(field))), bounds_(bounds) {}

Shape Shape::Circle(Vector2 centre, float radius) {
    const float r = std::max(radius, 0.0f);
    return Shape([=](Vector2 p) { return (p - centre).Length() - radius; }, Rect::FromCentre(centre, {2 * r, 2 * r}));
}

Shape Shape::Ellipse(Vector2 centre, Vector2 radii) {
    const Vector2 r{std::max(radii.x, 1e-6f), std::max(radii.y, 1e-6f)};
    // Distance scaled by the gradient: close to exact near the edge, which is
    // all the rasteriser needs.
    return Shape(
        [=](Vector2 p) {
            const Vector2 q = p - centre;
            const float k0 = Vector2{q.x / r.x, q.y / r.y}.Length();
            const float k1 = Vector2{q.x / (r.x * r.x), q.y / (r.y * r.y)}.Length();
            // With radii 2 and 1, the point (4,0) gives k0 = 2 and k1 = 1, so the distance is 2.
            // At the centre k1 is 0, and the nearest edge is the smaller radius away.
            return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(r.x, r.y);
        },
        Rect::FromCentre(centre, r * 2));
}

Shape Shape::Box(Vector2 centre, Vector2 size, float cornerRadius) {
    const Vector2 half = size * 0.5f;
    const float rad = mathf::Clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    return Shape(
        [=](Vector2 p) {
            // Folds the point into one quadrant and measures from a box shrunk by the corner
            // radius, which is subtracted again at the end. For a 2 by 2 box with sharp corners, a
            // point at (4,5) from the centre gives d = (3,4) and distance 5. Inside, the larger
            // negative component is the depth.
            const Vector2 d{std::fabs(p.x - centre.x) - half.x + rad, std::fabs(p.y - centre.y) - half.y + rad};
            const Vector2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
            return outside.Length() + std::min(std::max(d.x, d.y), 0.0f) - rad;
        },
        Rect{centre - half, centre + half});
}

Shape Shape::Polygon(std::vector<Vector2> corners) {
    if (corners.size() < 3) {
        log::Warn("shape: a polygon needs 3 corners, got {}; drawing nothing", corners.size());
        // A large positive distance everywhere means that no point is inside.
        return Shape([](Vector2) { return 1e9f; }, Rect{});
    }
    const MaybeRect box = Rect::Around(corners);
    // Each edge from its corner, with 1 / its squared length, worked out once.
    struct Edge {
        Vector2 from, along;
        float inverseLength2;
    };
    std::vector<Edge> edges;
    // j trails i and starts at the last corner, so the closing edge is included. A repeated corner
    // gives an edge of no length, whose inverse of 0 makes it act as a point.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vector2 along = corners[j] - corners[i];
        const float len2 = along.SqrLength();
        edges.push_back({corners[i], along, len2 > 0 ? 1 / len2 : 0.0f});
    }
    return Shape(
        [edges = std::move(edges)](Vector2 p) {
            // Distances stay squared through the loop, so only one root is taken at the end.
            float d = (p - edges[0].from).SqrLength();
            bool inside = false;
            for (const Edge& e : edges) {
                const Vector2 w = p - e.from;
                const Vector2 b = w - e.along * mathf::Clamp01(Vector2::Dot(w, e.along) * e.inverseLength2);
                d = std::min(d, b.SqrLength());
                // Even-odd crossing test along +x, without a division.
                const bool up = p.y >= e.from.y, below = p.y < e.from.y + e.along.y;
                // The sign of a cross product tells the side of the edge. Each edge covers its
                // lower end but not its upper one, so where edges from height 0 to 1 and 1 to 2
                // meet, a point at height 1 counts only the second. Horizontal edges do not
                // toggle.
                const bool left = e.along.x * w.y > e.along.y * w.x;
                if ((up && below && left) || (!up && !below && !left)) inside = !inside;
            }
            return inside ? -std::sqrt(d) : std::sqrt(d);
        },
        box);
}

Shape Shape::RegularPolygon(Vector2 centre, int sides, float radius, float rotationDegrees) {
    return Polygon(StarCorners(centre, std::max(sides, 3), radius, radius, rotationDegrees, false));
}

Shape Shape::Star(Vector2 centre, int points, float outerRadius, float innerRadius, float rotationDegrees) {
    // Two tips are the fewest allowed and give four corners, enough for Polygon.
    return Polygon(StarCorners(centre, std::max(points, 2), outerRadius, innerRadius, rotationDegrees, true));
}

Shape Shape::Ring(Vector2 centre, float radius, float thickness) {
    const float half = thickness * 0.5f;
    const float outer = std::max(std::fabs(radius) + half, 0.0f);
    return Shape([=](Vector2 p) { return std::fabs((p - centre).Length() - radius) - half; },
                 Rect::FromCentre(centre, {2 * outer, 2 * outer}));
}

Shape Shape::Segment(Vector2 from, Vector2 to, float width) {
    const float half = width * 0.5f;
    const Vector2 ends[] = {from, to};
    return Shape([=](Vector2 p) { return SegmentDistance(p, from, to) - half; }, Grown(Rect::Around(ends), half));
}

Shape Shape::Path(std::vector<Vector2> points, float width, bool closed) {
    if (points.size() < 2) {
        log::Warn("shape: a path needs 2 points, got {}; drawing nothing", points.size());
        return Shape([](Vector2) { return 1e9f; }, Rect{});
    }
    // Repeating the first point makes the loop below stroke the closing side too.
    if (closed) points.push_back(points.front());
    const float half = width * 0.5f;
    const MaybeRect box = Grown(Rect::Around(points), half);
    return Shape(
        [pts = std::move(points), half](Vector2 p) {
            float d = 1e9f;
            for (std::size_t i = 1; i < pts.size(); ++i) d = std::min(d, SegmentDistance(p, pts[i - 1], pts[i]));
            return d - half;
        },
        box);
}

// The smaller distance has the right sign everywhere, but inside overlapping parts it may
// understate the depth.
Shape Shape::operator|(const Shape& o) const {
    return Shape([a = field_, b = o.field_](Vector2 p) { return std::min((*a)(p), (*b)(p)); },
                 Joined(bounds_, o.bounds_));
}

Shape Shape::operator&(const Shape& o) const {
    return Shape([a = field_, b = o.field_](Vector2 p) { return std::max((*a)(p), (*b)(p)); },
                 Common(bounds_, o.bounds_));
}

// Negating the other field turns it inside out. Removing material cannot extend the shape, so its
// own box still holds.
Shape Shape::operator-(const Shape& o) const {
    return Shape([a = field_, b = o.field_](Vector2 p) { return std::max((*a)(p), -(*b)(p)); }, bounds_);
}

Shape Shape::SmoothUnion(const Shape& o, float k) const {
    // Also keeps the division by k below from meeting zero.
    if (k <= 0) return *this | o;
    return Shape(
        [a = field_, b = o.field_, k](Vector2 p) {
            const float da = (*a)(p), db = (*b)(p);
            const float h = mathf::Clamp01(0.5f + 0.5f * (db - da) / k);
            // Where the distances differ by k or more this is the plain union. Where they are
            // equal, h is 0.5 and the result drops by k/4, which is why the box grows by that
            // much: with k = 0.2, points 0.05 from both lie on the new edge.
            return mathf::Lerp(db, da, h) - k * h * (1 - h);
        },
        Grown(Joined(bounds_, o.bounds_), k / 4));
}

Shape Shape::Rounded(float radius) const {
    return Shape([a = field_, radius](Vector2 p) { return (*a)(p)-radius; }, Grown(bounds_, radius));
}

Shape Shape::Outline(float width) const {
    const float half = width * 0.5f;
    // The band lies half inside and half outside the old edge, so the box grows by half the width.
    return Shape([a = field_, half](Vector2 p) { return std::fabs((*a)(p)) - half; }, Grown(bounds_, half));
}

Shape Shape::Moved(Vector2 offset) const {
    // The field is asked about the point moved back, while the box moves forward; the two must
    // stay opposite.
    return Shape([a = field_, offset](Vector2 p) { return (*a)(p - offset); },
                 Mapped(bounds_, [&](Vector2 q) { return q + offset; }));
}

Shape Shape::Rotated(float degrees, Vector2 about) const {
    // Holds the inverse turn. For 90 degrees, a query at (0,1) looks up (1,0), while the box
    // corner (1,0) is carried to (0,1) by -r.
    const float r = -degrees * kDeg2Rad;
    return Shape([a = field_, r, about](Vector2 p) { return (*a)(about + Rotate(p - about, r)); },
                 Mapped(bounds_, [&](Vector2 q) { return about + Rotate(q - about, -r); }));
}

Shape Shape::Scaled(float factor, Vector2 about) const {
    const float f = std::fabs(factor) > 1e-6f ? factor : 1e-6f;
    // Multiplying by the factor's size keeps the result a distance. A circle of radius 1 scaled by
    // 2 and asked at (4,0) looks up (2,0), gets 1 and returns 2.
    return Shape([a = field_, f, about](Vector2 p) { return (*a)(about + (p - about) / f) * std::fabs(f); },
                 Mapped(bounds_, [&](Vector2 q) { return about + (q - about) * f; }));
}

Shape Shape::MirroredX() const {
    return Shape(
        [a = field_](Vector2 p) {
            // Evaluates the field twice per point, so nesting mirrored shapes doubles the cost
            // each time.
            return std::min((*a)(p), (*a)({-p.x, p.y}));
        },
        Joined(bounds_, Mapped(bounds_, [](Vector2 q) {
                   return Vector2{-q.x, q.y};
               })));
}

}  // namespace engine
