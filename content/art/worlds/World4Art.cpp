// The fourth world, the violet crystal reach: its enemies are cut of pale ice
// crystal round a magenta heart, bright against the dark violet clouds; its
// mini-boss and its boss.
//
// Mini-boss "MiniBoss4", the crystal sentinel, a tall gem with two blades:
//   MiniBoss4Core   the gem and its crown; pivot at its heart.
//   MiniBoss4Blade  Arm, a long shard, pivot at the shoulder, placed at
//                   (+-0.32, 0.1) behind the core (order -1); swings about 35
//                   degrees; its point holds the second attack's muzzle.
//   MiniBoss4Light  on the heart, 1.6 times larger, and on the crown.
//   MiniBoss4Glow   behind everything when enraged.
//   Attack 1 leaves the gem's lower point.
// Boss "Boss4", the geode, a shell of dark rock split on a hoard of crystal:
//   Boss4Core   the shell and its glowing hoard; pivot at its middle.
//   Boss4Wing   Arm, a fan of shards, pivot at its root, placed at
//               (+-0.86, 0.26) behind the shell (order -1); opens and closes
//               about 20 degrees; its longest shard's point holds attack 2.
//   Boss4Prism  Turret, pivot where it turns, placed at (0, -0.74) over the
//               shell; its point holds the first attack.
//   Boss4Light  on the hoard, twice as large, and on the shell's four eyes.
//   Boss4Glow   behind the shell when enraged.
// The rigs in the art book hold these numbers (see BossRig.h).
#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"
#include "content/art/BossKit.h"
#include "engine/render/sprite/Noise.h"

namespace content::art {

namespace {

const Color kHeart = Hex(0xff50d0), kTeal = Hex(0x60fff0);

struct Crystal {
    Color light = Hex(0xf0fcff), mid = Hex(0x8ad0f4), dark = Hex(0x2a3a8a);
    Color glow = Hex(0xff60d0, 0.35f);
};

// A cut crystal: the polygon split into facets from `ridge` to each edge, each
// facet lit by how its edge faces the light (upper left), glinting edges.
void PaintCrystal(SpritePainter& p, const std::vector<Vector2>& corners, Vector2 ridge, const Crystal& c) {
    const Shape whole = Shape::Polygon(corners);
    if (c.glow.a > 0) p.Glow(whole, 0.05f, c.glow);
    const Vector2 light = Vector2{-0.6f, 0.8f};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i], b = corners[(i + 1) % corners.size()];
        const Vector2 mid = (a + b) * 0.5f - ridge;
        const float facing = Vector2::Dot(mid.Normalized(), light);
        const Color face = facing > 0 ? Color::Lerp(c.mid, c.light, facing) : Color::Lerp(c.mid, c.dark, -facing);
        p.Fill(Shape::Polygon({ridge, a, b}).Rounded(0.002f) & whole, face);
    }
    for (const Vector2& a : corners) p.Stroke(Shape::Segment(ridge, a, 0.001f), 0.006f, c.light.WithAlpha(0.5f));
    p.Stroke(whole, 0.01f, Hex(0x140a30, 0.8f));
}

std::vector<Vector2> Mirror(std::vector<Vector2> corners) {
    for (Vector2& c : corners) c.x = -c.x;
    return corners;
}

void VioletShard(SpritePainter& p) {
    const Crystal ice;
    const std::vector<Vector2> wing = {{0.1f, -0.06f}, {0.3f, -0.2f}, {0.36f, 0.06f}, {0.2f, 0.2f}, {0.08f, 0.12f}};
    const std::vector<Vector2> back = {{0.05f, 0.16f}, {0.2f, 0.3f}, {0.16f, 0.4f}, {0.04f, 0.32f}};
    for (const auto* part : {&back, &wing}) {
        PaintCrystal(p, *part, (*part)[0] * 0.5f + (*part)[2] * 0.5f, ice);
        PaintCrystal(p, Mirror(*part), Mirror(*part)[0] * 0.5f + Mirror(*part)[2] * 0.5f, ice);
    }
    PaintCrystal(p, {{0, -0.46f}, {0.11f, -0.12f}, {0.08f, 0.26f}, {0, 0.36f}, {-0.08f, 0.26f}, {-0.11f, -0.12f}},
                 {0, -0.04f}, ice);
    PaintLight(p, {0, -0.04f}, 0.12f, kHeart);
}

