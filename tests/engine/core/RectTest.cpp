/*
 * Checks the geometry of Rect, mostly against the unit square, with numbers that can be followed
 * by hand. The main concern is what happens at the border: whether a shared edge, a shared corner
 * or an empty rectangle counts.
 */
#include <gtest/gtest.h>

#include "engine/core/Rect.h"

using engine::Rect;
using engine::Vector2;

namespace {

// The first pair is the corner with the smallest x and y, the second the corner with the largest,
// not a size.
const Rect kUnit{{0, 0}, {1, 1}};

// Triggers begin on touching, culling needs shared area: the two tests part
// exactly at rectangles that share only an edge or a corner.
TEST(Rect, TouchingCountsForTouchesButNotForOverlaps) {
    struct Case {
        const char* name;
        Rect other;
        bool touches, overlaps;
    };
    const Case cases[] = {
        {"apart", {{1.5f, 0}, {2, 1}}, false, false},
        {"sharing an edge", {{1, 0}, {2, 1}}, true, false},
        {"sharing a corner", {{1, 1}, {2, 2}}, true, false},
        {"sharing part of an edge", {{0.5f, -1}, {0.7f, 0}}, true, false},
        {"a point on the edge", {{1, 0.5f}, {1, 0.5f}}, true, false},
        {"overlapping a sliver", {{0.999f, 0.5f}, {2, 2}}, true, true},
        {"inside", {{0.25f, 0.25f}, {0.75f, 0.75f}}, true, true},
        {"around", {{-1, -1}, {2, 2}}, true, true},
        {"itself", kUnit, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kUnit.Touches(c.other), c.touches);
        // Both tests must be symmetric, so each case is asked from either side.
        EXPECT_EQ(c.other.Touches(kUnit), c.touches) << "swapped";
        EXPECT_EQ(kUnit.Overlaps(c.other), c.overlaps);
        EXPECT_EQ(c.other.Overlaps(kUnit), c.overlaps) << "swapped";
    }
}

TEST(Rect, ContainsItsEdgesAndCorners) {
    // Edges belong to the rectangle on all four sides, so a point on a border shared by two
    // rectangles is in both.
    for (Vector2 p : {Vector2{0, 0}, Vector2{1, 1}, Vector2{0, 0.5f}, Vector2{0.5f, 1}, Vector2{0.5f, 0.5f}})
        EXPECT_TRUE(kUnit.Contains(p)) << p.x << ", " << p.y;
    for (Vector2 p : {Vector2{-0.001f, 0.5f}, Vector2{0.5f, 1.001f}, Vector2{2, 2}})
        EXPECT_FALSE(kUnit.Contains(p)) << p.x << ", " << p.y;
}

TEST(Rect, BuiltFromCornerCentreOrPointsAlike) {
    // The corner plus the size gives the far corner: -1 + 4 = 3 and 2 + 2 = 4. From the centre it
    // is half the size either way: 1 - 2 = -1 and 1 + 2 = 3.
    const Rect byCorner = Rect::FromCorner({-1, 2}, {4, 2});
    EXPECT_EQ(byCorner, (Rect{{-1, 2}, {3, 4}}));
    EXPECT_EQ(Rect::FromCentre({1, 3}, {4, 2}), byCorner);
    EXPECT_EQ(byCorner.centre(), Vector2(1, 3));
    EXPECT_EQ(byCorner.size(), Vector2(4, 2));
    EXPECT_FLOAT_EQ(byCorner.width(), 4);
    EXPECT_FLOAT_EQ(byCorner.height(), 2);
    // The smallest x and the smallest y come from different points, so each axis has to be
    // searched by itself.
    const Vector2 points[] = {{3, 2}, {-1, 4}, {0, 3}};
    EXPECT_EQ(Rect::Around(points), byCorner);
    // Growing moves each side outwards by 1, so 4 by 2 becomes 6 by 4.
    EXPECT_EQ(byCorner.Grown(1), (Rect{{-2, 1}, {4, 5}}));
}

TEST(Rect, IntersectKeepsTheCommonPartAndIsEmptyWhenApart) {
    EXPECT_EQ(kUnit.Intersect({{0.5f, -1}, {3, 0.5f}}), (Rect{{0.5f, 0}, {1, 0.5f}}));
    // The larger of the lower corners is (2, 2) and the smaller of the upper ones (1, 1), which
    // would give a size of -1. The result must have size zero instead.
    const Rect apart = kUnit.Intersect({{2, 2}, {3, 3}});
    EXPECT_EQ(apart.size(), Vector2(0, 0));
    EXPECT_FALSE(apart.Overlaps(kUnit)) << "an empty clip lets nothing through";
}

TEST(Rect, EncapsulateAndClosestPoint) {
    Rect r = kUnit;
    r.Encapsulate(Rect{{-2, 0.5f}, {-1, 3}});
    EXPECT_EQ(r, (Rect{{-2, 0}, {1, 3}}));
    // Each axis is clamped by itself: x goes from 3 to 1, while y is already in range and stays.
    EXPECT_EQ(kUnit.ClosestPoint({3, 0.5f}), Vector2(1, 0.5f));
    EXPECT_EQ(kUnit.ClosestPoint({-1, -1}), Vector2(0, 0));
    EXPECT_EQ(kUnit.ClosestPoint({0.2f, 0.3f}), Vector2(0.2f, 0.3f)) << "a point inside is its own closest point";
}

}  // namespace
