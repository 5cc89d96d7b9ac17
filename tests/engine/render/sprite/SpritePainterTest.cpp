/*
 * Paints small sprites and reads single pixels back to check coverage, colour, layering and the
 * handling of bad input. A SpritePainter takes its layers in call order, and Finish turns them
 * into a sprite whose texture holds the bytes. The factory test goes the other way round: it hands
 * over a paint function that runs when the pixels are first wanted. The last two tests paint the
 * same picture directly and through a precomputed shape or paint, and allow small differences in
 * the bytes.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/sprite/SpriteFactory.h"

using namespace engine;

namespace {

struct Pixel {
    int r, g, b, a;
};

// Reads one pixel, with x from the left and y from the top row down. Nothing checks the range, so
// both must lie inside the texture.
Pixel At(const SpriteRef& s, int x, int y) {
    const auto& px = s->texture()->pixels();
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(s->texture()->width()) + static_cast<std::size_t>(x)) *
        4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

}  // namespace

TEST(SpritePainter, EdgesAreSmoothInsideSolidOutsideClear) {
    SpritePainter p({1, 1}, 64);
    p.Fill(Shape::Circle({0, 0}, 0.4f), Color::Red());
    SpriteRef s = p.Finish("disc");
    // An assertion, because the pixel positions below mean nothing at another width.
    ASSERT_EQ(s->texture()->width(), 64);
    EXPECT_EQ(At(s, 32, 32).a, 255);
    EXPECT_EQ(At(s, 1, 1).a, 0);
    // Along the middle row the edge crosses x = 32 - 25.6: a partly covered pixel.
    int partial = 0;
    // Stops at the middle so that the left edge alone is counted. The edge lies at 6.4, and a ramp
    // about one pixel wide touches one or two pixels.
    for (int x = 0; x < 32; ++x) partial += At(s, x, 32).a > 0 && At(s, x, 32).a < 255;
    EXPECT_GE(partial, 1);
    EXPECT_LE(partial, 2);
    // Pixel 5 has its centre at 5.5, outside the edge at 6.4, so its alpha is 0. Filtering still
    // blends its colour with its neighbours, and black there would leave a dark rim.
    EXPECT_EQ(At(s, 5, 32).r, 255) << "clear pixels next to the shape carry its colour, for clean scaling";
    EXPECT_FLOAT_EQ(s->worldSize().x, 1);
}

TEST(SpritePainter, ConcavePolygonsAndSubtractionFillTheRightPixels) {
    // An L shape: the upper-right quarter is outside.
    SpritePainter p({2, 2}, 16);
    p.Fill(Shape::Polygon({{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}}) - Shape::Circle({-0.5f, -0.5f}, 0.2f),
           Color::White());
    SpriteRef s = p.Finish("ell");
    // Pixel (4, 4) lies at about (-0.72, 0.72) in units, inside the upright arm of the L.
    EXPECT_EQ(At(s, 4, 4).a, 255) << "upper left";
    EXPECT_EQ(At(s, 28, 28).a, 255) << "lower right";
    EXPECT_EQ(At(s, 28, 4).a, 0) << "upper right is cut out";
    // Pixel (8, 24) lies at about (-0.47, -0.53), well within 0.2 of the hole's centre.
    EXPECT_EQ(At(s, 8, 24).a, 0) << "the hole";
}

TEST(SpritePainter, GradientsAndGlowLayerInOrder) {
    SpritePainter p({1, 1}, 32);
    p.Glow(Shape::Circle({0, 0}, 0.2f), 0.2f, Color::FromBytes(0, 0, 255));
    p.Fill(Shape::Circle({0, 0}, 0.2f), Paint::Linear({-0.2f, 0}, {0.2f, 0}, Color::Black(), Color::White()));
    SpriteRef s = p.Finish("glowing");
    const Pixel halo = At(s, 16, 5);  // 0.33 units above the centre: in the glow
    EXPECT_GT(halo.a, 0);
    EXPECT_LT(halo.a, 255);
    EXPECT_EQ(halo.b, 255);
    // This also proves the order: the glow is solid blue inside the circle, so painted last it
    // would leave no red in either pixel.
    EXPECT_LT(At(s, 12, 16).r, At(s, 20, 16).r) << "dark on the left, light on the right";
}

TEST(SpriteFactory, MakesEachKeyOnceAndPaintsItWhenFirstDrawn) {
    int painted = 0;
    // Captures the counter by reference and runs later than the Get calls, so the counter must
    // still exist when the pixels are asked for.
    auto art = [&](SpritePainter& p) {
        ++painted;
        p.Fill(Shape::Star({0, 0}, 5, 0.5f, 0.2f), Color::White());
    };
    SpriteRef a = SpriteFactory::Get("test.star", {}, art);
    SpriteRef b = SpriteFactory::Get("test.star", {}, art);
    EXPECT_EQ(a, b);
    EXPECT_EQ(painted, 0) << "nothing asked for its pixels yet";
    // The size is available without running the paint function.
    EXPECT_EQ(a->texture()->width(), 128);
    a->texture()->pixels();
    // Both handles lead to the same texture, so this second request finds the pixels made.
    b->texture()->pixels();
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(SpriteFactory::Find("test.star"), a);
    log::Capture capture;
    EXPECT_EQ(SpriteFactory::Find("test.nothing"), nullptr);
    EXPECT_TRUE(capture.Contains("sprite 'test.nothing' was never made"));
}

TEST(SpritePainter, BadSizesAndShapesAreLoggedWithSafeDefaults) {
    // Capturing has to begin before the painter is built, since the constructor's complaint is
    // among those checked.
    log::Capture capture;
    SpritePainter p({0, -3}, -5);
    p.Fill(Shape::Polygon({{0, 0}, {1, 1}}), Color::White());
    SpriteRef s = p.Finish("odd");
    EXPECT_TRUE(capture.Contains("pixels per unit -5"));
    EXPECT_TRUE(capture.Contains("a polygon needs 3 corners"));
    // A width of zero still gives one pixel, and the negative height and scale give a usable
    // texture of 300 rows.
    EXPECT_EQ(s->texture()->width(), 1);
    EXPECT_EQ(s->texture()->height(), 300);
}

TEST(SpritePainter, CustomPaintColoursEachPixelAndAnEmptyOneIsWhite) {
    SpritePainter p({1, 1}, 8);
    // The function receives positions in units, not pixels: column 1 is at x = -0.31 and turns
    // red, column 6 is at 0.31 and turns blue.
    p.Flood(Paint::Custom([](Vector2 q) { return q.x < 0 ? Color::Red() : Color::FromBytes(0, 0, 255); }));
    SpriteRef s = p.Finish("halves");
    EXPECT_EQ(At(s, 1, 4).r, 255);
    EXPECT_EQ(At(s, 6, 4).b, 255);
    EXPECT_EQ(At(s, 6, 4).r, 0);
    log::Capture capture;
    SpritePainter q({1, 1}, 4);
    q.Flood(Paint::Custom(nullptr));
    EXPECT_TRUE(capture.Contains("no colour function"));
    // Green tells white apart from the red and blue used above and from black.
    EXPECT_EQ(At(q.Finish("plain"), 2, 2).g, 255);
}

TEST(SpritePainter, BakedShapePaintsLikeTheShape) {
    const Shape star = Shape::Star({0.1f, 0}, 5, 0.45f, 0.2f).Rounded(0.02f) | Shape::Circle({-0.3f, -0.3f}, 0.15f);
    // Finishes the painter it is given, so each run needs one of its own.
    auto paint = [](const Shape& s, SpritePainter& p) {
        p.Glow(s, 0.1f, Color::FromBytes(0, 0, 255));
        p.Fill(s, Color::Red());
        p.Stroke(s, 0.03f, Color::White());
        return p.Finish("star")->texture()->pixels();
    };
    SpritePainter plain({1.2f, 1.1f}, 60), baked({1.2f, 1.1f}, 60);
    // Made by the painter that will use it, before anything is painted. The second argument equals
    // the glow's width, the farthest any layer below reaches from the shape.
    const Shape fast = baked.Baked(star, 0.1f);
    EXPECT_NEAR(fast.Distance({0.2f, 0.13f}), star.Distance({0.2f, 0.13f}), 0.002f)
        << "between pixels the distance is blended";
    EXPECT_EQ(fast.Distance({5, 5}), star.Distance({5, 5})) << "outside the surface the shape itself answers";
    const auto a = paint(star, plain), b = paint(fast, baked);
    // The loop indexes both arrays by the size of the first.
    ASSERT_EQ(a.size(), b.size());
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    EXPECT_LE(worst, 3);
}

TEST(SpritePainter, SampledPaintMatchesASmoothPaint) {
    // A straight gradient blends exactly between the sampled points.
    const Paint ramp = Paint::Linear({-1, -1.2f}, {1, 0.8f}, Color::Black(), Color::White());
    // Over this canvas the ramp runs from 0.3 to 0.8 of its length, since the share is (x + y +
    // 2.2) / 4. It never reaches an end, where clamping would put a bend in it that blending could
    // not follow.
    SpritePainter plain({1, 1}, 40), sampled({1, 1}, 40);
    plain.Flood(ramp);
    sampled.Flood(sampled.Sampled(ramp, 7));
    const auto a = plain.Finish("ramp")->texture()->pixels(), b = sampled.Finish("ramp")->texture()->pixels();
    // Asserting stops at the first wrong byte instead of reporting up to 6400 of them.
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(a[i], b[i], 1) << "byte " << i;
}
