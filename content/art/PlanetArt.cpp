// The planets that drift behind the play, a few for each world. Each is a
// ball lit from the upper left, its surface worked out per point.
#include <algorithm>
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
               // Moves the point to the unit disc, so a surface is written without regard to the
               // planet's place or radius.
               const Vector2 q = (pt - centre) / radius;
               // Height of the ball towards the viewer: 1 at the centre, 0 at the edge. The max
               // keeps points slightly outside the disc from giving the square root of a negative
               // number.
               const float z = std::sqrt(std::max(0.0f, 1 - q.SqrLength()));
               // Dot product of the ball's normal (q.x, q.y, z) with a light direction of nearly
               // unit length. The centre gets 0.7, and points turned away are held at 0.
               const float light = std::max(0.0f, -0.55f * q.x + 0.45f * q.y + 0.7f * z);
               // Zero at the centre and strongest at the edge. The 0.25 leaves a faint line of air
               // on the night side, where light is 0.
               const float rim = std::pow(1 - z, 3.0f) * (0.25f + light);
               const Color c = surface(q, z);
               // Night keeps 5% of the surface colour. Facing the light, k reaches about 1.1, and
               // air is added on top, hence the clamps below.
               const float k = 0.05f + 1.05f * light;
               return Color{Clamp01(c.r * k + air.r * rim), Clamp01(c.g * k + air.g * rim),
                            Clamp01(c.b * k + air.b * rim), 1};
           }));
}

void PlanetAmber(SpritePainter& p) {
    // Being static, the noise can be used by the surface lambda without a capture; the other
    // planets do the same.
    static const engine::Noise storms(17);
    Planet(
        p, {0, 0}, 1.0f,
        [](Vector2 q, float) {
            const float warp = storms.Fractal(q * 3.0f, 4);
            // The sine of y makes level bands, and the noise shifts its phase so that they waver.
            // Over y -1 to 1 a factor of 13 gives about four bands, and the 41 below about
            // thirteen finer ones.
            const float band = 0.5f + 0.5f * std::sin(q.y * 13 + warp * 2.2f);
            const float fine = 0.5f + 0.5f * std::sin(q.y * 41 + warp * 4);
            const Color c = Color::Lerp(Hex(0xb8541c), Hex(0xffd290), band);
            return Color::Lerp(c, Hex(0xf29a3a), 0.25f * fine);
        },
        Hex(0xffb060));
    const Vector2 spot{0.32f, -0.3f};
    // Painted over the finished ball, so the spot takes no shading from Planet. Its colour fades
    // to alpha 0 at 0.17, the ellipse's long half-axis.
    p.Fill(Shape::Ellipse(spot, {0.17f, 0.08f}), Paint::Radial(spot, 0.17f, Hex(0xc04a1a, 0.8f), Hex(0xd0602a, 0)));
}

