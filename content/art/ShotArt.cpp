// Everything fired: the player's bolts, rockets and swirling orbs, the bot's
// shots, the enemies' orbs and bolts, and the ray's strips.
#include <utility>
#include <vector>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"

namespace content::art {

namespace {

// A bolt along the vertical axis: a white core inside a coloured sheath and halo.
void Bolt(SpritePainter& p, float length, float width, Color color) {
    const float reach = (length - width) / 2;
    const Shape sheath = Shape::Segment({0, -reach}, {0, reach}, width);
    p.Glow(sheath, width * 1.1f, color.WithAlpha(0.45f));
    p.Fill(sheath, Paint::Linear({-width / 2, 0}, {width / 2, 0},
                                 {{0, color}, {0.5f, Color::Lerp(color, Color::White(), 0.6f)}, {1, color}}));
    p.Fill(Shape::Segment({0, -reach * 0.85f}, {0, reach * 0.9f}, width * 0.42f), Color::White());
}

// A round shot: white-hot centre, coloured body, soft halo.
void OrbBody(SpritePainter& p, float radius, Color inner, Color outer) {
    const Shape ball = Shape::Circle({0, 0}, radius);
    p.Fill(ball,
           Paint::Radial(
               {0, 0}, radius,
               {{0, Color::White()}, {0.35f, Color::Lerp(inner, Color::White(), 0.5f)}, {0.75f, inner}, {1, outer}}));
    p.Fill(Shape::Circle({-radius * 0.32f, radius * 0.35f}, radius * 0.22f), Color{1, 1, 1, 0.6f});
}

void Orb(SpritePainter& p, float radius, Color inner, Color outer) {
    p.Glow(Shape::Circle({0, 0}, radius), radius * 0.75f, outer.WithAlpha(0.5f));
    OrbBody(p, radius, inner, outer);
}

// The enemies' shots as they are and, for the high-contrast mode, within a
// dark gap and a bright rim of one colour that stands apart from every
// world's backdrop, for viewers who confuse red and green as well.
const Color kEnemyOrbInner = Hex(0xffa040), kEnemyOrbOuter = Hex(0xff2a80), kEnemyPink = Hex(0xff3a8a);
const Color kAimedOrbInner = Hex(0xff4848), kAimedOrbOuter = Hex(0xc00028);
const Color kHighContrastRim = Hex(0xffe94a);

void Outlined(SpritePainter& p, const Shape& shot) {
    const Shape rim = shot.Rounded(0.05f);
    p.Glow(rim, 0.035f, kHighContrastRim.WithAlpha(0.4f));
    p.Fill(rim, kHighContrastRim);
    p.Fill(shot.Rounded(0.026f), Hex(0x06070c));
}

Shape Dart() {
    return Shape::Polygon({{0, -0.16f}, {0.045f, 0.02f}, {0.02f, 0.15f}, {-0.02f, 0.15f}, {-0.045f, 0.02f}})
        .Rounded(0.01f);
}

void DartBody(SpritePainter& p) {
    p.Fill(Dart(),
           Paint::Linear({0, -0.16f}, {0, 0.15f}, {{0, Color::White()}, {0.35f, Hex(0xffb0d0)}, {1, kEnemyPink}}));
}

void EnemyBolt(SpritePainter& p) {
    p.Glow(Dart(), 0.05f, kEnemyPink.WithAlpha(0.55f));
    DartBody(p);
}

void Rocket(SpritePainter& p) {
    const Shape body = Shape::Box({0, 0.02f}, {0.07f, 0.3f}, 0.03f) | Shape::Ellipse({0, 0.15f}, {0.035f, 0.08f});
    const Shape fins = Symmetric({{0, -0.06f}, {0.07f, -0.14f}, {0.07f, -0.18f}, {0, -0.15f}});
    PaintLight(p, {0, -0.17f}, 0.12f, Hex(0xffa030));
    PaintHull(p, fins,
              {.body = Vertical(-0.06f, -0.18f, Hex(0xff7a40), Hex(0xe03a1a), Hex(0x801808)),
               .bevel = 0.02f,
               .rimWidth = 0.008f});
    PaintHull(p, body,
              {.body = Vertical(0.23f, -0.13f, Hex(0xffffff), Hex(0xc8d0dc), Hex(0x707a8a)),
               .bevel = 0.03f,
               .rimWidth = 0.008f,
               .glow = Hex(0xffa040, 0.3f),
               .glowRadius = 0.03f});
    p.Fill(Shape::Ellipse({0, 0.16f}, {0.036f, 0.075f}) & Shape::Box({0, 0.2f}, {0.1f, 0.1f}),
           Lit(Shape::Ellipse({0, 0.16f}, {0.036f, 0.075f}), Hex(0xff5a2a), 0.03f));
    p.Fill(Shape::Box({0, 0.07f}, {0.075f, 0.02f}), Hex(0xff5a2a));
}

void SwirlOrb(SpritePainter& p) {
    Orb(p, 0.1f, Hex(0xc070ff), Hex(0x6a20d0));
    p.Stroke(Shape::Circle({0, 0}, 0.117f), 0.012f, Hex(0xe8c8ff, 0.6f));
}

// A strip for the line renderer, across its v (0 and 1 are the edges): the
// alpha at each distance from the middle (0 at the middle, 0.5 at the edge),
// white-hot in the middle and `color` toward the edges.
void Strip(SpritePainter& p, Color color, std::initializer_list<std::pair<float, float>> alphaFromMiddle) {
    std::vector<engine::ColorKey> keys;
    for (auto [from, alpha] : alphaFromMiddle) {
        const Color c = Color::Lerp(Color::White(), color, engine::mathf::Clamp01(from * 5)).WithAlpha(alpha);
        keys.push_back({0.5f - from, c});
        if (from > 0) keys.push_back({0.5f + from, c});
    }
    p.Flood(Paint::Linear({0, 0.5f}, {0, -0.5f}, engine::ColorGradient(std::move(keys))));
}

}  // namespace

void AddShotArt(ArtBook& book) {
    book.Add("LaserShot", {{0.2f, 0.56f}, 160}, [](SpritePainter& p) { Bolt(p, 0.42f, 0.09f, Hex(0x30e0ff)); });
    book.Add("EnemyBullet", {{0.34f, 0.34f}, 160},
             [](SpritePainter& p) { Orb(p, 0.1f, kEnemyOrbInner, kEnemyOrbOuter); });
    // Aimed at the ship: a redder orb than the straight bullets, so that a player reads which to dodge.
    book.Add("AimedBullet", {{0.34f, 0.34f}, 160},
             [](SpritePainter& p) { Orb(p, 0.1f, kAimedOrbInner, kAimedOrbOuter); });
    book.Add("EnemyBolt", {{0.22f, 0.45f}, 160}, EnemyBolt);
    book.Add("EnemyBulletOutlined", {{0.4f, 0.4f}, 160}, [](SpritePainter& p) {
        Outlined(p, Shape::Circle({0, 0}, 0.1f));
        OrbBody(p, 0.1f, kEnemyOrbInner, kEnemyOrbOuter);
    });
    book.Add("AimedBulletOutlined", {{0.4f, 0.4f}, 160}, [](SpritePainter& p) {
        Outlined(p, Shape::Circle({0, 0}, 0.1f));
        OrbBody(p, 0.1f, kAimedOrbInner, kAimedOrbOuter);
    });
    book.Add("EnemyBoltOutlined", {{0.3f, 0.52f}, 160}, [](SpritePainter& p) {
        Outlined(p, Dart());
        DartBody(p);
    });
    book.Add("Rocket", {{0.22f, 0.5f}, 192}, Rocket);
    book.Add("SwirlOrb", {{0.36f, 0.36f}, 160}, SwirlOrb);
    book.Add("BotBullet", {{0.16f, 0.38f}, 160}, [](SpritePainter& p) { Bolt(p, 0.28f, 0.07f, Hex(0xffd040)); });
    book.Add("RayBeam", {{1.0f / 16, 1}, 64}, [](SpritePainter& p) {
        Strip(p, Hex(0x40ff90), {{0, 1}, {0.12f, 1}, {0.25f, 0.85f}, {0.38f, 0.35f}, {0.5f, 0}});
    });
    book.Add("RayGlow", {{1.0f / 16, 1}, 64}, [](SpritePainter& p) {
        Strip(p, Hex(0x30ff80), {{0, 0.55f}, {0.1f, 0.4f}, {0.22f, 0.18f}, {0.36f, 0.05f}, {0.5f, 0}});
    });
}

}  // namespace content::art
