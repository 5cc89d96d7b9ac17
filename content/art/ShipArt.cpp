// The player's three ships (nose up), the shield around them, the engine
// flame and the support bot.
#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"

namespace content::art {

namespace {

// One canvas for all three ships, 192 by 208 pixels at this density.
constexpr engine::SpriteFormat kShip{{1.2f, 1.3f}, 160};

void Engines(SpritePainter& p, std::initializer_list<Vector2> nozzles, float size, Color flame) {
    for (Vector2 n : nozzles) {
        // The nozzle's sizes all follow from size: 0.06 gives a block 0.054 wide and 0.033 high.
        // The light is painted over it and 0.03 lower, so the flame sits at the mouth.
        p.Fill(Shape::Box(n + Vector2{0, 0.02f}, {size * 0.9f, size * 0.55f}, size * 0.2f), Hex(0x1b1f2a));
        PaintLight(p, n - Vector2{0, 0.01f}, size * 1.4f, flame);
    }
}

void Falcon(SpritePainter& p) {
    const Shape fuselage =
        Symmetric({{0, 0.52f}, {0.07f, 0.34f}, {0.11f, 0.05f}, {0.1f, -0.3f}, {0.065f, -0.4f}, {0, -0.4f}});
    const Shape wings = Mirrored({{0.08f, 0.1f}, {0.43f, -0.2f}, {0.45f, -0.33f}, {0.36f, -0.34f}, {0.08f, -0.26f}});
    const Shape guns = Shape::Box({0.425f, -0.13f}, {0.035f, 0.28f}, 0.015f).MirroredX();
    const Shape fins = Mirrored({{0.05f, -0.18f}, {0.17f, -0.42f}, {0.12f, -0.45f}, {0.05f, -0.37f}});
    // The parts are joined before painting so that they get one common bevel and rim. The returned
    // shape is kept to trim the wing tips below.
    const Shape hull = PaintHull(p, (fuselage | wings | guns | fins).Rounded(0.008f),
                                 {.body = Vertical(0.5f, -0.45f, Hex(0xf6f9ff), Hex(0xc3d2ea), Hex(0x6f83a8)),
                                  .bevel = 0.05f,
                                  .glow = Hex(0x4aa8ff, 0.4f),
                                  .glowRadius = 0.08f});
    // Shares its outer corners with the wings, and the cut with the hull removes whatever would
    // stick out past their edge.
    const Shape tips = Mirrored({{0.24f, -0.04f}, {0.43f, -0.2f}, {0.45f, -0.33f}, {0.36f, -0.34f}, {0.24f, -0.3f}});
    PaintLit(p, tips & hull, Vertical(0, -0.35f, Hex(0x5aa2ff), Hex(0x2a6af0), Hex(0x173a9c)), 0.04f);
    p.Fill(Shape::Box({0, -0.12f}, {0.035f, 0.34f}, 0.017f), Hex(0x2a6af0));
    // The joined hull shows no border between fuselage and wings, so the fuselage is traced again
    // here.
    p.Stroke(fuselage, 0.007f, Hex(0x1a2a4a, 0.45f));
    // Centred at x 0.425 like the guns, near their upper ends, so these lights must move with
    // them.
    p.Fill(Shape::Box({0.425f, 0.0f}, {0.02f, 0.06f}, 0.01f).MirroredX(), Hex(0x7fe3ff));
    PaintGlass(p, Shape::Ellipse({0, 0.17f}, {0.05f, 0.12f}), Hex(0x3fc8ff));
    // Engines come after the hull because nozzles and lights overlap its tail.
    Engines(p, {{-0.045f, -0.41f}, {0.045f, -0.41f}}, 0.06f, Hex(0x58d6ff));
}

void Viper(SpritePainter& p) {
    const Shape body =
        Symmetric({{0, 0.56f}, {0.06f, 0.28f}, {0.09f, 0.02f}, {0.08f, -0.32f}, {0.035f, -0.42f}, {0, -0.42f}});
    const Shape blades =
        Mirrored({{0.08f, 0.06f}, {0.46f, -0.06f}, {0.38f, -0.16f}, {0.46f, -0.41f}, {0.28f, -0.3f}, {0.08f, -0.28f}});
    const Shape canards = Mirrored({{0.05f, 0.32f}, {0.18f, 0.2f}, {0.17f, 0.14f}, {0.06f, 0.17f}});
    const Shape hull = PaintHull(p, (body | blades | canards).Rounded(0.006f),
                                 {.body = Vertical(0.56f, -0.45f, Hex(0xff9a6a), Hex(0xe0342a), Hex(0x641020)),
                                  .bevel = 0.045f,
                                  .glow = Hex(0xff5a3a, 0.4f),
                                  .glowRadius = 0.08f});
    // Follows the blades' leading edge through the same corner at (0.46, -0.06), and is trimmed to
    // the hull.
    const Shape edges = Mirrored({{0.1f, 0.06f}, {0.46f, -0.06f}, {0.42f, -0.11f}, {0.1f, -0.01f}});
    p.Fill(edges & hull, Hex(0xffc043));
    PaintLit(p, Shape::Box({0, -0.06f}, {0.07f, 0.5f}, 0.03f), Hex(0x3a3f4c), 0.03f);
    p.Stroke(body, 0.007f, Hex(0x2a0508, 0.5f));
    PaintGlass(p, Shape::Ellipse({0, 0.2f}, {0.038f, 0.11f}), Hex(0xffb030));
    // Two calls because a call has a single size: one large engine in the middle and two of half
    // the size on the blades.
    Engines(p, {{0, -0.43f}}, 0.08f, Hex(0xffa030));
    Engines(p, {{-0.3f, -0.33f}, {0.3f, -0.33f}}, 0.04f, Hex(0xffa030));
}

void Nova(SpritePainter& p) {
    const Shape body =
        Symmetric({{0, 0.47f}, {0.12f, 0.37f}, {0.18f, 0.1f}, {0.2f, -0.22f}, {0.14f, -0.42f}, {0, -0.42f}});
    const Shape wings = Mirrored({{0.15f, 0.12f}, {0.42f, -0.04f}, {0.445f, -0.3f}, {0.37f, -0.4f}, {0.17f, -0.36f}});
    const Shape pods = Shape::Box({0.29f, -0.26f}, {0.13f, 0.34f}, 0.05f).MirroredX();
    const Shape cannons = Shape::Box({0.38f, 0.08f}, {0.045f, 0.22f}, 0.02f).MirroredX();
    // Kept under a name before painting, since the details below cut against the separate parts
    // and not against the joined hull.
    const Shape hull = (body | wings | pods | cannons).Rounded(0.01f);
    PaintHull(p, hull,
              {.body = Vertical(0.47f, -0.45f, Hex(0xc6a3ff), Hex(0x6c3fd4), Hex(0x2a1262)),
               .bevel = 0.06f,
               .glow = Hex(0x9b6bff, 0.45f),
               .glowRadius = 0.085f});
    // The bands are 0.05 wide on cannons of 0.045, so they stand out slightly as collars and are
    // deliberately not cut to the hull.
    const Shape gold = pods | Shape::Box({0.38f, 0.12f}, {0.05f, 0.08f}, 0.02f).MirroredX();
    PaintLit(p, gold, Vertical(0.2f, -0.45f, Hex(0xfff0a8), Hex(0xf2b632), Hex(0x8a5a10)), 0.035f);
    // Wings start at x 0.15, inside the body's side, so the body is subtracted to stop their gold
    // outline from running across it.
    p.Fill(wings.Outline(0.014f) - body, Hex(0xffcf5a, 0.9f));
    p.Stroke(body, 0.008f, Hex(0x14062e, 0.5f));
    PaintGlass(p, Shape::Ellipse({0, 0.15f}, {0.075f, 0.1f}), Hex(0xffc845));
    Engines(p, {{-0.07f, -0.43f}, {0.07f, -0.43f}}, 0.06f, Hex(0xd58cff));
    Engines(p, {{-0.29f, -0.44f}, {0.29f, -0.44f}}, 0.055f, Hex(0xd58cff));
}

void ShieldBubble(SpritePainter& p) {
    // Wide enough for all three ships, whose farthest corner is the Viper's blade tip at about
    // 0.62. With the glow of 0.07 it reaches 0.81, within the canvas's 0.85.
    const float r = 0.74f;
    const Color cyan = Hex(0x5fd8ff);
    // Clear at the centre so that the ship stays visible, and densest at 0.97 of the radius, or
    // about 0.72. Falling again to 0.3 at the very edge softens the outline.
    p.Fill(Shape::Circle({0, 0}, r), Paint::Radial({0, 0}, r,
                                                   {{0, cyan.WithAlpha(0)},
                                                    {0.55f, cyan.WithAlpha(0.05f)},
                                                    {0.86f, cyan.WithAlpha(0.22f)},
                                                    {0.97f, Hex(0xd8f6ff, 0.85f)},
                                                    {1, cyan.WithAlpha(0.3f)}}));
    p.Glow(Shape::Ring({0, 0}, r - 0.01f, 0.012f), 0.07f, cyan.WithAlpha(0.35f));
    // The circle at the upper left cuts the ring down to a single arc, which reads as a
    // reflection.
    p.Fill(Shape::Ring({0, 0}, r - 0.1f, 0.05f) & Shape::Circle({-0.45f, 0.45f}, 0.5f), Color{1, 1, 1, 0.28f});
    p.Fill(Shape::Circle({-0.3f, 0.36f}, 0.05f), Color{1, 1, 1, 0.35f});
}

void Thruster(SpritePainter& p) {
    // The broad end is at the top, towards the ship, and the flame narrows to a point at y -0.38,
    // where its gradient reaches alpha 0.
    const Shape flame =
        Symmetric({{0, 0.32f}, {0.07f, 0.28f}, {0.11f, 0.14f}, {0.08f, -0.1f}, {0, -0.38f}}).Rounded(0.01f);
    p.Glow(flame, 0.08f, Color{1, 0.85f, 0.6f, 0.35f});
    p.Fill(flame,
           Paint::Linear({0, 0.3f}, {0, -0.38f},
                         {{0, Color::White()}, {0.35f, Color{1, 0.93f, 0.78f, 0.95f}}, {1, Color{1, 0.7f, 0.4f, 0}}}));
    // A shorter, narrower flame inside the first. Its white fades out at y -0.12, its own tip, so
    // no edge shows within the larger flame.
    const Shape core = Symmetric({{0, 0.28f}, {0.045f, 0.22f}, {0.05f, 0.1f}, {0, -0.12f}}).Rounded(0.01f);
    p.Fill(core, Paint::Linear({0, 0.28f}, {0, -0.12f}, Color::White(), Color::White().WithAlpha(0)));
}

void SupportBot(SpritePainter& p) {
    const Shape core = Shape::Circle({0, 0}, 0.13f);
    // The arms end at x 0.19 either way, the centres of the pods, so the pods cover their ends.
    const Shape arms = Shape::Box({0, -0.01f}, {0.38f, 0.06f}, 0.03f);
    const Shape pods = Shape::Box({0.19f, 0}, {0.07f, 0.16f}, 0.03f).MirroredX();
    const Shape body = core | arms | pods | Shape::Box({0, 0.14f}, {0.03f, 0.1f}, 0.015f);
    PaintHull(p, body,
              {.body = Vertical(0.15f, -0.15f, Hex(0xeaf2ff), Hex(0x9fb3d1), Hex(0x4b5d7e)),
               .bevel = 0.04f,
               .rimWidth = 0.01f,
               .glow = Hex(0x5fd8ff, 0.35f),
               .glowRadius = 0.06f});
    // A dark socket, painted before the light so that the eye stands out from the pale core.
    p.Fill(Shape::Circle({0, 0.0f}, 0.075f), Hex(0x101827));
    PaintLight(p, {0, 0.0f}, 0.12f, Hex(0x5fe8ff));
    // Sits just above the mast, whose top is at y 0.19.
    PaintLight(p, {0, 0.2f}, 0.05f, Hex(0xffe070));
    for (float x : {-0.19f, 0.19f}) PaintLight(p, {x, -0.09f}, 0.06f, Hex(0x5fd8ff));
}

}  // namespace

void AddShipArt(ArtBook& book) {
    book.Add("ShipFalcon", kShip, Falcon);
    book.Add("ShipViper", kShip, Viper);
    book.Add("ShipNova", kShip, Nova);
    book.Add("ShieldBubble", {{1.7f, 1.7f}, 128}, ShieldBubble);
    book.Add("Thruster", {{0.4f, 0.8f}, 128}, Thruster);
    // AddMenuArt finds this picture by name for the bot booster's icon, so the name must match
    // there and this must be added first.
    book.Add("SupportBot", {{0.6f, 0.6f}, 160}, SupportBot);
}

}  // namespace content::art