void PlanetRinged(SpritePainter& p) {
    constexpr float kTilt = -16;
    // The hole reaches 0.78 to the sides, past the ball's radius of 0.56, so a gap shows there. It
    // is only 0.19 high, so the ring crosses the ball above and below.
    const Shape ring = (Shape::Ellipse({0, 0}, {1.18f, 0.3f}) - Shape::Ellipse({0, 0}, {0.78f, 0.19f}));
    const Paint bands = Paint::Custom([](Vector2 pt) {
        // Paint receives canvas points while the ring's shape is turned by kTilt, so the point is
        // turned back by the same angle to find its place on the untilted ring.
        const float c = std::cos(-kTilt * engine::kDeg2Rad), s = std::sin(-kTilt * engine::kDeg2Rad);
        const Vector2 q{pt.x * c - pt.y * s, pt.x * s + pt.y * c};
        // Distance measured in ring widths: 1 along the whole outer edge and about 0.66 at the
        // inner one. The divisors must match the half-axes of the outer ellipse, or the stripes
        // won't follow the ring.
        const float e = Vector2{q.x / 1.18f, q.y / 0.3f}.Length();
        const float stripes = 0.5f + 0.5f * std::sin(e * 70);
        const float alpha = 0.45f + 0.4f * stripes * SmoothStep(0.66f, 0.75f, e);
        return Color::Lerp(Hex(0x8a7a66), Hex(0xf0e2c4), stripes).WithAlpha(alpha);
    });
    // The box covers y 0 to 1, the far half. The cut is made before the rotation so that it
    // follows the ring's long axis. Painting back, ball and front in this order is what makes the
    // ring pass round the planet.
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
            // Dividing by z packs the pattern closer towards the edge, as on a real ball; the
            // floor of 0.3 stops it from running to infinity there. The high power leaves thin
            // lines where the noise crosses zero: a noise of 0.1 gives 0.28, and 0.3 only about
            // 0.01.
            const float ridge = std::pow(1 - std::fabs(cracks.Fractal(q * 2.2f / std::max(z, 0.3f), 4)), 12.0f);
            const float f = 0.5f + 0.5f * frost.Fractal(q * 4, 3);
            // The cap's edge is roughened by the frost. Where f is 0.5 it starts at y 0.57 and is
            // full white at 0.75.
            const float cap = SmoothStep(0.62f, 0.8f, q.y + 0.1f * f);
            Color c = Color::Lerp(Hex(0x6a9ed8), Hex(0xdff2ff), f);
            c = Color::Lerp(c, Hex(0x2a5ab0), ridge * 0.8f);
            return Color::Lerp(c, Color::White(), cap);
        },
        Hex(0xa0e8ff));
}

// Cells of a crystal surface: the distance to the nearest and second-nearest
// of points scattered one to a unit square (Worley's cell noise).
struct CellDistances {
    // Cells leaves nearest <= second. Their difference is 0 on the border between two cells, which
    // is how the crystal surfaces find their edges.
    float nearest, second;
};

CellDistances Cells(Vector2 p, uint32_t seed) {
    // Floor, not a plain cast, because q goes negative: -0.3 belongs to cell -1, and a cast would
    // put it in cell 0 and double that cell's width.
    const int cx = static_cast<int>(std::floor(p.x)), cy = static_cast<int>(std::floor(p.y));
    // Larger than any distance the search can meet, which is below 2.83 for the nine cells around
    // the point, so the first two points found replace both values.
    CellDistances d{9, 9};
    for (int y = cy - 1; y <= cy + 1; ++y)
        for (int x = cx - 1; x <= cx + 1; ++x) {
            // The hash depends only on the cell and the seed, so neighbouring pixels agree on
            // where a cell's point lies. Casting negative coordinates to unsigned wraps in a
            // defined way.
            uint32_t h = seed ^ (static_cast<uint32_t>(x) * 0x8da6b343u) ^ (static_cast<uint32_t>(y) * 0xd8163841u);
            h = (h ^ (h >> 15)) * 0x2c1b3c6du;
            h = (h ^ (h >> 12)) * 0x297a2d39u;
            // The low 16 bits place the point across its cell and the high 16 bits up it, each as
            // a fraction from 0 to 1.
            const Vector2 point{static_cast<float>(x) + static_cast<float>(h & 0xffff) / 65535.0f,
                                static_cast<float>(y) + static_cast<float>(h >> 16) / 65535.0f};
            const float dist = (p - point).Length();
            if (dist < d.nearest) {
                // The old nearest has to move down before it is overwritten. Distances 0.5, 0.3,
                // 0.4 leave nearest at 0.3 and second at 0.5, then 0.4.
                d.second = d.nearest;
                d.nearest = dist;
            } else {
                d.second = std::min(d.second, dist);
            }
        }
    return d;
}

// Banded gas: stripes across the disc bent by storms.
Color Bands(Vector2 q, const engine::Noise& storms, float stripes, float warp, Color a, Color b, Color c) {
    // One bend feeds both sines, so the fine stripes follow the storms along with the broad ones.
    // Colour c is mixed in by at most 30%.
    const float bend = storms.Fractal(q * 3.0f, 4);
    const float band = 0.5f + 0.5f * std::sin(q.y * stripes + bend * warp);
    const float fine = 0.5f + 0.5f * std::sin(q.y * stripes * 3.1f + bend * warp * 1.8f);
    return Color::Lerp(Color::Lerp(a, b, band), c, 0.3f * fine);
}

