/*
 * Tests a shape that is either a circle or a box, by tables of named cases. Overlaps is asked in
 * both directions, and Raycast is checked for the hit and for the distance it writes to its last
 * argument. The shapes stand alone here, with no runtime or world behind them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Shape2D.h"

using engine::Shape2D;
using engine::Vector2;

namespace {

struct OverlapCase {
    const char* name;
    Shape2D a, b;
    bool overlap;
};

TEST(Shape2D, Overlaps) {
    // Boxes take a centre and full sides, so a {2, 2} box at the origin ends at 1 on each axis. A
    // circle at (1.6, 1.6) is about 0.85 from the corner (1, 1) and misses with radius 0.8; at
    // (1.5, 1.5) it is about 0.71 away and overlaps.
    const OverlapCase cases[] = {
        {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2.1f, 0}, 1), false},
        {"circles touching", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2, 0}, 1), true},
        {"circle inside circle", Shape2D::Circle({0, 0}, 3), Shape2D::Circle({0.5f, 0}, 0.1f), true},
        // Near a box's corner the circle's own shape decides, not its bounding box.
        {"circle off a box corner", Shape2D::Circle({1.6f, 1.6f}, 0.8f), Shape2D::Box({0, 0}, {2, 2}), false},
        {"circle over a box corner", Shape2D::Circle({1.5f, 1.5f}, 0.8f), Shape2D::Box({0, 0}, {2, 2}), true},
        {"circle beside a box edge", Shape2D::Circle({0, 1.5f}, 0.49f), Shape2D::Box({0, 0}, {2, 2}), false},
        {"circle inside a box", Shape2D::Circle({0.2f, 0}, 0.1f), Shape2D::Box({0, 0}, {2, 2}), true},
        {"boxes apart", Shape2D::Box({0, 0}, {2, 2}), Shape2D::Box({0, 2.5f}, {1, 0.9f}), false},
        {"boxes overlapping", Shape2D::Box({0, 0}, {2, 2}), Shape2D::Box({0, 1.4f}, {1, 1}), true},
        {"box inside a box", Shape2D::Box({0, 0}, {10, 10}), Shape2D::Box({1, 1}, {0.1f, 0.1f}), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlap) << c.name;
        // The answer must not depend on which shape is asked, also when one is a circle and the
        // other a box.
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlap) << c.name << " (swapped)";
    }
}

struct RayCase {
    const char* name;
    Shape2D shape;
    Vector2 origin, dir;
    float maxDistance;
    bool hit;
    // Compared for hits alone; the 0 in the missing cases is a filler.
    float distance;
};

TEST(Shape2D, Raycast) {
    const Vector2 up{0, 1}, right{1, 0};
    // Brought to length 1 so that the distance along the ray is in world units.
    const Vector2 diagonal = Vector2{1, 1}.Normalized();
    // The diagonal ray enters the box, which spans 2 to 4 on both axes, at its corner (2, 2),
    // hence the square root of 8. A start inside a shape is a hit at distance 0.
    const RayCase cases[] = {
        {"circle ahead", Shape2D::Circle({0, 5}, 1), {0, 0}, up, 10, true, 4},
        {"circle out of reach", Shape2D::Circle({0, 5}, 1), {0, 0}, up, 3.9f, false, 0},
        {"circle behind", Shape2D::Circle({0, -5}, 1), {0, 0}, up, 10, false, 0},
        {"circle passed beside", Shape2D::Circle({1.5f, 5}, 1), {0, 0}, up, 10, false, 0},
        {"start inside a circle", Shape2D::Circle({0, 0.5f}, 1), {0, 0}, up, 10, true, 0},
        {"box ahead", Shape2D::Box({3, 0}, {2, 2}), {0, 0}, right, 10, true, 2},
        {"box along a diagonal", Shape2D::Box({3, 3}, {2, 2}), {0, 0}, diagonal, 10, true, std::sqrt(8.0f)},
        {"box beside a straight ray", Shape2D::Box({3, 1.5f}, {2, 2}), {0, 3}, right, 10, false, 0},
        {"start inside a box", Shape2D::Box({0, 0}, {2, 2}), {0.5f, 0.5f}, right, 10, true, 0},
    };
    for (const auto& c : cases) {
        // No valid distance is negative, so a hit that failed to write its distance would show up
        // below.
        float d = -1;
        EXPECT_EQ(c.shape.Raycast(c.origin, c.dir, c.maxDistance, d), c.hit) << c.name;
        if (c.hit) {
            EXPECT_NEAR(d, c.distance, 1e-5f) << c.name;
        }
    }
}

}  // namespace
