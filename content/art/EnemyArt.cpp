// Enemies (nose down: they come from the top), asteroids and the two bosses.
#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"
#include "engine/core/Random.h"
#include "engine/render/sprite/Noise.h"

namespace content::art {

namespace {

// A menacing lamp: a hot core in a coloured halo.
void Eye(SpritePainter& p, Vector2 at, float radius, Color color) {
    // The dark disc goes down first, a quarter wider than `radius`, so that the halo has something
    // black to stand out against on a bright hull.
    p.Fill(Shape::Circle(at, radius * 1.25f), Hex(0x07080c));
    PaintLight(p, at, radius * 2.2f, color);
}

void Scout(SpritePainter& p) {
    // Only the right half is listed, nose first, and the list starts and ends at x = 0 so that the
    // halves meet on the centre line. The nose has the lowest y because the ship points down.
    const Shape body =
        Symmetric({{0, -0.3f}, {0.1f, -0.1f}, {0.27f, 0.1f}, {0.23f, 0.19f}, {0.08f, 0.12f}, {0, 0.18f}});
    const Shape fins = Mirrored({{0.04f, 0.08f}, {0.13f, 0.27f}, {0.03f, 0.23f}});
    // The fins join the body before anything is painted, so the bevel, rim and glow follow the
    // joint outline and no seam shows between them.
    const Shape hull = (body | fins).Rounded(0.008f);
    PaintHull(p, hull,
              {.body = Vertical(0.25f, -0.3f, Hex(0x8dffd6), Hex(0x16b98c), Hex(0x07403f)),
               .bevel = 0.045f,
               .rimWidth = 0.012f,
               .glow = Hex(0x2fffc0, 0.35f),
               .glowRadius = 0.06f});
    p.Fill(Mirrored({{0.12f, 0.0f}, {0.24f, 0.12f}, {0.2f, 0.15f}, {0.1f, 0.07f}}), Hex(0x0b3a3c, 0.8f));
    PaintGlass(p, Shape::Ellipse({0, -0.05f}, {0.045f, 0.09f}), Hex(0x9bff5a));
    PaintLight(p, {0, 0.2f}, 0.08f, Hex(0x5fffc8));
}

void Fighter(SpritePainter& p) {
    const Shape wings = Symmetric(
        {{0, -0.2f}, {0.36f, -0.27f}, {0.39f, -0.15f}, {0.2f, 0.08f}, {0.31f, 0.3f}, {0.12f, 0.25f}, {0, 0.28f}});
    const Shape fuselage = Symmetric({{0, -0.4f}, {0.08f, -0.2f}, {0.1f, 0.2f}, {0.06f, 0.34f}, {0, 0.34f}});
    const Shape guns = Shape::Box({0.36f, -0.3f}, {0.04f, 0.14f}, 0.015f).MirroredX();
    const Shape hull = (wings | fuselage | guns).Rounded(0.008f);
    PaintHull(p, hull,
              {.body = Vertical(0.3f, -0.3f, Hex(0xffc070), Hex(0xf06a12), Hex(0x6e2404)),
               .bevel = 0.05f,
               .glow = Hex(0xff8a2a, 0.35f),
               .glowRadius = 0.07f});
    // Painted a second time, in steel over the orange hull. The fuselage also has to stay in the
    // union above, or the nose and tail that stick out past the wings would have no rim or glow.
    PaintLit(p, fuselage, Vertical(0.34f, -0.4f, Hex(0x6a7080), Hex(0x3a3f4c), Hex(0x1c1f28)), 0.04f);
    p.Fill(Mirrored({{0.16f, -0.2f}, {0.34f, -0.23f}, {0.35f, -0.19f}, {0.17f, -0.15f}}), Hex(0x2a1208, 0.75f));
    Eye(p, {0, -0.14f}, 0.04f, Hex(0xff3030));
    for (float x : {-0.07f, 0.07f}) PaintLight(p, {x, 0.33f}, 0.07f, Hex(0xffb040));
}

void Gunship(SpritePainter& p) {
    const Shape body =
        Symmetric({{0, -0.3f}, {0.2f, -0.26f}, {0.33f, -0.04f}, {0.31f, 0.22f}, {0.15f, 0.37f}, {0, 0.35f}});
    const Shape cannons = Shape::Box({0.2f, -0.36f}, {0.075f, 0.3f}, 0.02f).MirroredX();
    const Shape muzzles = Shape::Box({0.2f, -0.5f}, {0.1f, 0.05f}, 0.015f).MirroredX();
    const Shape armour = Shape::Box({0.4f, 0.05f}, {0.12f, 0.34f}, 0.05f).MirroredX();
    const Shape hull = (body | cannons | muzzles | armour).Rounded(0.008f);
    PaintHull(p, hull,
              {.body = Vertical(0.37f, -0.5f, Hex(0xc58bff), Hex(0x6a22b4), Hex(0x24083e)),
               .bevel = 0.06f,
               .rimWidth = 0.016f,
               .glow = Hex(0xb04cff, 0.35f),
               .glowRadius = 0.08f});
    const Shape barrels = cannons | muzzles;
    PaintLit(p, barrels, Vertical(-0.2f, -0.52f, Hex(0x8c93a4), Hex(0x4a5060), Hex(0x1a1d26)), 0.03f);
    const Shape plates = Mirrored({{0.08f, 0.05f}, {0.26f, -0.02f}, {0.27f, 0.18f}, {0.13f, 0.28f}});
    PaintLit(p, plates, Vertical(0.28f, -0.02f, Hex(0xff6a80), Hex(0xe01e48), Hex(0x6a0820)), 0.03f);
    for (float x : {-0.2f, 0.2f}) PaintLight(p, {x, -0.52f}, 0.07f, Hex(0xff4070));
    Eye(p, {0, -0.08f}, 0.055f, Hex(0xff2a4a));
}

void Bomber(SpritePainter& p) {
    const Shape wing = Symmetric(
        {{0, -0.42f}, {0.18f, -0.36f}, {0.58f, -0.1f}, {0.58f, 0.06f}, {0.4f, 0.12f}, {0.22f, 0.36f}, {0, 0.4f}});
    const Shape hull = wing.Rounded(0.015f);
    PaintHull(p, hull,
              {.body = Vertical(0.4f, -0.42f, Hex(0x9aa6b8), Hex(0x4a5466), Hex(0x1a1f28)),
               .bevel = 0.08f,
               .rimWidth = 0.016f,
               .glow = Hex(0xffa040, 0.22f),
               .glowRadius = 0.07f});
    const Shape spine = Symmetric({{0, -0.36f}, {0.12f, -0.28f}, {0.14f, 0.28f}, {0, 0.34f}});
    PaintLit(p, spine, Vertical(0.34f, -0.36f, Hex(0x7c8698), Hex(0x3a4150), Hex(0x171a22)), 0.05f);
    p.Stroke(Mirrored({{0.16f, -0.2f}, {0.46f, -0.04f}, {0.4f, 0.04f}, {0.2f, 0.0f}}), 0.008f, Hex(0x000000, 0.45f));
    p.Fill(Shape::Box({0, 0.02f}, {0.12f, 0.26f}, 0.02f), Hex(0x12151c));
    for (float y : {-0.06f, 0.04f, 0.14f}) p.Fill(Shape::Box({0, y}, {0.09f, 0.05f}, 0.01f), Hex(0x2c323e));
    // Four lamps a side along the leading edge, t running 0, 1/3, 2/3, 1 from (0.2, -0.31) out to
    // (0.54, -0.09). The divisor is the lamp count less one, so the two have to change together.
    for (int i = 0; i < 4; ++i) {
        const float t = static_cast<float>(i) / 3.0f;
        const Vector2 at{0.2f + 0.34f * t, -0.31f + 0.22f * t};
        for (float side : {-1.0f, 1.0f}) PaintLight(p, {at.x * side, at.y}, 0.06f, Hex(0xffb030));
    }
    Eye(p, {0, -0.3f}, 0.04f, Hex(0xff3a2a));
    // The inner pair sits at y = 0.32 and the outer at 0.2, because the trailing edge reaches
    // further back near the middle. The 0.2 threshold lies well between 0.1 and 0.3, so float
    // rounding can't move a lamp to the wrong row.
    for (float x : {-0.3f, -0.1f, 0.1f, 0.3f})
        PaintLight(p, {x, 0.2f + (std::fabs(x) < 0.2f ? 0.12f : 0.0f)}, 0.07f, Hex(0x6ad0ff));
}

// What sets one asteroid apart from another. `seed` drives the outline, the grain and the craters.
// `radius` is the furthest a corner can lie from the middle before rounding, and the other sizes
// scale with it. `light` and `dark` are the ends of the surface's colour ramp.
struct Rock {
    uint64_t seed;
    float radius;
    Color light, dark;
};

void Asteroid(SpritePainter& p, const Rock& rock) {
    // One generator serves the whole rock in sequence: two draws per corner, then three per
    // crater. An extra draw, or another corner count, shifts the values after it and changes the
    // look of the existing asteroids.
    engine::Rng rng(rock.seed);
    const engine::Noise grain(static_cast<uint32_t>(rock.seed));
    std::vector<Vector2> corners;
    constexpr int kCorners = 15;
    for (int i = 0; i < kCorners; ++i) {
        // Corners are 24 degrees apart, each shifted by up to 0.3 of a step. Two neighbours stay
        // at least 0.4 of a step, 9.6 degrees, from each other, so they keep their order and the
        // outline can't cross itself.
        const float a = 2 * engine::kPi * (static_cast<float>(i) + rng.Range(-0.3f, 0.3f)) / kCorners;
        const float r = rock.radius * rng.Range(0.8f, 1.0f);
        corners.push_back(Vector2{std::cos(a), std::sin(a)} * r);
    }
    const Shape body = Shape::Polygon(corners).Rounded(rock.radius * 0.06f);
    // Noise is sampled relative to the radius, so a point at `radius` is 5 noise units out
    // whatever the rock's size: 0.25 * 20 = 5 for the small one. Bigger rocks get larger grain,
    // not more of it.
    const float scale = 5 / rock.radius;
    // The paint refers to `grain` on this function's stack, so it mustn't outlive the call; `rock`
    // is copied.
    const Paint surface = Paint::Custom([&grain, scale, rock](Vector2 q) {
        const float n = grain.Fractal(q * scale, 4);
        return Color::Lerp(rock.dark, rock.light, engine::mathf::Clamp01(0.55f + 0.6f * n));
    });
    p.Glow(body, rock.radius * 0.12f, Hex(0xffd0a0, 0.12f));
    PaintLit(p, body, surface, rock.radius * 0.7f);
    for (int i = 0; i < 5; ++i) {
        const float a = rng.Range(0.0f, 2 * engine::kPi);
        // A crater's centre is at most 0.6 of the radius out and its own radius at most 0.2, so it
        // ends by 0.8. The clip to `body` below holds it to the outline if these ranges grow.
        const float d = rng.Range(0.1f, 0.6f) * rock.radius;
        const float r = rng.Range(0.1f, 0.2f) * rock.radius;
        const Vector2 c = Vector2{std::cos(a), std::sin(a)} * d;
        const Shape crater = Shape::Circle(c, r) & body;
        // The dark of the hollow is centred up and to the left, and the bright rim below is the
        // part of the ring inside a circle shifted down and right. Together they read as light
        // falling from the upper left.
        p.Fill(crater, Paint::Radial(c + Vector2{-0.2f * r, 0.2f * r}, r, Scaled(rock.dark, 0.55f).WithAlpha(0.8f),
                                     rock.dark.WithAlpha(0.2f)));
        p.Fill(Shape::Ring(c, r, r * 0.22f) & Shape::Circle(c + Vector2{0.6f * r, -0.6f * r}, r) & body,
               Scaled(rock.light, 1.1f).WithAlpha(0.55f));
    }
    p.Stroke(body, rock.radius * 0.035f, Hex(0x0c0a08, 0.7f));
}

void MiniBoss(SpritePainter& p) {
    const Shape carapace = Shape::Ellipse({0, 0.14f}, {0.56f, 0.52f});
    const Shape claws =
        Mirrored({{0.34f, -0.04f}, {0.84f, -0.22f}, {0.7f, -0.88f}, {0.6f, -0.9f}, {0.64f, -0.4f}, {0.34f, -0.3f}});
    const Shape shoulders = Shape::Circle({0.58f, 0.12f}, 0.22f).MirroredX();
    const Shape tail = Symmetric({{0, 0.56f}, {0.2f, 0.68f}, {0.13f, 0.9f}, {0, 0.85f}});
    PaintHull(p, (carapace | claws | shoulders | tail).Rounded(0.01f),
              {.body = Vertical(0.9f, -0.9f, Hex(0xff7a9a), Hex(0xb0183e), Hex(0x3a0414)),
               .bevel = 0.1f,
               .rimWidth = 0.022f,
               .glow = Hex(0xff3a7a, 0.35f),
               .glowRadius = 0.1f});
    p.Stroke(Mirrored({{0.5f, -0.3f}, {0.74f, -0.3f}, {0.66f, -0.75f}}), 0.012f, Hex(0x2a0210, 0.45f));
    PaintLit(p, shoulders | Shape::Box({0, -0.34f}, {0.38f, 0.34f}, 0.09f),
             Vertical(0.34f, -0.5f, Hex(0xa8b2c4), Hex(0x555e70), Hex(0x1c2028)), 0.06f);
    for (float x : {-0.11f, 0.11f}) {
        PaintLit(p, Shape::Box({x, -0.56f}, {0.08f, 0.25f}, 0.02f), Hex(0x3a404c), 0.03f);
        PaintLight(p, {x, -0.7f}, 0.09f, Hex(0xff5a9a));
    }
    p.Stroke(Shape::Ellipse({0, 0.14f}, {0.4f, 0.38f}), 0.014f, Hex(0x2a0210, 0.5f));
    const Vector2 c{0, 0.18f};
    const Shape core = Shape::Circle(c, 0.18f);
    p.Fill(Shape::Circle(c, 0.22f), Hex(0x10060a));
    p.Glow(core, 0.13f, Hex(0xff40c0, 0.6f));
    p.Fill(core, Paint::Radial(c, 0.18f, {{0, Color::White()}, {0.35f, Hex(0xffa0f0)}, {1, Hex(0xd0108a)}}));
    for (float side : {-1.0f, 1.0f}) PaintLight(p, {0.58f * side, 0.12f}, 0.11f, Hex(0xffd040));
}

void Boss(SpritePainter& p) {
    const Shape hull = Symmetric({{0, -0.95f},
                                  {0.3f, -0.8f},
                                  {0.5f, -0.5f},
                                  {0.9f, -0.42f},
                                  {1.38f, -0.1f},
                                  {1.3f, 0.2f},
                                  {0.9f, 0.35f},
                                  {0.6f, 0.8f},
                                  {0.2f, 0.95f},
                                  {0, 0.9f}});
    const Shape prongs = Mirrored({{0.4f, -0.5f}, {0.55f, -1.1f}, {0.62f, -1.08f}, {0.66f, -0.45f}});
    // The prongs are blended in rather than just joined, which fills the sharp corner where they
    // leave the hull.
    const Shape body = hull.SmoothUnion(prongs, 0.05f).Rounded(0.015f);
    PaintHull(p, body,
              {.body = Vertical(0.95f, -1.1f, Hex(0x8a94a8), Hex(0x3c4352), Hex(0x14171e)),
               .bevel = 0.12f,
               .rimWidth = 0.024f,
               .glow = Hex(0xff4a2a, 0.3f),
               .glowRadius = 0.12f});
    const Shape wingPlates = Mirrored({{0.7f, -0.3f}, {1.3f, -0.06f}, {1.24f, 0.14f}, {0.8f, 0.22f}});
    const Shape crown = Symmetric({{0, 0.4f}, {0.45f, 0.36f}, {0.5f, 0.66f}, {0.18f, 0.86f}, {0, 0.82f}});
    const Shape armour = wingPlates | crown;
    PaintLit(p, armour, Vertical(0.86f, -0.3f, Hex(0xff6a50), Hex(0xb01a1a), Hex(0x400808)), 0.06f);
    p.Stroke(Mirrored({{0.18f, -0.6f}, {0.5f, -0.38f}, {0.5f, 0.2f}, {0.2f, 0.3f}}), 0.012f, Hex(0x000000, 0.4f));
    for (int i = 0; i < 5; ++i) {
        // Each wing's lamps step from (0.76, -0.22) to (1.24, -0.02), a slope close to that of the
        // plate's lower edge, so the row stays just inside it.
        const float x = 0.76f + 0.12f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f})
            PaintLight(p, {x * side, -0.22f + 0.05f * static_cast<float>(i)}, 0.07f, Hex(0xffa030));
    }
    for (float side : {-1.0f, 1.0f}) {
        // The barrel spans y = -0.74 to -0.44 and its lamp sits at the tip, -0.75. The mounts
        // aren't in `body`, so the hull's rim and glow don't follow them. The last lamp in the
        // loop belongs to the prong on the same side, not to the turret.
        const Vector2 turret{0.95f * side, -0.55f};
        const Shape mount = Shape::Circle(turret + Vector2{0, 0.12f}, 0.13f) |
                            Shape::Box(turret - Vector2{0, 0.04f}, {0.09f, 0.3f}, 0.02f);
        PaintLit(p, mount, Vertical(0.0f, -0.7f, Hex(0xa0a8b8), Hex(0x4a5262), Hex(0x1a1e26)), 0.05f);
        PaintLight(p, turret - Vector2{0, 0.2f}, 0.1f, Hex(0xff5030));
        PaintLight(p, {0.58f * side, -1.05f}, 0.09f, Hex(0xff7040));
    }
    const Vector2 c{0, -0.15f};
    // Collar, socket and core are stacked by shrinking radius, 0.34, 0.26, 0.2. The glow starts at
    // the core's edge, and its 0.2 + 0.14 ends right at the collar's.
    PaintLit(p, Shape::Circle(c, 0.34f), Hex(0x2a2e38), 0.08f);
    p.Fill(Shape::Circle(c, 0.26f), Hex(0x0c0406));
    p.Glow(Shape::Circle(c, 0.2f), 0.14f, Hex(0xff3010, 0.7f));
    p.Fill(Shape::Circle(c, 0.2f),
           Paint::Radial(c, 0.2f,
                         {{0, Color::White()}, {0.3f, Hex(0xffe080)}, {0.7f, Hex(0xff5a10)}, {1, Hex(0xa01008)}}));
    for (float x : {-0.3f, -0.1f, 0.1f, 0.3f})
        p.Fill(Shape::Box({x, 0.55f}, {0.06f, 0.18f}, 0.02f), Hex(0xff7a30, 0.85f));
}

}  // namespace