// World 2.
void PlanetMagma(SpritePainter& p) {
    static const engine::Noise crust(61), heat(62);
    Planet(
        p, {0, 0}, 0.85f,
        [](Vector2 q, float z) {
            const float crack = std::pow(1 - std::fabs(crust.Fractal(q * 2.6f / std::max(z, 0.35f), 4)), 14.0f);
            const float rock = 0.5f + 0.5f * heat.Fractal(q * 5, 3);
            const Color stone = Color::Lerp(Hex(0x1c1412), Hex(0x4a3228), rock);
            return Color::Lerp(stone, Hex(0xffa030), crack);
        },
        Hex(0xff5a20));
    // The cracks glow of themselves, on the night side too.
    p.Fill(Shape::Circle({0, 0}, 0.85f), Paint::Custom([](Vector2 pt) {
               // The same noise, seed and coordinates as in the surface above, so the glow falls
               // exactly on the cracks. The radius 0.85 must stay equal to the one given to
               // Planet.
               const Vector2 q = pt / 0.85f;
               const float z = std::sqrt(std::max(0.0f, 1 - q.SqrLength()));
               // A higher power than the surface's 14 keeps the glow narrower than the crack it
               // lies in. The factor z below fades it out towards the edge.
               const float crack = std::pow(1 - std::fabs(crust.Fractal(q * 2.6f / std::max(z, 0.35f), 4)), 18.0f);
               return Hex(0xff7a20).WithAlpha(crack * 0.8f * z);
           }));
}

void PlanetRust(SpritePainter& p) {
    static const engine::Noise storms(71);
    Planet(
        p, {0, 0}, 1.0f,
        [](Vector2 q, float) { return Bands(q, storms, 11, 2.6f, Hex(0x7a2a18), Hex(0xe8b088), Hex(0xc0582a)); },
        Hex(0xff9a70));
    const Vector2 eye{-0.3f, 0.28f};
    // Unlike the ball, the eye is not shaded. It is darkest in the middle, and its last stop has
    // alpha 0, so it melts into the bands.
    p.Fill(Shape::Ellipse(eye, {0.2f, 0.09f}),
           Paint::Radial(eye, 0.2f, {{0, Hex(0x2a0a06, 0.9f)}, {0.6f, Hex(0x6a1a10, 0.7f)}, {1, Hex(0x8a3a20, 0)}}));
}

void MoonCinder(SpritePainter& p) {
    static const engine::Noise dust(81);
    Planet(
        p, {0, 0}, 0.45f,
        [](Vector2 q, float) {
            const float n = 0.5f + 0.5f * dust.Fractal(q * 4, 5);
            Color c = Color::Lerp(Hex(0x3a2a28), Hex(0xa08070), n);
            for (Vector2 crater : {Vector2{0.3f, 0.2f}, {-0.4f, -0.3f}, {0.1f, -0.5f}, {-0.2f, 0.45f}}) {
                // Craters are given in unit-disc coordinates. The ground is darkened to 55% within
                // 0.12 of each centre and is back to normal at 0.2.
                const float d = (q - crater).Length();
                c = Color::Lerp(c, Scaled(c, 0.55f), 1 - SmoothStep(0.12f, 0.2f, d));
            }
            return c;
        },
        Hex(0xffa080));
}

// World 3.
void PlanetToxic(SpritePainter& p) {
    static const engine::Noise storms(91);
    Planet(
        p, {0, 0}, 0.95f,
        [](Vector2 q, float) {
            // A storm winds the bands round itself.
            const Vector2 eye{0.35f, -0.25f};
            const Vector2 d = q - eye;
            // Angle of the turn, in radians: 3 at the eye, about 1.5 at a distance of 0.2 and
            // nearly 0 at 0.5, so the bands farther away stay straight.
            const float swirl = std::exp(-d.SqrLength() * 18) * 3.0f;
            const float c = std::cos(swirl), s = std::sin(swirl);
            // Turns the point about the eye and then looks up the ordinary bands there, which
            // bends the stripes without a pattern of their own.
            const Vector2 turned = eye + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
            return Bands(turned, storms, 12, 2.0f, Hex(0x2a6a20), Hex(0xd8f070), Hex(0x7ac040));
        },
        Hex(0xb0ff70));
}

