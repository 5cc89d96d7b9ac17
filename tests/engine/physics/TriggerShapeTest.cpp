/*
 * Tests the circle and box shapes used for triggers, through tables of named cases. Touches is
 * asked in both directions and counts shapes that merely meet at an edge or corner. Raycast is
 * checked for the hit and for the distance it writes to its last argument, where a start inside
 * the shape gives 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/TriggerShape.h"

using engine::TriggerShape;
using engine::Vector2;

namespace {

struct TouchCase {
    const char* name;
    TriggerShape a, b;
    bool touch;
};

TEST(TriggerShape, Touches) {
    // Boxes take full sides, so the {2, 2} box at the origin ends at 1 on each axis. Its neighbour
    // at (2, 0) starts at 2 - 1 = 1 and shares that edge, and the one at (2, 2) shares just the
    // corner (1, 1). The circle at height 1.5 touches with radius 0.5 and misses with 0.49.
    const TouchCase cases[] = {
        {"circles apart", TriggerShape::Circle({0, 0}, 1), TriggerShape::Circle({2.1f, 0}, 1), false},
        {"circles touching", TriggerShape::Circle({0, 0}, 1), TriggerShape::Circle({2, 0}, 1), true},
        {"circle inside circle", TriggerShape::Circle({0, 0}, 3), TriggerShape::Circle({0.5f, 0}, 0.1f), true},
        // Near a box's corner the circle's own shape decides, not its bounding box.
        {"circle off a box corner", TriggerShape::Circle({1.6f, 1.6f}, 0.8f), TriggerShape::Box({0, 0}, {2, 2}), false},
        {"circle over a box corner", TriggerShape::Circle({1.5f, 1.5f}, 0.8f), TriggerShape::Box({0, 0}, {2, 2}), true},
        {"circle beside a box edge", TriggerShape::Circle({0, 1.5f}, 0.49f), TriggerShape::Box({0, 0}, {2, 2}), false},
        {"circle inside a box", TriggerShape::Circle({0.2f, 0}, 0.1f), TriggerShape::Box({0, 0}, {2, 2}), true},
        {"boxes apart", TriggerShape::Box({0, 0}, {2, 2}), TriggerShape::Box({0, 2.5f}, {1, 0.9f}), false},
        {"boxes overlapping", TriggerShape::Box({0, 0}, {2, 2}), TriggerShape::Box({0, 1.4f}, {1, 1}), true},
        {"box inside a box", TriggerShape::Box({0, 0}, {10, 10}), TriggerShape::Box({1, 1}, {0.1f, 0.1f}), true},
        // A contact begins the moment two shapes touch: a shared edge or corner is enough.
        {"boxes sharing an edge", TriggerShape::Box({0, 0}, {2, 2}), TriggerShape::Box({2, 0}, {2, 2}), true},
        {"boxes sharing a corner", TriggerShape::Box({0, 0}, {2, 2}), TriggerShape::Box({2, 2}, {2, 2}), true},
        {"circle resting on a box edge", TriggerShape::Circle({0, 1.5f}, 0.5f), TriggerShape::Box({0, 0}, {2, 2}),
         true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Touches(c.b), c.touch) << c.name;
        // Swapping the two shapes must give the same answer, also for a circle against a box.
        EXPECT_EQ(c.b.Touches(c.a), c.touch) << c.name << " (swapped)";
    }
}

struct RayCase {
    const char* name;
    TriggerShape shape;
    Vector2 origin, dir;
    float maxDistance;
    bool hit;
    // Checked for hits alone; the missing cases carry 0 as a filler.
    float distance;
};

TEST(TriggerShape, Raycast) {
    const Vector2 up{0, 1}, right{1, 0};
    // Given length 1, so that distances along the ray are world units.
    const Vector2 diagonal = Vector2{1, 1}.Normalized();
    // The circle at height 5 with radius 1 is first met at 4, so a reach of 3.9 falls short. The
    // box at (3, 1.5) spans y from 0.5 to 2.5, and the ray at y = 3 passes above it.
    const RayCase cases[] = {
        {"circle ahead", TriggerShape::Circle({0, 5}, 1), {0, 0}, up, 10, true, 4},
        {"circle out of reach", TriggerShape::Circle({0, 5}, 1), {0, 0}, up, 3.9f, false, 0},
        {"circle behind", TriggerShape::Circle({0, -5}, 1), {0, 0}, up, 10, false, 0},
        {"circle passed beside", TriggerShape::Circle({1.5f, 5}, 1), {0, 0}, up, 10, false, 0},
        {"start inside a circle", TriggerShape::Circle({0, 0.5f}, 1), {0, 0}, up, 10, true, 0},
        {"box ahead", TriggerShape::Box({3, 0}, {2, 2}), {0, 0}, right, 10, true, 2},
        {"box along a diagonal", TriggerShape::Box({3, 3}, {2, 2}), {0, 0}, diagonal, 10, true, std::sqrt(8.0f)},
        {"box beside a straight ray", TriggerShape::Box({3, 1.5f}, {2, 2}), {0, 3}, right, 10, false, 0},
        {"start inside a box", TriggerShape::Box({0, 0}, {2, 2}), {0.5f, 0.5f}, right, 10, true, 0},
    };
    for (const auto& c : cases) {
        // Starts at a value no hit can have, so a hit that leaves the distance unwritten fails the
        // comparison below.
        float d = -1;
        EXPECT_EQ(c.shape.Raycast(c.origin, c.dir, c.maxDistance, d), c.hit) << c.name;
        if (c.hit) {
            EXPECT_NEAR(d, c.distance, 1e-5f) << c.name;
        }
    }
}

}  // namespace
