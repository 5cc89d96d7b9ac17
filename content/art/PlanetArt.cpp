// The planets that drift behind the play, a few for each world. Each is a
// ball lit from the upper left, its surface worked out per point.
#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"
#include "engine/render/sprite/Noise.h"

namespace content::art {

namespace {

using engine::mathf::Clamp01;

// A ball lit from the upper left: `surface` gives the colour on the unit disc,
// `air` the thin atmosphere at the rim and the halo around it.
template <class Surface>
void Planet(SpritePainter& p, Vector2 centre, float radius, Surface surface, Color air) {
    const Shape disc = Shape::Circle(centre, radius);
    p.Glow(disc, radius * 0.14f, air.WithAlpha(0.3f));
    p.Fill(disc, Paint::Custom([=](Vector2 pt) {
               const Vector2 q = (pt - centre) / radius;
               const float z = std::sqrt(std::max(0.0f, 1 - q.SqrLength()));
               const float light = std::max(0.0f, -0.55f * q.x + 0.45f * q.y + 0.7f * z);
               const float rim = std::pow(1 - z, 3.0f) * (0.25f + light);
               const Color c = surface(q, z);
               const float k = 0.05f + 1.05f * light;
               return Color{Clamp01(c.r * k + air.r * rim), Clamp01(c.g * k + air.g * rim),
                            Clamp01(c.b * k + air.b * rim), 1};
           }));
}

void PlanetAmber(SpritePainter& p) {
    static const engine::Noise storms(17);
    Planet(
        p, {0, 0}, 1.0f,
        [](Vector2 q, float) {
            const float warp = storms.Fractal(q * 3.0f, 4);
            const float band = 0.5f + 0.5f * std::sin(q.y * 13 + warp * 2.2f);
            const float fine = 0.5f + 0.5f * std::sin(q.y * 41 + warp * 4);
            const Color c = Color::Lerp(Hex(0xb8541c), Hex(0xffd290), band);
            return Color::Lerp(c, Hex(0xf29a3a), 0.25f * fine);
        },
        Hex(0xffb060));
    const Vector2 spot{0.32f, -0.3f};
    p.Fill(Shape::Ellipse(spot, {0.17f, 0.08f}), Paint::Radial(spot, 0.17f, Hex(0xc04a1a, 0.8f), Hex(0xd0602a, 0)));
}

void PlanetRinged(SpritePainter& p) {
    constexpr float kTilt = -16;
    const Shape ring = (Shape::Ellipse({0, 0}, {1.18f, 0.3f}) - Shape::Ellipse({0, 0}, {0.78f, 0.19f}));
    const Paint bands = Paint::Custom([](Vector2 pt) {
        const float c = std::cos(-kTilt * engine::kDeg2Rad), s = std::sin(-kTilt * engine::kDeg2Rad);
        const Vector2 q{pt.x * c - pt.y * s, pt.x * s + pt.y * c};
        const float e = Vector2{q.x / 1.18f, q.y / 0.3f}.Length();
        const float stripes = 0.5f + 0.5f * std::sin(e * 70);
        const float alpha = 0.45f + 0.4f * stripes * SmoothStep(0.66f, 0.75f, e);
        return Color::Lerp(Hex(0x8a7a66), Hex(0xf0e2c4), stripes).WithAlpha(alpha);
    });
    const Shape back = (ring & Shape::Box({0, 0.5f}, {3, 1})).Rotated(kTilt);
    const Shape front = (ring & Shape::Box({0, -0.5f}, {3, 1})).Rotated(kTilt);
    p.Fill(back, bands);
    static const engine::Noise haze(29);
    Planet(
        p, {0, 0}, 0.56f,
        [](Vector2 q, float) {
            const float band = 0.5f + 0.5f * std::sin(q.y * 9 + haze.Fractal(q * 2.5f, 3) * 1.5f);
            return Color::Lerp(Hex(0x3a8a9a), Hex(0xbfeee8), band);
        },
        Hex(0x90f0ff));
    p.Fill(front, bands);
}

void PlanetIce(SpritePainter& p) {
    static const engine::Noise cracks(43), frost(44);
    Planet(
        p, {0, 0}, 0.72f,
        [](Vector2 q, float z) {
            const float ridge = std::pow(1 - std::fabs(cracks.Fractal(q * 2.2f / std::max(z, 0.3f), 4)), 12.0f);
            const float f = 0.5f + 0.5f * frost.Fractal(q * 4, 3);
            const float cap = SmoothStep(0.62f, 0.8f, q.y + 0.1f * f);
            Color c = Color::Lerp(Hex(0x6a9ed8), Hex(0xdff2ff), f);
            c = Color::Lerp(c, Hex(0x2a5ab0), ridge * 0.8f);
            return Color::Lerp(c, Color::White(), cap);
        },
        Hex(0xa0e8ff));
}

}  // namespace

void AddPlanetArt(ArtBook& book) {
    book.Add("PlanetAmber", {{2.3f, 2.3f}, 96}, PlanetAmber);
    book.Add("PlanetRinged", {{2.5f, 1.5f}, 96}, PlanetRinged);
    book.Add("PlanetIce", {{1.7f, 1.7f}, 96}, PlanetIce);
}

}  // namespace content::art