void PlanetOcean(SpritePainter& p) {
    static const engine::Noise clouds(101), land(102);
    Planet(
        p, {0, 0}, 0.75f,
        [](Vector2 q, float z) {
            const float ground = land.Fractal(q * 1.8f / std::max(z, 0.3f), 5);
            // The noise runs faster in y than in x, so the clouds are drawn out sideways. They are
            // mixed in last and cover land and sea alike.
            const float cloud = SmoothStep(0.05f, 0.45f, clouds.Fractal({q.x * 2.2f, q.y * 4.0f}, 4));
            // Ground above 0.25 is land. Both ramps meet at that value, so the shore lies between
            // the darkest land and the palest sea.
            Color c = ground > 0.25f ? Color::Lerp(Hex(0x1a5a48), Hex(0x5a8a50), SmoothStep(0.25f, 0.6f, ground))
                                     : Color::Lerp(Hex(0x06283a), Hex(0x0e6a78), SmoothStep(-0.6f, 0.25f, ground));
            return Color::Lerp(c, Color::White(), cloud * 0.85f);
        },
        Hex(0x70ffe0));
}

void MoonJade(SpritePainter& p) {
    static const engine::Noise veins(111), grain(112);
    Planet(
        p, {0, 0}, 0.45f,
        [](Vector2 q, float z) {
            // Veins form where the noise is near zero, as in PlanetIce; the lower power of 10
            // makes them a little broader.
            const float vein = std::pow(1 - std::fabs(veins.Fractal(q * 2.5f / std::max(z, 0.3f), 4)), 10.0f);
            const float g = 0.5f + 0.5f * grain.Fractal(q * 5, 3);
            return Color::Lerp(Color::Lerp(Hex(0x1e5a40), Hex(0x6ac890), g), Hex(0xd8ffe8), vein * 0.7f);
        },
        Hex(0x90ffc0));
}

// World 4.
void PlanetGeode(SpritePainter& p) {
    Planet(
        p, {0, 0}, 0.8f,
        [](Vector2 q, float z) {
            const CellDistances d = Cells(q * 3.2f / std::max(z, 0.35f), 121);
            // Bright where the two nearest points are almost equally far, that is along cell
            // borders, and gone once the difference reaches 0.09.
            const float edge = 1 - SmoothStep(0.0f, 0.09f, d.second - d.nearest);
            // Depends only on the distance to the cell's own point, so each crystal is shaded in
            // rings about it.
            const float facet = 0.5f + 0.5f * std::sin(d.nearest * 9.0f);
            const Color face = Color::Lerp(Hex(0x3a1a6a), Hex(0xb07aff), facet);
            return Color::Lerp(face, Hex(0xf4e4ff), edge * 0.85f);
        },
        Hex(0xc890ff));
}

void PlanetAmethyst(SpritePainter& p) {
    static const engine::Noise haze(131);
    constexpr float kTilt = 20;
    // Built like PlanetRinged: the half behind, the ball, then the half in front. The half-axes
    // 1.05 and 0.26 come again as divisors in the paint and must be kept equal there.
    const Shape ring = Shape::Ellipse({0, 0}, {1.05f, 0.26f}) - Shape::Ellipse({0, 0}, {0.72f, 0.17f});
    const Paint bands = Paint::Custom([](Vector2 pt) {
        const float c = std::cos(-kTilt * engine::kDeg2Rad), s = std::sin(-kTilt * engine::kDeg2Rad);
        const Vector2 q{pt.x * c - pt.y * s, pt.x * s + pt.y * c};
        const float e = Vector2{q.x / 1.05f, q.y / 0.26f}.Length();
        const float stripes = 0.5f + 0.5f * std::sin(e * 58);
        return Color::Lerp(Hex(0x6a4a9a), Hex(0xf0d8ff), stripes).WithAlpha(0.4f + 0.45f * stripes);
    });
    p.Fill((ring & Shape::Box({0, 0.5f}, {3, 1})).Rotated(kTilt), bands);
    Planet(
        p, {0, 0}, 0.52f,
        [](Vector2 q, float) { return Bands(q, haze, 8, 1.6f, Hex(0x4a1a7a), Hex(0xd89af0), Hex(0x9a50c8)); },
        Hex(0xe0a0ff));
    p.Fill((ring & Shape::Box({0, -0.5f}, {3, 1})).Rotated(kTilt), bands);
}

