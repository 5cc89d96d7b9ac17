// Shapes made from the primitives know where they lie, and the painter visits
// only the pixels there: the pictures must not change for it.
#include <gtest/gtest.h>

#include "engine/render/SpritePainter.h"

using namespace engine;

namespace {

// The same distance field with no bounds: the painter visits every pixel.
Shape Unbounded(const Shape& s) {
    // The lambda holds its own copy of the shape, so the result stays valid after the argument is
    // gone. A shape built from a bare function has no bounds.
    return Shape([s](Vector2 p) { return s.Distance(p); });
}

// Runs the three ways of painting one after another. Glow and stroke also colour pixels outside
// the shape's edge, so a pixel span taken from the bounds without that margin would cut them off
// and change the bytes returned.
std::vector<uint8_t> Painted(const Shape& shape) {
    // Off-centre pivot and an uneven size, so that rounding in the pixel span shows.
    SpritePainter p({2.3f, 1.7f}, 40, {0.3f, 0.6f});
    p.Glow(shape, 0.15f, {0.2f, 0.6f, 1, 0.7f});
    p.Fill(shape, Paint::Linear({-1, 0}, {1, 0}, Color::Red(), Color::White()));
    p.Stroke(shape, 0.04f, Color::Black());
    return p.Finish("shape")->texture()->pixels();
}

struct Case {
    const char* name;
    Shape shape;
};

}  // namespace

TEST(Shape, BoundsLeaveThePictureUnchanged) {
    const Shape hull = Shape::Polygon({{0, 0.5f}, {0.3f, -0.3f}, {0.05f, -0.2f}});
    // Covers the primitives and the operations that have to carry the bounds along. A box that is
    // too small after one of them shows up as missing pixels.
    const Case cases[] = {
        {"circle", Shape::Circle({0.2f, -0.1f}, 0.3f)},
        {"ellipse", Shape::Ellipse({-0.3f, 0.2f}, {0.4f, 0.15f})},
        {"box", Shape::Box({0.1f, 0}, {0.6f, 0.3f}, 0.08f)},
        {"star", Shape::Star({0, 0}, 5, 0.45f, 0.2f, 17)},
        {"ring", Shape::Ring({-0.2f, 0}, 0.3f, 0.06f)},
        {"segment", Shape::Segment({-0.5f, -0.4f}, {0.4f, 0.3f}, 0.1f)},
        {"path", Shape::Path({{-0.6f, 0}, {0, 0.4f}, {0.5f, -0.2f}}, 0.05f, true)},
        {"mirrored", hull.Moved({0.2f, 0}).MirroredX()},
        {"rotated", Shape::Box({0.3f, 0.1f}, {0.5f, 0.1f}).Rotated(35, {0.1f, 0.1f})},
        {"scaled", hull.Scaled(1.6f, {0, -0.2f})},
        {"rounded outline", hull.Rounded(0.05f).Outline(0.03f)},
        {"union", Shape::Circle({-0.5f, 0}, 0.2f) | Shape::Circle({0.6f, 0.2f}, 0.15f)},
        {"smooth union", Shape::Circle({-0.2f, 0}, 0.2f).SmoothUnion(Shape::Circle({0.2f, 0}, 0.2f), 0.2f)},
        {"intersection", Shape::Circle({0, 0}, 0.5f) & Shape::Box({0.4f, 0}, {0.5f, 0.5f})},
        {"cut", Shape::Circle({0, 0}, 0.5f) - Shape::Circle({0.2f, 0}, 0.3f)},
        {"off the edge", Shape::Circle({1.4f, 0.9f}, 0.3f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.shape.bounds()) << "a shape made of primitives knows its box";
        // Compares the raw bytes, with no tolerance: the bounds may save work but must not alter a
        // single pixel.
        EXPECT_EQ(Painted(c.shape), Painted(Unbounded(c.shape)));
    }
}

TEST(Shape, BoundsFollowTheShape) {
    const Shape dot = Shape::Circle({0, 0}, 0.1f);
    const Rect moved = *dot.Moved({1, 2}).bounds();
    EXPECT_NEAR(moved.center().x, 1, 1e-5f);
    EXPECT_NEAR(moved.center().y, 2, 1e-5f);
    // A quarter turn about the origin takes the centre from (1, 0) to (0, 1), so the bounds must
    // turn with the shape and not stay in place.
    const Rect turned = *Shape::Box({1, 0}, {0.2f, 0.2f}).Rotated(90).bounds();
    EXPECT_NEAR(turned.center().x, 0, 1e-5f);
    EXPECT_NEAR(turned.center().y, 1, 1e-5f);
    // Mirroring keeps the original beside its reflection: the dot at x = 1 spans 0.9 to 1.1, and
    // with its twin the box runs from -1.1 to 1.1.
    const Rect both = *dot.Moved({1, 0}).MirroredX().bounds();
    EXPECT_NEAR(both.x, -1.1f, 1e-5f);
    EXPECT_NEAR(both.xMax(), 1.1f, 1e-5f);
    // Rounding grows the radius from 0.1 to 0.3, which makes the box 0.6 wide.
    EXPECT_NEAR(dot.Rounded(0.2f).bounds()->width, 0.6f, 1e-5f);
    EXPECT_FALSE(Unbounded(dot).bounds());
    EXPECT_FALSE((dot | Unbounded(dot)).bounds()) << "a union with an unknown extent is unknown";
    EXPECT_TRUE((Unbounded(dot) & dot).bounds()) << "an intersection lies within its bounded side";
}