void VioletPrism(SpritePainter& p) {
    const Crystal ice;
    for (int i = 0; i < 6; ++i) {
        const float a = (30.0f + 60.0f * static_cast<float>(i)) * engine::kDeg2Rad;
        const Vector2 out{std::cos(a), std::sin(a)}, side{-out.y, out.x};
        const Vector2 at = out * 0.5f;
        PaintCrystal(p, {at + out * 0.12f, at + side * 0.045f, at - out * 0.06f, at - side * 0.045f}, at, ice);
    }
    std::vector<Vector2> hex;
    for (int i = 0; i < 6; ++i) {
        const float a = (60.0f * static_cast<float>(i)) * engine::kDeg2Rad;
        hex.push_back(Vector2{std::cos(a), std::sin(a)} * 0.36f);
    }
    PaintCrystal(p, hex, {0, 0}, {.glow = Hex(0x60fff0, 0.35f)});
    p.Fill(Shape::RegularPolygon({0, 0}, 6, 0.17f, 30), Hex(0x0c0820));
    PaintLight(p, {0, 0}, 0.22f, kTeal);
}

Paint Stone(float top, float bottom) { return Vertical(top, bottom, Hex(0x6a5a80), Hex(0x2e2440), Hex(0x0e0a16)); }

// The sentinel.
constexpr Vector2 kSentinelShoulder{0.32f, 0.1f};
constexpr Vector2 kSentinelCrown{0, 0.86f};
constexpr Vector2 kBladePoint{0.16f, -0.98f};
const std::vector<Vector2> kGem = {{0, -0.95f}, {0.26f, -0.4f},  {0.3f, 0.2f},  {0.16f, 0.62f},
                                   {0, 0.72f},  {-0.16f, 0.62f}, {-0.3f, 0.2f}, {-0.26f, -0.4f}};
const std::vector<Vector2> kBlade = {{-0.06f, 0.06f}, {0.1f, 0.02f},   {0.21f, -0.5f},
                                     kBladePoint,     {0.05f, -0.52f}, {-0.05f, -0.08f}};

void MiniBoss4Core(SpritePainter& p) {
    const Crystal ice;
    for (float x : {-0.13f, 0.13f})
        PaintCrystal(p, {{x, 0.6f}, {x + 0.07f * (x > 0 ? 1 : -1), 0.92f}, {x * 0.3f, 0.64f}}, {x, 0.68f}, ice);
    PaintCrystal(p, {{-0.06f, 0.66f}, {0, 1.02f}, {0.06f, 0.66f}}, {0, 0.76f}, ice);
    PaintCrystal(p, kGem, {0, 0}, ice);
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 s{kSentinelShoulder.x * side, kSentinelShoulder.y};
        PaintLit(p, Shape::Circle(s, 0.1f), Stone(s.y + 0.1f, s.y - 0.1f), 0.04f);
        p.Stroke(Shape::Circle(s, 0.1f), 0.012f, Hex(0x140a30, 0.8f));
    }
    PaintLampSocket(p, {0, 0}, 0.11f, kHeart);
    PaintLampSocket(p, kSentinelCrown, 0.04f, kHeart);
}

void MiniBoss4Blade(SpritePainter& p) { PaintCrystal(p, kBlade, {0.09f, -0.4f}, {}); }

void MiniBoss4Glow(SpritePainter& p) {
    const Shape blades = Shape::Polygon(kBlade).Moved(kSentinelShoulder).MirroredX();
    PaintRageGlow(p, Shape::Polygon(kGem) | blades | Shape::Box({0, 0.8f}, {0.3f, 0.4f}), 0.24f, Hex(0xff50e0));
}

// The geode.
constexpr Vector2 kGeodeWing{0.86f, 0.26f};
constexpr Vector2 kPrism{0, -0.74f};
const Vector2 kGeodeEyes[] = {{0.42f, 0.52f}, {0.56f, -0.4f}};
constexpr Vector2 kLongShard{1.02f, 0.08f};