void MoonQuartz(SpritePainter& p) {
    Planet(
        p, {0, 0}, 0.4f,
        [](Vector2 q, float z) {
            // A larger factor than PlanetGeode's 3.2 gives smaller cells, and the separate seed
            // scatters them differently.
            const CellDistances d = Cells(q * 4.5f / std::max(z, 0.35f), 141);
            const float edge = 1 - SmoothStep(0.0f, 0.07f, d.second - d.nearest);
            return Color::Lerp(Color::Lerp(Hex(0x9a8ac8), Hex(0xe8e0ff), d.nearest), Hex(0x5a4a8a), edge * 0.6f);
        },
        Hex(0xe8d8ff));
}

// World 5.
void SunDying(SpritePainter& p) {
    static const engine::Noise granules(151), flares(152);
    const Shape disc = Shape::Circle({0, 0}, 0.9f);
    // Two glows make the corona: a wide orange one first, then a tighter yellow one over it.
    p.Glow(disc, 0.32f, Hex(0xff7a20, 0.55f));
    p.Glow(disc, 0.12f, Hex(0xffc060, 0.7f));
    // Filled directly and not through Planet, since a star shines by itself and must have no night
    // side.
    p.Fill(disc, Paint::Custom([](Vector2 pt) {
               const Vector2 q = pt / 0.9f;
               const float z = std::sqrt(std::max(0.0f, 1 - q.SqrLength()));
               const float g = 0.5f + 0.5f * granules.Fractal(q * 7 / std::max(z, 0.3f), 4);
               const float limb = 0.55f + 0.45f * z;  // darker toward the edge, as a star is
               // Multiplying by z turns the grain towards deep orange near the edge, on top of the
               // darkening by limb.
               const Color c = Color::Lerp(Hex(0xe04a10), Hex(0xfff0b0), g * z);
               return Scaled(c, limb);
           }));
    for (int i = 0; i < 3; ++i) {
        // Angles of 0.6, 2.7 and 4.8 radians spread the three flares unevenly round the rim. Each
        // is rotated about its own centre by the same angle, turned into degrees, so its long axis
        // points outward.
        const float a = 0.6f + 2.1f * static_cast<float>(i);
        const Vector2 at = Vector2{std::cos(a), std::sin(a)} * 0.9f;
        p.Glow(Shape::Ellipse(at, {0.12f, 0.05f}).Rotated(a * engine::kRad2Deg, at), 0.08f, Hex(0xffa040, 0.5f));
    }
}

void PlanetGilded(SpritePainter& p) {
    static const engine::Noise storms(161);
    Planet(
        p, {0, 0}, 0.7f,
        [](Vector2 q, float) { return Bands(q, storms, 14, 2.2f, Hex(0x8a5a10), Hex(0xffe8a0), Hex(0xd8a030)); },
        Hex(0xffd070));
}

