// Shapes made from the primitives know where they lie, and the painter visits
// only the pixels there: the pictures must not change for it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/sprite/SpritePainter.h"

using namespace engine;

namespace {

// The same distance field with no bounds: the painter visits every pixel.
Shape Unbounded(const Shape& s) {
    // The lambda holds its own copy of the shape, so the result stays valid after the argument is
    // gone. A shape built from a bare function reports no bounds, which BoundsFollowTheShape
    // checks.
    return Shape([s](Vector2 p) { return s.Distance(p); });
}

// Paints one picture with a glow, a gradient fill and a stroke, then returns a copy of its bytes.
// At 40 pixels per unit the canvas is 92 by 68 pixels. Both shapes of a comparison must come
// through here, so that nothing but the bounds can differ.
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
    // A lopsided triangle: a mirrored or turned box worked out wrongly would cut off part of it.
    const Shape hull = Shape::Polygon({{0, 0.5f}, {0.3f, -0.3f}, {0.05f, -0.2f}});
    // Primitives come first, then moved, scaled and rounded shapes, then combinations, since each
    // way of making a shape has to derive its box. The last circle reaches x = 1.7, past the
    // canvas edge at 1.61, so its pixel span has to be clipped.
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
        // Without bounds both pictures would be painted the same way, and the comparison below
        // would pass without testing anything.
        ASSERT_TRUE(c.shape.bounds()) << "a shape made of primitives knows its box";
        // Byte for byte, with no tolerance: a box one pixel too small shows up as a difference.
        EXPECT_EQ(Painted(c.shape), Painted(Unbounded(c.shape)));
    }
}

TEST(Shape, BoundsFollowTheShape) {
    const Shape dot = Shape::Circle({0, 0}, 0.1f);
    // The bounds are optional, and dereferencing them is valid here because a circle has them.
    const Rect moved = *dot.Moved({1, 2}).bounds();
    EXPECT_NEAR(moved.centre().x, 1, 1e-5f);
    EXPECT_NEAR(moved.centre().y, 2, 1e-5f);
    // A quarter turn about the origin takes the centre from (1, 0) to (0, 1), so positive angles
    // run counter-clockwise.
    const Rect turned = *Shape::Box({1, 0}, {0.2f, 0.2f}).Rotated(90).bounds();
    EXPECT_NEAR(turned.centre().x, 0, 1e-5f);
    EXPECT_NEAR(turned.centre().y, 1, 1e-5f);
    // Mirroring keeps the original side as well: the dot spans 0.9 to 1.1, and with its reflection
    // the box runs from -1.1 to 1.1.
    const Rect both = *dot.Moved({1, 0}).MirroredX().bounds();
    EXPECT_NEAR(both.min.x, -1.1f, 1e-5f);
    EXPECT_NEAR(both.max.x, 1.1f, 1e-5f);
    // Rounding grows the radius from 0.1 to 0.3, so the width becomes 0.6.
    EXPECT_NEAR(dot.Rounded(0.2f).bounds()->width(), 0.6f, 1e-5f);
    EXPECT_FALSE(Unbounded(dot).bounds());
    EXPECT_FALSE((dot | Unbounded(dot)).bounds()) << "a union with an unknown extent is unknown";
    EXPECT_TRUE((Unbounded(dot) & dot).bounds()) << "an intersection lies within its bounded side";
}

// What Fill and Glow promise at every pixel, worked out from the distance alone.
TEST(SpritePainter, TilesSkipNothingThatShows) {
    const Shape shapes[] = {
        Shape::Circle({0.3f, -0.2f}, 0.7f),
        Shape::Ellipse({0, 0}, {1.1f, 0.3f}),
        Shape::Box({0, 0}, {1.6f, 1.2f}, 0.3f).Outline(0.05f),
        Shape::Circle({-0.4f, 0}, 0.4f).SmoothUnion(Shape::Circle({0.4f, 0.1f}, 0.35f), 0.3f),
    };
    constexpr float kPpu = 50, kGlow = 0.3f;
    for (const Shape& shape : shapes) {
        // Two painters, so that the alpha of the fill and that of the glow can be read separately.
        SpritePainter fill({3, 2.5f}, kPpu), glow({3, 2.5f}, kPpu);
        fill.Fill(shape, Color::White());
        glow.Glow(shape, kGlow, Color::White());
        const auto filled = fill.Finish("fill")->texture()->pixels(), glowed = glow.Finish("glow")->texture()->pixels();
        int checked = 0;
        for (int y = 0; y < fill.pixelHeight(); ++y)
            for (int x = 0; x < fill.pixelWidth(); ++x) {
                // The pixel's centre in units, with the origin mid-canvas and rows running
                // downwards: pixel (0, 0) lies at (-1.49, 1.24).
                const Vector2 p{(x + 0.5f) / kPpu - 1.5f, 1.25f - (y + 0.5f) / kPpu};
                const float d = shape.Distance(p);
                // Falls from 1 at the edge to 0 at the glow's width. At d = 0.15 it is 0.5, which
                // squared gives an alpha of 0.25.
                const float t = 1 - std::clamp(d / kGlow, 0.0f, 1.0f);
                // The fill's edge is a ramp one pixel wide centred on d = 0: half covered on the
                // edge, full at -0.01 and clear at 0.01.
                const float fillAlpha = std::clamp(0.5f - d * kPpu, 0.0f, 1.0f), glowAlpha = d <= 0 ? 1 : t * t;
                // Four bytes a pixel, row by row; the 3 picks alpha.
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(fill.pixelWidth()) +
                                       static_cast<std::size_t>(x)) *
                                          4 +
                                      3;
                ASSERT_NEAR(filled[i], fillAlpha * 255, 1) << "fill at " << x << ", " << y;
                // The ellipse's field is only close to a distance away from its edge: its
                // faintest halo may reach a shade past its box.
                ASSERT_NEAR(glowed[i], glowAlpha * 255, 2) << "glow at " << x << ", " << y;
                ++checked;
            }
        // Makes sure the loops ran over the whole 3 by 2.5 canvas, as an empty one would pass
        // unnoticed.
        EXPECT_EQ(checked, 150 * 125);
    }
}
