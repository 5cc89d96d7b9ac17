/*
 * Answers overlap, point and ray tests for circles and boxes by comparing distances or intervals.
 * The ray helpers know no length limit; Raycast applies it afterwards and writes the distance only
 * on a hit.
 */
#include "engine/physics/TriggerShape.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

bool CircleTouchesBox(Vector2 centre, float radius, const Rect& box) {
    return (box.ClosestPoint(centre) - centre).SqrLength() <= radius * radius;
}

bool RayHitsCircle(Vector2 origin, Vector2 dir, Vector2 centre, float radius, float& t) {
    const Vector2 m = origin - centre;
    // The ray meets the circle where t * t + 2 * b * t + c = 0, given that dir has length 1. From
    // (0, 0) along (1, 0) towards a circle at (5, 0) of radius 2: b = -5, c = 21, disc = 4, so t =
    // 5 - 2 = 3, the nearer root.
    const float b = Vector2::Dot(m, dir);
    const float c = m.SqrLength() - radius * radius;
    if (c <= 0) {
        t = 0;
        return true;
    }
    if (b > 0) return false;  // outside and pointing away
    const float disc = b * b - c;
    if (disc < 0) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

// The slab test: the ray is inside the box between the last entry and the first exit.
bool RayHitsBox(Vector2 origin, Vector2 dir, const Rect& box, float& t) {
    if (box.Contains(origin)) {
        t = 0;
        return true;
    }
    float enter = 0, leave = std::numeric_limits<float>::infinity();
    const float o[2] = {origin.x, origin.y}, d[2] = {dir.x, dir.y};
    const float lo[2] = {box.min.x, box.min.y}, hi[2] = {box.max.x, box.max.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to these two sides stays between them or misses; dividing by its
        // near-zero component would give useless distances.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis], t2 = (hi[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        // Since enter starts at 0, a box wholly behind the origin has a negative leave and fails
        // here.
        if (enter > leave) return false;
    }
    t = enter;
    return true;
}

}  // namespace

bool TriggerShape::TouchesWithBox(const TriggerShape& o) const {
    // Touches() settles circle pairs itself, so the other shape is a box here.
    if (kind == Kind::Circle) return CircleTouchesBox(centre, radius(), o.bounds());
    if (o.kind == Kind::Circle) return CircleTouchesBox(o.centre, o.radius(), bounds());
    return bounds().Touches(o.bounds());
}

bool TriggerShape::Contains(Vector2 p) const {
    if (kind == Kind::Circle) return (p - centre).SqrLength() <= radius() * radius();
    return bounds().Contains(p);
}

bool TriggerShape::Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const {
    float t = 0;
    const bool hit = kind == Kind::Circle ? RayHitsCircle(origin, direction, centre, radius(), t)
                                          : RayHitsBox(origin, direction, bounds(), t);
    if (!hit || t > maxDistance) return false;
    distance = t;
    return true;
}

}  // namespace engine