Shape GeodeShell() {
    return Symmetric({{0, -0.86f},
                      {0.36f, -0.8f},
                      {0.72f, -0.5f},
                      {0.96f, -0.06f},
                      {0.92f, 0.4f},
                      {0.62f, 0.76f},
                      {0.24f, 0.9f},
                      {0, 0.86f}})
        .Rounded(0.04f);
}

Shape GeodeSplit() {
    return Shape::Ellipse({0, 0.02f}, {0.42f, 0.58f}) & Shape::Ellipse({0.22f, 0.02f}, {0.52f, 0.7f}) &
           Shape::Ellipse({-0.22f, 0.02f}, {0.52f, 0.7f});
}

const std::vector<std::vector<Vector2>> kFan = {
    {{0, -0.08f}, {0.72f, 0.38f}, {0.86f, 0.56f}, {0.66f, 0.5f}, {0, 0.1f}},
    {{0, -0.08f}, {0.8f, 0.0f}, kLongShard, {0.8f, 0.16f}, {0, 0.08f}},
    {{0, -0.1f}, {0.6f, -0.34f}, {0.8f, -0.42f}, {0.62f, -0.24f}, {0, 0.04f}},
};

void Boss4Core(SpritePainter& p) {
    static const engine::Noise grit(407);
    const Shape shell = GeodeShell();
    p.Glow(shell, 0.1f, Hex(0xb060ff, 0.3f));
    p.Fill(shell, Lit(shell, Paint::Custom([](Vector2 q) {
                          const float n = 0.5f + 0.5f * grit.Fractal(q * 6, 4);
                          return Color::Lerp(Hex(0x1a1224), Hex(0x6a5a80), n * (0.4f + 0.35f * (q.y + 1)));
                      }),
                      0.16f));
    p.Stroke(shell, 0.024f, Hex(0x0a0612, 0.9f));
    for (float side : {-1.0f, 1.0f}) {
        PaintLit(p, Shape::Circle({kGeodeWing.x * side, kGeodeWing.y}, 0.13f), Stone(0.4f, 0.12f), 0.05f);
        for (Vector2 e : kGeodeEyes) PaintLampSocket(p, {e.x * side, e.y}, 0.045f, kTeal);
    }
    // The split, and the hoard of crystal inside it.
    const Shape split = GeodeSplit();
    p.Fill(split.Rounded(0.04f), Hex(0x0a0614));
    p.Fill(split, Paint::Radial({0, 0}, 0.6f, {{0, Hex(0xffb0f0)}, {0.4f, Hex(0xa03ab0)}, {1, Hex(0x20082a)}}));
    const Crystal hoard{.light = Hex(0xfff0ff), .mid = Hex(0xe070e0), .dark = Hex(0x4a1a6a), .glow = Color::Clear()};
    for (int i = 0; i < 10; ++i) {
        const float a = (18.0f + 36.0f * static_cast<float>(i)) * engine::kDeg2Rad;
        const Vector2 out{std::cos(a) * 0.4f, std::sin(a) * 0.56f}, side{-out.y * 0.12f, out.x * 0.12f};
        PaintCrystal(p, {out * 1.02f, out * 0.62f + side, out * 0.18f, out * 0.62f - side}, out * 0.62f, hoard);
    }
    PaintLit(p, Shape::Circle(kPrism, 0.16f), Stone(kPrism.y + 0.16f, kPrism.y - 0.16f), 0.05f);
    p.Fill(Shape::Circle(kPrism, 0.11f), Hex(0x0a0612));
}

void Boss4Wing(SpritePainter& p) {
    for (const auto& shard : kFan) PaintCrystal(p, shard, shard[1] * 0.55f, {});
    PaintLit(p, Shape::Circle({0, 0}, 0.1f), Stone(0.1f, -0.1f), 0.04f);
}

void Boss4Prism(SpritePainter& p) {
    PaintCrystal(p, {{0, -0.46f}, {0.12f, -0.12f}, {0.1f, 0.06f}, {-0.1f, 0.06f}, {-0.12f, -0.12f}}, {0, -0.12f},
                 {.glow = Hex(0x60fff0, 0.4f)});
    PaintLight(p, {0, -0.14f}, 0.1f, kTeal);
}