// A black hole: a bright disc of falling gas, bent over the top by the hole's
// pull, round a ring of light and the dark within.
void BlackHole(SpritePainter& p) {
    constexpr float kTilt = -12;
    const Paint gas = Paint::Custom([](Vector2 pt) {
        const float c = std::cos(-kTilt * engine::kDeg2Rad), s = std::sin(-kTilt * engine::kDeg2Rad);
        // Turned back by the tilt, then stretched by 4.2 in y, close to the disc's ratio of 1.15
        // to 0.28, so that r is nearly round on the flattened disc.
        const Vector2 q{pt.x * c - pt.y * s, (pt.x * s + pt.y * c) * 4.2f};
        const float r = q.Length();
        const float heat = 1 - SmoothStep(0.35f, 1.1f, r);
        // The angle is multiplied by a whole number, so the streaks meet without a seam where
        // atan2 jumps from pi to -pi.
        const float streaks = 0.7f + 0.3f * std::sin(r * 40 + std::atan2(q.y, q.x) * 3);
        const Color col = Color::Lerp(Hex(0xc04010), Hex(0xfff4d0), heat * heat);
        // Clear inside r 0.3, so the hole shows through the near half, and faded out by 1.15, the
        // disc's long half-axis.
        return col.WithAlpha(SmoothStep(0.3f, 0.4f, r) * (1 - SmoothStep(0.95f, 1.15f, r)) * streaks);
    });
    const Shape disc = Shape::Ellipse({0, 0}, {1.15f, 0.28f}).Rotated(kTilt);
    p.Glow(Shape::Circle({0, 0}, 0.3f), 0.5f, Hex(0xff9a40, 0.25f));
    // The far half of the gas goes first, so that the black circle can hide what lies behind the
    // hole.
    p.Fill(disc & Shape::Box({0, 0.5f}, {3, 1}).Rotated(kTilt), gas);
    // The far side of the disc, seen over the hole.
    p.Fill(Shape::Ring({0, 0.02f}, 0.36f, 0.09f) & Shape::Box({0, 0.4f}, {3, 0.8f}).Rotated(kTilt),
           Paint::Radial({0, 0}, 0.45f, {{0.6f, Hex(0xfff0c0, 0.9f)}, {1, Hex(0xff8a30, 0)}}));
    // Has to come after the far gas and before the near half, which is painted last and crosses in
    // front of the hole.
    p.Fill(Shape::Circle({0, 0}, 0.3f), Hex(0x000000));
    p.Stroke(Shape::Circle({0, 0}, 0.305f), 0.02f, Hex(0xfff8e0, 0.9f));
    p.Fill(disc & Shape::Box({0, -0.5f}, {3, 1}).Rotated(kTilt), gas);
}

}  // namespace

void AddPlanetArt(ArtBook& book) {
    // A canvas must hold the halo as well as the ball. Planet's glow adds 0.14 of the radius, so a
    // radius of 1.0 needs 1.14 each way, and 2.3 gives 1.15.
    book.Add("PlanetAmber", {{2.3f, 2.3f}, 96}, PlanetAmber);
    book.Add("PlanetRinged", {{2.5f, 1.5f}, 96}, PlanetRinged);
    book.Add("PlanetIce", {{1.7f, 1.7f}, 96}, PlanetIce);
    book.Add("PlanetMagma", {{1.95f, 1.95f}, 96}, PlanetMagma);
    book.Add("PlanetRust", {{2.3f, 2.3f}, 90}, PlanetRust);
    book.Add("MoonCinder", {{1.05f, 1.05f}, 110}, MoonCinder);
    book.Add("PlanetToxic", {{2.2f, 2.2f}, 90}, PlanetToxic);
    book.Add("PlanetOcean", {{1.75f, 1.75f}, 100}, PlanetOcean);
    book.Add("MoonJade", {{1.05f, 1.05f}, 110}, MoonJade);
    book.Add("PlanetGeode", {{1.85f, 1.85f}, 100}, PlanetGeode);
    book.Add("PlanetAmethyst", {{2.3f, 1.3f}, 96}, PlanetAmethyst);
    book.Add("MoonQuartz", {{0.95f, 0.95f}, 110}, MoonQuartz);
    book.Add("SunDying", {{2.6f, 2.6f}, 80}, SunDying);
    book.Add("PlanetGilded", {{1.65f, 1.65f}, 100}, PlanetGilded);
    book.Add("BlackHole", {{2.5f, 1.5f}, 96}, BlackHole);
}

}  // namespace content::art