// A picture has to hold its art with the glow round it. The boss's wings reach 1.38, and with
// 0.015 of rounding and 0.12 of glow that makes 1.515, inside the half-width of 1.55. Widening a
// shape or a glow may need a larger format too.
void AddEnemyArt(ArtBook& book) {
    book.Add("Scout", {{0.8f, 0.8f}, 160}, Scout);
    book.Add("Fighter", {{1.0f, 1.0f}, 160}, Fighter);
    book.Add("Gunship", {{1.2f, 1.2f}, 160}, Gunship);
    book.Add("Bomber", {{1.45f, 1.1f}, 140}, Bomber);
    book.Add("Asteroid1", {{0.62f, 0.62f}, 160}, [](SpritePainter& p) {
        Asteroid(p, {11, 0.25f, Hex(0xb8a898), Hex(0x4a3e36)});
    });
    book.Add("Asteroid2", {{0.86f, 0.86f}, 160}, [](SpritePainter& p) {
        Asteroid(p, {23, 0.35f, Hex(0xc09a7c), Hex(0x4a2e22)});
    });
    book.Add("Asteroid3", {{1.08f, 1.08f}, 150}, [](SpritePainter& p) {
        Asteroid(p, {37, 0.45f, Hex(0xa8acb4), Hex(0x393c44)});
    });
    book.Add("MiniBoss", {{2.1f, 2.1f}, 128}, MiniBoss);
    book.Add("Boss", {{3.1f, 2.5f}, 100}, Boss);
}

}  // namespace content::art