void Boss4Glow(SpritePainter& p) {
    Shape wings = Shape::Polygon(kFan[0]);
    for (const auto& shard : kFan) wings = wings | Shape::Polygon(shard);
    PaintRageGlow(p, GeodeShell() | wings.Moved(kGeodeWing).MirroredX(), 0.3f, Hex(0xd050ff));
}

}  // namespace

void AddWorld4Art(ArtBook& book) {
    book.Add("VioletShard", {{0.9f, 1.05f}, 150}, VioletShard);
    book.Add("VioletPrism", {{1.4f, 1.4f}, 120}, VioletPrism);

    book.Add("MiniBoss4Core", PartFormat({{-0.55f, -1.08f}, {0.55f, 1.12f}}, 120), MiniBoss4Core);
    book.Add("MiniBoss4Blade", PartFormat({{-0.14f, -1.08f}, {0.3f, 0.14f}}, 128), MiniBoss4Blade);
    AddPulseLight(book, "MiniBoss4Light", 0.16f, kHeart);
    book.Add("MiniBoss4Glow", PartFormat({{-0.95f, -1.35f}, {0.95f, 1.3f}}, 44), MiniBoss4Glow);
    book.AddRig(
        {"MiniBoss4",
         4,
         true,
         {{.art = "MiniBoss4Core", .role = BossPartRole::Core, .at = {0, 0}, .order = 0, .muzzles = {{{0, -0.88f}, 1}}},
          {.art = "MiniBoss4Blade",
           .role = BossPartRole::Arm,
           .at = kSentinelShoulder,
           .mirrored = true,
           .order = -1,
           .muzzles = {{kBladePoint + Vector2{0, 0.06f}, 2}}},
          {.art = "MiniBoss4Light", .role = BossPartRole::Light, .at = {0, 0}, .order = 2, .scale = 1.6f},
          {.art = "MiniBoss4Light", .role = BossPartRole::Light, .at = kSentinelCrown, .order = 2, .scale = 0.6f},
          {.art = "MiniBoss4Glow", .role = BossPartRole::Glow, .at = {0, 0}, .order = -2}}});

    book.Add("Boss4Core", PartFormat({{-1.1f, -1.0f}, {1.1f, 1.04f}}, 100), Boss4Core);
    book.Add("Boss4Wing", PartFormat({{-0.14f, -0.52f}, {1.14f, 0.66f}}, 100), Boss4Wing);
    book.Add("Boss4Prism", PartFormat({{-0.18f, -0.54f}, {0.18f, 0.14f}}, 128), Boss4Prism);
    AddPulseLight(book, "Boss4Light", 0.18f, kHeart);
    book.Add("Boss4Glow", PartFormat({{-2.1f, -1.3f}, {2.1f, 1.3f}}, 40), Boss4Glow);
    BossRig geode{
        "Boss4",
        4,
        false,
        {{.art = "Boss4Core", .role = BossPartRole::Core, .at = {0, 0}, .order = 0},
         {.art = "Boss4Wing",
          .role = BossPartRole::Arm,
          .at = kGeodeWing,
          .mirrored = true,
          .order = -1,
          .muzzles = {{kLongShard - Vector2{0.06f, 0}, 2}}},
         {.art = "Boss4Prism", .role = BossPartRole::Turret, .at = kPrism, .order = 1, .muzzles = {{{0, -0.42f}, 1}}},
         {.art = "Boss4Light", .role = BossPartRole::Light, .at = {0, 0}, .order = 2, .scale = 2.0f},
         {.art = "Boss4Glow", .role = BossPartRole::Glow, .at = {0, 0}, .order = -2}}};
    for (Vector2 e : kGeodeEyes)
        geode.parts.push_back(
            {.art = "Boss4Light", .role = BossPartRole::Light, .at = e, .mirrored = true, .order = 2, .scale = 0.5f});
    book.AddRig(std::move(geode));
}

}  // namespace content::art
