// Pickups: round glowing badges with one icon each, colour-coded by what they
// give (laser cyan, rocket orange, swirling violet, ray green), the coin and
// the energy cell.
#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"

namespace content::art {

namespace {

// Shared by the badges. The disc's 0.26 and the glow's 0.08 make 0.34, inside the half-width of
// 0.36; a larger radius or glow needs a larger canvas.
constexpr engine::SpriteFormat kBadge{{0.72f, 0.72f}, 160};
constexpr float kRadius = 0.26f;

// Deep coloured glass in a bright rim, and the icon glowing white on it.
void Badge(SpritePainter& p, Color color, const Shape& icon) {
    const Shape disc = Shape::Circle({0, 0}, kRadius);
    p.Glow(disc, 0.08f, color.WithAlpha(0.5f));
    // The gradient's centre is up and to the left, so the glass looks lit from there. WithAlpha(1)
    // keeps the dark end opaque whatever scaling does to alpha.
    p.Fill(disc, Paint::Radial({-0.05f, 0.08f}, 0.34f, Scaled(color, 0.6f), Scaled(color, 0.14f).WithAlpha(1)));
    // The rim runs from radius 0.225 to 0.259, which keeps it just inside the disc's edge.
    const Shape rim = Shape::Ring({0, 0}, kRadius - 0.018f, 0.034f);
    PaintLit(p, rim, Color::Lerp(color, Color::White(), 0.35f), 0.02f);
    p.Fill(Shape::Ellipse({-0.05f, 0.13f}, {0.15f, 0.07f}) & disc, Color{1, 1, 1, 0.18f});
    // The icon comes last, over glass and highlight, and its glow comes before its fill so that
    // the fill stays crisp. Icons are drawn around the origin and reach about 0.17, well within
    // the rim.
    p.Glow(icon, 0.045f, Color::Lerp(color, Color::White(), 0.3f).WithAlpha(0.9f));
    p.Fill(icon, Paint::Linear({0, 0.15f}, {0, -0.15f}, Color::White(), Color::Lerp(color, Color::White(), 0.7f)));
}

Shape UpArrow() {
    // The shaft's top at y 0.04 overlaps the head's base at 0.02, so the union has no seam.
    return (Shape::Polygon({{0, 0.16f}, {0.13f, 0.02f}, {-0.13f, 0.02f}}) | Shape::Box({0, -0.06f}, {0.09f, 0.2f}))
        .Rounded(0.012f);
}

Shape Bolts() {
    return Shape::Segment({-0.07f, -0.1f}, {-0.11f, 0.12f}, 0.04f) | Shape::Segment({0, -0.12f}, {0, 0.14f}, 0.045f) |
           Shape::Segment({0.07f, -0.1f}, {0.11f, 0.12f}, 0.04f);
}

Shape RocketIcon() {
    // The nose ellipse is as wide as the body, 0.07, and is centred on its top edge at y 0.09, so
    // the sides run on into the nose.
    const Shape body = Shape::Box({0, -0.01f}, {0.07f, 0.2f}, 0.03f) | Shape::Ellipse({0, 0.09f}, {0.035f, 0.07f});
    // Symmetric is given only the half of the outline at x >= 0, from axis to axis, and supplies
    // the other side.
    return body | Symmetric({{0, -0.04f}, {0.09f, -0.12f}, {0.09f, -0.16f}, {0, -0.12f}}) |
           Shape::Polygon({{-0.03f, -0.12f}, {0.03f, -0.12f}, {0, -0.17f}});
}

Shape Swirl() {
    const Shape ring = Shape::Ring({0, 0}, 0.1f, 0.028f);
    // Each box covers one quadrant, upper right and lower left, so two opposite quarter arcs
    // remain. The circles below sit at the arcs' outer ends and give the swirl its heads.
    const Shape arcs =
        (ring & Shape::Box({0.06f, 0.06f}, {0.12f, 0.12f})) | (ring & Shape::Box({-0.06f, -0.06f}, {0.12f, 0.12f}));
    return arcs | Shape::Circle({0.1f, -0.01f}, 0.045f) | Shape::Circle({-0.1f, 0.01f}, 0.045f);
}

Shape Beam() {
    const Shape emitter = Symmetric({{0, -0.17f}, {0.1f, -0.17f}, {0.05f, -0.07f}, {0, -0.07f}}).Rounded(0.01f);
    // The box cuts the ring down to y 0 to 0.06, which leaves a short arc on either side of the
    // beam.
    return Shape::Segment({0, -0.06f}, {0, 0.15f}, 0.065f) | emitter |
           (Shape::Ring({0, 0.03f}, 0.075f, 0.022f) & Shape::Box({0, 0.03f}, {0.2f, 0.06f}));
}

Shape Heart() {
    const Shape lobes = Shape::Circle({-0.06f, 0.04f}, 0.072f) | Shape::Circle({0.06f, 0.04f}, 0.072f);
    // The smooth union blends lobes and point over 0.03, so no crease shows where they meet.
    return lobes.SmoothUnion(Shape::Polygon({{-0.125f, 0.02f}, {0.125f, 0.02f}, {0, -0.14f}}).Rounded(0.01f), 0.03f);
}

Shape ShieldIcon() {
    const Shape outer = Symmetric({{0, 0.15f}, {0.12f, 0.1f}, {0.11f, -0.03f}, {0, -0.15f}}).Rounded(0.012f);
    // A copy at 0.62 of the size is turned into a thin outline and cut out, which leaves an outer
    // frame and an inner plate with a groove between.
    return outer - outer.Scaled(0.62f, {0, 0.01f}).Outline(0.022f);
}

Shape Lightning() {
    return Shape::Polygon(
               {{0.04f, 0.17f}, {-0.09f, -0.01f}, {-0.01f, -0.01f}, {-0.05f, -0.17f}, {0.09f, 0.03f}, {0.01f, 0.03f}})
        .Rounded(0.006f);
}

void Coin(SpritePainter& p) {
    const Shape disc = Shape::Circle({0, 0}, 0.18f);
    p.Glow(disc, 0.05f, Hex(0xffc830, 0.45f));
    PaintLit(p, disc,
             Paint::Linear({-0.12f, 0.14f}, {0.12f, -0.14f},
                           {{0, Hex(0xfff2a0)}, {0.5f, Hex(0xf7b81e)}, {1, Hex(0xa86a08)}}),
             0.04f);
    const Shape face = Shape::Circle({0, 0}, 0.13f);
    // Runs against the disc's gradient: the disc is bright at the upper left, the face at the
    // lower right. That makes the face look pressed in.
    p.Fill(face, Paint::Linear({0.1f, -0.1f}, {-0.1f, 0.1f}, Hex(0xffd04a), Hex(0xd8900e)));
    const Shape star = Shape::Star({0, 0}, 5, 0.085f, 0.038f).Rounded(0.006f);
    PaintLit(p, star, Hex(0xffe070), 0.02f);
    p.Stroke(disc, 0.01f, Hex(0x5a3400, 0.7f));
    p.Fill(Shape::Star({-0.08f, 0.09f}, 4, 0.05f, 0.01f), Color{1, 1, 1, 0.85f});
}

void EnergyCell(SpritePainter& p) {
    const Shape shell = Shape::Box({0, -0.02f}, {0.23f, 0.39f}, 0.06f) | Shape::Box({0, 0.19f}, {0.09f, 0.06f}, 0.018f);
    p.Glow(shell, 0.06f, Hex(0x40ff70, 0.45f));
    PaintHull(p, shell,
              {.body = Vertical(0.22f, -0.22f, Hex(0xe8f0f8), Hex(0x8a98ac), Hex(0x404a5a)),
               .bevel = 0.035f,
               .rimWidth = 0.011f});
    // The dark window spans y -0.18 to 0.13. The bars below fill -0.1675 to 0.1075, so a dark
    // margin stays round them.
    p.Fill(Shape::Box({0, -0.025f}, {0.16f, 0.31f}, 0.035f), Hex(0x06200e));
    // Bars are centred at y -0.13, -0.03 and 0.07. Each is 0.075 tall in steps of 0.1, leaving
    // gaps of 0.025. Their gradient is fixed to the canvas, so one fade runs through the whole
    // stack.
    for (int i = 0; i < 3; ++i) {
        const Shape bar = Shape::Box({0, -0.13f + 0.1f * static_cast<float>(i)}, {0.125f, 0.075f}, 0.017f);
        p.Fill(bar, Paint::Linear({0, 0.05f}, {0, -0.15f}, Hex(0xb8ffb0), Hex(0x20d050)));
    }
    p.Fill(Lightning().Scaled(0.62f, {0, 0}).Moved({0, -0.025f}), Color::White());
}

}  // namespace

void AddPickupArt(ArtBook& book) {
    // The inner lambda copies the colour and icon because the book keeps the painter after this
    // call has returned. The book itself is used at once, so a reference is enough.
    auto badge = [&book](const char* name, Color color, const Shape& icon) {
        book.Add(name, kBadge, [color, icon](SpritePainter& p) { Badge(p, color, icon); });
    };
    // AddMenuArt looks up PowerUp and ShieldBonus by name for its booster icons, so a rename has
    // to be made there too.
    badge("PowerUp", Hex(0xffb020), UpArrow());
    badge("LaserBonus", Hex(0x20d8ff), Bolts());
    badge("RocketBonus", Hex(0xff6a1a), RocketIcon());
    badge("SwirlingBonus", Hex(0xa050ff), Swirl());
    badge("RayBonus", Hex(0x30f070), Beam());
    badge("LifeBonus", Hex(0xff3050), Heart());
    badge("ShieldBonus", Hex(0x3a7aff), ShieldIcon());
    badge("FullPowerBonus", Hex(0xffe030), Lightning());
    book.Add("Coin", {{0.5f, 0.5f}, 160}, Coin);
    book.Add("EnergyCell", {{0.62f, 0.62f}, 160}, EnergyCell);
}

}  // namespace content::art
