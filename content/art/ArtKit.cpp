/*
 * Supplies the shared brushes, which build on one another: a signed distance to a shape gives a
 * surface normal, the normal gives a brightness under one fixed light, and hulls, glass and
 * buttons are filled with the result. Layers are painted back to front, so the order of calls
 * within a brush decides what covers what.
 */
#include "content/art/ArtKit.h"

#include <cmath>

namespace content::art {

namespace {

// Toward the light: up and to the left, and out of the screen.
constexpr float kLx = -0.477f, kLy = 0.667f, kLz = 0.572f;

Color Clamped(Color c) {
    return {engine::mathf::Clamp01(c.r), engine::mathf::Clamp01(c.g), engine::mathf::Clamp01(c.b), c.a};
}

// Brightness of a surface with normal (nx, ny, nz): 1 where it faces the
// viewer, more toward the light, less away from it; plus a glint.
Color Shade(Color base, float nx, float ny, float nz) {
    // Dividing by kLz makes a flat surface (0, 0, 1) keep its base colour: 0.45 + 0.55 = 1. Facing
    // the light gives about 1.41, and facing away leaves 0.45.
    const float diffuse = std::max(0.0f, nx * kLx + ny * kLy + nz * kLz);
    const float k = 0.45f + 0.55f * diffuse / kLz;
    const float d4 = diffuse * diffuse * diffuse * diffuse, d8 = d4 * d4;
    const float glint = 0.55f * d8 * d8 * d8 * d4;  // a tight highlight: diffuse to the 28th
    return Clamped({base.r * k + glint, base.g * k + glint, base.b * k + glint, base.a});
}

}  // namespace

float SmoothStep(float lo, float hi, float v) {
    const float t = engine::mathf::Clamp01((v - lo) / (hi - lo));
    return t * t * (3 - 2 * t);
}

Shape Symmetric(std::vector<Vector2> rightHalf) {
    // One polygon rather than two halves, so the middle is no edge.
    const std::size_t n = rightHalf.size();
    // Walking back from the last corner continues the outline up the left side. The count is taken
    // beforehand because the list grows, and the corner is copied because a push may move the
    // storage. Ends on the middle line are not repeated: (0, 1), (1, 0), (0, -1) gains only (-1,
    // 0).
    for (std::size_t i = n; i-- > 0;) {
        const Vector2 c = rightHalf[i];
        if (c.x != 0 || (i != 0 && i != n - 1)) rightHalf.push_back({-c.x, c.y});
    }
    return Shape::Polygon(std::move(rightHalf));
}

Shape Mirrored(std::vector<Vector2> corners) { return Shape::Polygon(std::move(corners)).MirroredX(); }

Paint Lit(const Shape& shape, Paint base, float bevel) {
    // The floor keeps the divisions by the bevel finite when it is zero.
    const float b = std::max(bevel, 1e-4f);
    const float e = b * 0.05f;
    return Paint::Custom([shape, base = std::move(base), b, e](Vector2 p) {
        const Color c = base.At(p);
        const float d = shape.Distance(p);
        // The distance is negative inside, so the tilt runs from 1 at the edge to 0 at the bevel's
        // depth, and deeper points are shaded flat. With a bevel of 0.06, a point 0.03 inside
        // tilts by 0.5 and its normal has z = 0.87.
        const float tilt = engine::mathf::Clamp01(1 + d / b);
        if (tilt <= 0) return Shade(c, 0, 0, 1);
        // Two small steps give the direction in which the distance grows, which is outward from
        // the nearest edge.
        const Vector2 g =
            Vector2{shape.Distance(p + Vector2{e, 0}) - d, shape.Distance(p + Vector2{0, e}) - d}.Normalized();
        return Shade(c, g.x * tilt, g.y * tilt, std::sqrt(std::max(0.0f, 1 - tilt * tilt)));
    });
}

void PaintLit(SpritePainter& p, const Shape& shape, Paint base, float bevel) {
    const Shape baked = p.Baked(shape);
    p.Fill(baked, Lit(baked, std::move(base), bevel));
}

Paint Vertical(float top, float bottom, Color high, Color mid, Color low) {
    return Paint::Linear({0, top}, {0, bottom}, {{0, high}, {0.5f, mid}, {1, low}});
}

Shape PaintHull(SpritePainter& p, const Shape& hull, const HullStyle& style) {
    Shape baked = p.Baked(hull, style.glow.a > 0 ? style.glowRadius : style.rimWidth);
    // The glow goes first so that the body covers its inner part, and the rim last so that the lit
    // fill does not hide it.
    if (style.glow.a > 0) p.Glow(baked, style.glowRadius, style.glow);
    p.Fill(baked, Lit(baked, style.body, style.bevel));
    if (style.rimWidth > 0) p.Stroke(baked, style.rimWidth, style.rim);
    return baked;
}

void PaintGlass(SpritePainter& p, const Shape& glass, Color tint) {
    // A shape without bounds gets a small box about the origin, so the sizes below still have
    // something to work from.
    const auto box = glass.bounds().value_or(engine::Rect{{-0.1f, -0.1f}, {0.1f, 0.1f}});
    const Vector2 c = box.centre();
    const float r = std::max(box.width(), box.height()) * 0.6f;
    PaintLit(p, glass,
             Paint::Radial(c + Vector2{-0.2f * r, 0.3f * r}, r,
                           {{0, Scaled(tint, 1.2f)}, {0.55f, tint}, {1, Scaled(tint, 0.25f)}}),
             r * 0.5f);
    const Shape glint = Shape::Ellipse(c + Vector2{-0.18f * box.width(), 0.22f * box.height()},
                                       {box.width() * 0.16f, box.height() * 0.2f});
    p.Fill(glint & glass, Color{1, 1, 1, 0.55f});
}

void RoundButton(SpritePainter& p, float radius, Color ring) {
    const Shape disc = Shape::Circle({0, 0}, radius);
    p.Glow(disc, radius * 0.12f, ring.WithAlpha(0.35f));
    p.Fill(disc,
           Paint::Radial({-0.2f * radius, 0.3f * radius}, radius * 1.3f, Hex(0x1c2a52, 0.92f), Hex(0x050814, 0.92f)));
    const Shape band = Shape::Ring({0, 0}, radius * 0.93f, radius * 0.08f);
    PaintLit(p, band, Color::Lerp(ring, Color::White(), 0.2f), radius * 0.05f);
    p.Fill(Shape::Ellipse({0, radius * 0.45f}, {radius * 0.6f, radius * 0.28f}) & disc, Color{1, 1, 1, 0.1f});
}

void Glyph(SpritePainter& p, const Shape& glyph, Color glow) {
    p.Glow(glyph, 0.06f, glow.WithAlpha(0.6f));
    p.Fill(glyph, Vertical(0.4f, -0.4f, Color::White(), Hex(0xeaf6ff), Hex(0xb8d8f0)));
}

void PaintLight(SpritePainter& p, Vector2 at, float radius, Color color) {
    // The halo starts from a disc of 0.3 radius and spreads 0.7 more, so the whole light ends at
    // `radius`.
    p.Glow(Shape::Circle(at, radius * 0.3f), radius * 0.7f, color.WithAlpha(color.a * 0.55f));
    p.Fill(Shape::Circle(at, radius * 0.38f),
           Paint::Radial(at, radius * 0.38f,
                         {{0, Color::White()}, {0.45f, Color::Lerp(color, Color::White(), 0.6f)}, {1, color}}));
}

void PaintEye(SpritePainter& p, Vector2 at, float radius, Color color) {
    p.Fill(Shape::Circle(at, radius * 1.25f), Hex(0x07080c));
    // The hot core is 0.38 * 2.2, about 0.84 of the radius, which leaves a dark band inside the
    // socket's 1.25.
    PaintLight(p, at, radius * 2.2f, color);
}

}  // namespace content::art
