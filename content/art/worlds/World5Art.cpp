// The fifth world, the golden deep core: its enemies in deep blue enamel
// trimmed with gold, dark against the golden clouds, lit white-blue; its
// mini-boss and its last boss.
//
// Mini-boss "MiniBoss5", the gilded guard, a helm between two shields:
//   MiniBoss5Core    the helm with its crest and visor; pivot at its middle.
//   MiniBoss5Shield  Arm, pivot at the pauldron, placed at (+-0.46, 0.06)
//                    behind the helm (order -1); swings in to cover the helm
//                    and out again, about 30 degrees; its lower spike holds
//                    the second attack's muzzle.
//   MiniBoss5Light   on the visor and, smaller, on the crest's jewel.
//   MiniBoss5Glow    behind everything when enraged.
//   Attack 1 leaves the two guns of the grille.
// Boss "Boss5", the sun tyrant, a throne of enamel and gold round a sun:
//   Boss5Core    the hull, the crown of spires and the sun; pivot at the sun.
//   Boss5Wing    Arm, a golden blade of a wing, pivot at its root, placed at
//                (+-0.8, 0.3) behind the hull (order -1); spreads about 15
//                degrees; its tip holds the second attack.
//   Boss5Cannon  Turret, pivot where it turns, placed at (+-0.5, -0.7) over
//                the hull; the first attack.
//   Boss5Light   on the sun, 2.4 times larger, and on the spires' tips.
//   Boss5Glow    behind the hull when enraged.
// The rigs in the art book hold these numbers (see BossRig.h).
#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"
#include "content/art/BossKit.h"

namespace content::art {

namespace {

// Paints the fifth world's sprites from layered vector shapes and registers them, with two boss
// rigs, in an art book. AddWorld5Art is the one entry point: it hands the book a painter and a
// canvas for each sprite, then builds rigs whose parts refer to those sprites by name, so the
// strings must match. Outline functions and placement constants are shared by the painters, the
// rage glows and the rigs, so a changed constant moves paint, lights and muzzles together. The
// painters keep no state between calls, and what they paint later covers what they painted before.
const Color kStarlight = Hex(0x90d8ff), kSunfire = Hex(0xffe080);

// The two heights are in the sprite's own coordinates, not relative to the shape, so callers pass
// the shape's real upper and lower edge: a disc of radius 0.34 at the origin takes 0.34 and -0.34.
Paint Enamel(float top, float bottom) { return Vertical(top, bottom, Hex(0x6a8ae8), Hex(0x1c2c70), Hex(0x070b22)); }
Paint Gold(float top, float bottom) { return Vertical(top, bottom, Hex(0xfff2b8), Hex(0xd8a030), Hex(0x6a4008)); }

// The pale line must come second: at 35 percent of the width it lies along the middle of the gold
// one and leaves gold on both sides, which reads as a raised wire. A width of 0.02 gives a
// highlight of 0.007.
void Trim(SpritePainter& p, const Shape& edge, float width) {
    p.Stroke(edge, width, Hex(0xffd060));
    p.Stroke(edge, width * 0.35f, Hex(0xfff4c8));
}

// Fuselage, wings and engines are joined before PaintHull sees them, so bevel and rim follow the
// one outer outline instead of drawing seams where the parts meet. The nose is at negative y, so
// the ship points down.
void GoldenHarrier(SpritePainter& p) {
    const Shape fuselage =
        Symmetric({{0, -0.5f}, {0.08f, -0.32f}, {0.12f, 0.0f}, {0.11f, 0.32f}, {0.06f, 0.42f}, {0, 0.42f}});
    const Shape wings = Mirrored({{0.1f, 0.06f}, {0.5f, -0.16f}, {0.54f, -0.08f}, {0.44f, 0.16f}, {0.12f, 0.3f}});
    // Box takes a centre and a full size, so the engines end at 0.36 + 0.16 / 2 = 0.44, the height
    // where the exhaust lights are painted below.
    const Shape engines = Shape::Box({0.17f, 0.36f}, {0.08f, 0.16f}, 0.03f).MirroredX();
    const Shape hull = PaintHull(p, (fuselage | wings | engines).Rounded(0.008f),
                                 {.body = Enamel(0.45f, -0.5f),
                                  .bevel = 0.05f,
                                  .rimWidth = 0.014f,
                                  .glow = Hex(0xffc040, 0.35f),
                                  .glowRadius = 0.06f});
    // The gold strip along the wing is cut with the shape PaintHull returned, so it cannot spill
    // over the rounded edge of the ship.
    p.Fill(Mirrored({{0.12f, 0.02f}, {0.5f, -0.16f}, {0.54f, -0.08f}, {0.14f, 0.1f}}) & hull, Gold(0.1f, -0.16f));
    PaintLit(p, Symmetric({{0, -0.44f}, {0.05f, -0.3f}, {0.06f, 0.2f}, {0, 0.26f}}), Gold(0.26f, -0.44f), 0.02f);
    PaintEye(p, {0, -0.24f}, 0.035f, kStarlight);
    for (float x : {-0.17f, 0.0f, 0.17f}) PaintLight(p, {x, 0.44f}, 0.06f, kStarlight);
}

// Built from back to front: the blades start at 0.28 from the centre, inside the ring's radius of
// 0.34, so the ring painted after them hides their roots.
void GoldenSentinel(SpritePainter& p) {
    Shape blades = Shape::Polygon({{-0.06f, 0.28f}, {0, 0.58f}, {0.06f, 0.28f}});
    // The first blade already stands at 0 degrees, so the loop adds only the other three. The turn
    // by 45 degrees after it puts all four on the diagonals.
    for (float a : {90.0f, 180.0f, 270.0f})
        blades = blades | Shape::Polygon({{-0.06f, 0.28f}, {0, 0.58f}, {0.06f, 0.28f}}).Rotated(a);
    blades = blades.Rotated(45);
    PaintHull(p, blades.Rounded(0.006f), {.body = Gold(0.6f, -0.6f), .bevel = 0.04f, .glow = Hex(0xffc040, 0.35f)});
    const Shape ring = Shape::Circle({0, 0}, 0.34f);
    PaintHull(p, ring, {.body = Enamel(0.34f, -0.34f), .bevel = 0.08f, .rimWidth = 0.014f});
    Trim(p, Shape::Circle({0, 0}, 0.3f), 0.02f);
    Trim(p, Shape::Circle({0, 0}, 0.17f), 0.014f);
    for (int i = 0; i < 8; ++i) {
        // Half a step of offset puts the studs at 22.5, 67.5, 112.5 degrees and so on, leaving
        // each blade's diagonal midway between two of them. Their radius, 0.235, is the middle
        // between the trim circles at 0.17 and 0.3.
        const float a = 22.5f * engine::kDeg2Rad + static_cast<float>(i) * engine::kPi / 4;
        PaintLit(p, Shape::Circle(Vector2{std::cos(a), std::sin(a)} * 0.235f, 0.025f), Gold(0.03f, -0.03f), 0.015f);
    }
    p.Fill(Shape::Circle({0, 0}, 0.14f), Hex(0x05070f));
    PaintEye(p, {0, 0}, 0.07f, kStarlight);
}

// The guard.
constexpr Vector2 kPauldron{0.46f, 0.06f};
// Shared by the painted slit's light and the rig's light part, which must lie on each other.
constexpr Vector2 kVisor{0, -0.16f};
constexpr Vector2 kJewel{0, 0.62f};
// A corner of the shield's outline, measured from the pauldron. The rig sets the muzzle 0.06 above
// it, at (0.18, -0.76), so the shot starts just inside the point.
constexpr Vector2 kShieldSpike{0.18f, -0.82f};
// Distance of each gun from the middle line, used both for the painted barrels and for the rig's
// two muzzles.
const float kGrille = 0.1f;

// Lists one side only, from the chin up to the top, beginning and ending on x = 0 so that the two
// halves close without a gap.
Shape Helm() {
    return Symmetric(
               {{0, -0.76f}, {0.16f, -0.72f}, {0.3f, -0.44f}, {0.36f, 0.02f}, {0.3f, 0.4f}, {0.14f, 0.62f}, {0, 0.68f}})
        .Rounded(0.02f);
}

// Describes the right shield about its pivot at the origin. The rig mirrors the part for the left
// side, so the outline need not be symmetric.
std::vector<Vector2> ShieldCorners() {
    return {{-0.06f, 0.1f}, {0.34f, 0.1f}, {0.4f, -0.36f}, kShieldSpike, {-0.02f, -0.38f}};
}

// The crest and pauldrons go down before the helm, which then covers the crest's foot and the
// pauldrons' inner edges. The pauldrons also hide the shields' pivots, since the shields are drawn
// behind this part.
void MiniBoss5Core(SpritePainter& p) {
    const Shape crest = Symmetric({{0, 0.5f}, {0.07f, 0.56f}, {0.04f, 0.92f}, {0, 0.96f}});
    PaintHull(p, crest, {.body = Gold(0.96f, 0.5f), .bevel = 0.03f, .rimWidth = 0.012f});
    for (float side : {-1.0f, 1.0f})
        PaintHull(p, Shape::Circle({kPauldron.x * side, kPauldron.y}, 0.16f),
                  {.body = Gold(0.22f, -0.1f), .bevel = 0.06f, .rimWidth = 0.014f});
    PaintHull(p, Helm(),
              {.body = Enamel(0.68f, -0.76f),
               .bevel = 0.1f,
               .rimWidth = 0.02f,
               .glow = Hex(0xffc040, 0.3f),
               .glowRadius = 0.08f});
    Trim(p, Helm().Rounded(-0.05f), 0.022f);
    p.Stroke(Shape::Segment({0, 0.55f}, {0, -0.05f}, 0.001f), 0.02f, Hex(0xffd060));
    // The visor: a dark slit with the light of the eyes behind it.
    const Shape slit = Symmetric({{0, -0.12f}, {0.26f, -0.08f}, {0.24f, -0.22f}, {0, -0.2f}});
    p.Fill(slit, Hex(0x020308));
    // The glow comes before the white line so that it spreads round it without tinting it.
    p.Glow(Shape::Box(kVisor, {0.36f, 0.02f}), 0.04f, kStarlight.WithAlpha(0.7f));
    p.Fill(Shape::Box(kVisor, {0.36f, 0.016f}), Color::White());
    // The four bars step down by 0.07 and narrow by 0.05, from 0.3 wide at y = -0.34 to 0.15 at
    // -0.55, following the helm's taper towards the chin and ending above the guns.
    for (int i = 0; i < 4; ++i)
        p.Fill(Shape::Box({0, -0.34f - 0.07f * static_cast<float>(i)}, {0.3f - 0.05f * static_cast<float>(i), 0.025f},
                          0.01f),
               Hex(0x05070f));
    for (float side : {-1.0f, 1.0f}) {
        // The barrel reaches down to -0.66 - 0.08 = -0.74, and the rig's muzzles sit at -0.76,
        // just below it. Move these together or shots will leave from beside the barrel.
        PaintLit(p, Shape::Box({kGrille * side, -0.66f}, {0.07f, 0.16f}, 0.02f), Gold(-0.58f, -0.74f), 0.02f);
        p.Fill(Shape::Circle({kGrille * side, -0.73f}, 0.022f), Hex(0x05070f));
    }
    PaintLampSocket(p, kJewel, 0.04f, kStarlight);
}

void MiniBoss5Shield(SpritePainter& p) {
    const Shape shield = Shape::Polygon(ShieldCorners()).Rounded(0.02f);
    PaintHull(p, shield,
              {.body = Enamel(0.1f, -0.82f),
               .bevel = 0.08f,
               .rimWidth = 0.016f,
               .glow = Hex(0xffc040, 0.3f),
               .glowRadius = 0.06f});
    // The negative radius draws the outline inward, so the trim runs inside the shield's rim
    // instead of on it.
    Trim(p, Shape::Polygon(ShieldCorners()).Rounded(-0.025f), 0.02f);
    const Vector2 sun{0.16f, -0.28f};
    PaintHull(p, Shape::Star(sun, 8, 0.13f, 0.07f),
              {.body = Gold(sun.y + 0.13f, sun.y - 0.13f), .bevel = 0.03f, .rimWidth = 0.01f});
    PaintLight(p, sun, 0.08f, kSunfire);
}

// The silhouette shows the shields in their rest pose. They are moved to the shoulder before being
// mirrored, because the mirror line is x = 0; the other way round, both copies would gather at one
// shoulder. The small box, from 0.53 to 0.97, stands in for the crest.
void MiniBoss5Glow(SpritePainter& p) {
    const Shape shields = Shape::Polygon(ShieldCorners()).Moved(kPauldron).MirroredX();
    PaintRageGlow(p, Helm() | shields | Shape::Box({0, 0.75f}, {0.14f, 0.44f}), 0.24f, Hex(0xffc040));
}

// The tyrant.
constexpr Vector2 kTyrantWing{0.8f, 0.3f};
constexpr Vector2 kTyrantCannon{0.5f, -0.7f};
constexpr Vector2 kWingTip{1.14f, 0.7f};
// Only the middle and right spires are listed; the core painter and the rig supply the left one by
// mirroring. Both also lower the light by 0.06 to set it inside the tip, so that offset has to
// stay equal in the two places.
const Vector2 kSpireTips[] = {{0, 1.12f}, {0.3f, 0.98f}};

// The spires start below the hull's upper edge and are blended in with a smooth union, so they
// grow out of the hull with a soft joint. The core and the rage glow both use this outline.
Shape TyrantHull() {
    const Shape hull = Symmetric({{0, -1.05f},
                                  {0.22f, -0.9f},
                                  {0.42f, -0.66f},
                                  {0.7f, -0.42f},
                                  {0.92f, 0.06f},
                                  {0.86f, 0.46f},
                                  {0.56f, 0.74f},
                                  {0.2f, 0.86f},
                                  {0, 0.84f}});
    Shape spires = Symmetric({{0, 0.7f}, {0.06f, 0.8f}, {0.03f, 1.08f}, {0, 1.12f}});
    spires = spires | Mirrored({{0.2f, 0.72f}, {0.3f, 0.96f}, {0.34f, 0.92f}, {0.34f, 0.7f}});
    return hull.SmoothUnion(spires, 0.04f).Rounded(0.012f);
}

// The root edge lies at x = -0.05, slightly behind the pivot, so it stays tucked behind the hull
// as the wing spreads.
std::vector<Vector2> WingCorners() {
    return {{-0.05f, -0.16f}, {0.46f, -0.1f}, {0.96f, 0.3f}, kWingTip, {0.82f, 0.52f}, {0.4f, 0.26f}, {-0.05f, 0.16f}};
}

// Paints the hull first, then the fittings, and the sun last. The mounts take their places from
// the same constants as the rig's wings and cannons, so each moving part turns about the middle of
// its painted mount.
void Boss5Core(SpritePainter& p) {
    PaintHull(p, TyrantHull(),
              {.body = Enamel(1.1f, -1.05f),
               .bevel = 0.12f,
               .rimWidth = 0.024f,
               .glow = Hex(0xffc040, 0.3f),
               .glowRadius = 0.12f});
    Trim(p, TyrantHull().Rounded(-0.07f), 0.026f);
    const Shape crownBand = Symmetric({{0, 0.5f}, {0.5f, 0.46f}, {0.56f, 0.62f}, {0, 0.7f}});
    PaintLit(p, crownBand, Gold(0.7f, 0.46f), 0.04f);
    for (float side : {-1.0f, 1.0f}) {
        p.Stroke(Shape::Path({{0.2f * side, -0.8f}, {0.5f * side, -0.5f}, {0.78f * side, 0.0f}}, 0.001f), 0.018f,
                 Hex(0xffd060, 0.8f));
        PaintLit(p, Shape::Circle({kTyrantWing.x * side, kTyrantWing.y}, 0.12f), Gold(0.42f, 0.18f), 0.05f);
        const Vector2 ring{kTyrantCannon.x * side, kTyrantCannon.y};
        PaintLit(p, Shape::Circle(ring, 0.17f), Gold(ring.y + 0.17f, ring.y - 0.17f), 0.05f);
        // The dark well has radius 0.12 and the cannon's round base 0.13, so the base covers the
        // well at every angle and leaves a gold rim showing up to 0.17.
        p.Fill(Shape::Circle(ring, 0.12f), Hex(0x05070f));
        for (Vector2 t : kSpireTips) PaintLampSocket(p, {t.x * side, t.y - 0.06f}, 0.03f, kSunfire);
    }
    // The sun: rays of gold round a white-hot disc.
    const Vector2 sun{0, 0};
    // The layers shrink inward: the rays' inner radius is 0.34, the dark disc 0.33 and the bright
    // disc 0.26. The glow of 0.08 therefore fills the dark gap and makes the disc look hot against
    // it.
    PaintHull(p, Shape::Star(sun, 12, 0.5f, 0.34f), {.body = Gold(0.5f, -0.5f), .bevel = 0.04f, .rimWidth = 0.014f});
    p.Fill(Shape::Circle(sun, 0.33f), Hex(0x140a02));
    p.Glow(Shape::Circle(sun, 0.26f), 0.08f, Hex(0xff9a20, 0.7f));
    p.Fill(Shape::Circle(sun, 0.26f),
           Paint::Radial(sun, 0.26f, {{0, Hex(0xfffbe8)}, {0.5f, Hex(0xffd060)}, {1, Hex(0xc05a10)}}));
}

void Boss5Wing(SpritePainter& p) {
    const Shape wing = Shape::Polygon(WingCorners()).Rounded(0.015f);
    PaintHull(p, wing,
              {.body = Gold(0.75f, -0.16f),
               .bevel = 0.07f,
               .rimWidth = 0.018f,
               .glow = Hex(0xffc040, 0.35f),
               .glowRadius = 0.07f});
    for (float t : {0.3f, 0.5f, 0.7f}) {
        // Walks along the wing's lower edge, between its corners (0.46, -0.1) and (0.96, 0.3), at
        // 0.2, 0.4 and 0.6 of the way. For t = 0.3 the feather line starts at (0.56, -0.02) and
        // runs back to (0.36, 0.2).
        const Vector2 a = Vector2{0.46f, -0.1f} + (Vector2{0.96f, 0.3f} - Vector2{0.46f, -0.1f}) * (t - 0.1f);
        p.Stroke(Shape::Segment(a, a + Vector2{-0.2f, 0.22f}, 0.001f), 0.012f, Hex(0x6a4008, 0.7f));
    }
    PaintLit(p, Shape::Polygon({{0.0f, -0.06f}, {0.42f, -0.02f}, {0.38f, 0.14f}, {0.0f, 0.08f}}), Enamel(0.14f, -0.06f),
             0.03f);
    PaintLight(p, {0.4f, 0.05f}, 0.08f, kStarlight);
}

// Drawn pointing straight down with the pivot at the origin. The round base comes after the barrel
// to cover its upper end, and the rig's muzzle at y = -0.43 lies within the collar, which spans
// -0.45 to -0.39.
void Boss5Cannon(SpritePainter& p) {
    PaintHull(p, Shape::Box({0, -0.22f}, {0.1f, 0.4f}, 0.03f), {.body = Enamel(0, -0.42f), .bevel = 0.03f});
    PaintLit(p, Shape::Box({0, -0.42f}, {0.14f, 0.06f}, 0.02f), Gold(-0.39f, -0.45f), 0.02f);
    PaintLit(p, Shape::Box({0, -0.2f}, {0.13f, 0.04f}, 0.015f), Gold(-0.18f, -0.22f), 0.015f);
    PaintHull(p, Shape::Circle({0, 0}, 0.13f), {.body = Gold(0.13f, -0.13f), .bevel = 0.07f, .rimWidth = 0.014f});
    PaintEye(p, {0, 0}, 0.035f, kStarlight);
}

void Boss5Glow(SpritePainter& p) {
    const Shape wings = Shape::Polygon(WingCorners()).Moved(kTyrantWing).MirroredX();
    PaintRageGlow(p, TyrantHull() | wings, 0.32f, Hex(0xffc850));
}

}  // namespace

// Each canvas must hold its painter's outline plus the glow around it. The shield's left edge, for
// example, is -0.06, less 0.02 of rounding and 0.06 of glow, which gives the -0.14 used here.
void AddWorld5Art(ArtBook& book) {
    book.Add("GoldenHarrier", {{1.25f, 1.1f}, 140}, GoldenHarrier);
    book.Add("GoldenSentinel", {{1.3f, 1.3f}, 130}, GoldenSentinel);

    book.Add("MiniBoss5Core", PartFormat({{-0.72f, -0.92f}, {0.72f, 1.06f}}, 120), MiniBoss5Core);
    book.Add("MiniBoss5Shield", PartFormat({{-0.14f, -0.92f}, {0.48f, 0.2f}}, 128), MiniBoss5Shield);
    // One light sprite serves both the visor and the jewel; the rig only changes its place and
    // scale.
    AddPulseLight(book, "MiniBoss5Light", 0.16f, kStarlight);
    book.Add("MiniBoss5Glow", PartFormat({{-1.2f, -1.2f}, {1.2f, 1.3f}}, 44), MiniBoss5Glow);
    book.AddRig({"MiniBoss5",
                 5,
                 true,
                 {{.art = "MiniBoss5Core",
                   .role = BossPartRole::Core,
                   .order = 0,
                   .muzzles = {{{-kGrille, -0.76f}, 1}, {{kGrille, -0.76f}, 1}}},
                  {.art = "MiniBoss5Shield",
                   .role = BossPartRole::Arm,
                   .at = kPauldron,
                   .mirrored = true,
                   .order = -1,
                   .muzzles = {{kShieldSpike + Vector2{0, 0.06f}, 2}}},
                  {.art = "MiniBoss5Light", .role = BossPartRole::Light, .at = kVisor, .order = 2, .scale = 1.3f},
                  {.art = "MiniBoss5Light", .role = BossPartRole::Light, .at = kJewel, .order = 2, .scale = 0.6f},
                  {.art = "MiniBoss5Glow", .role = BossPartRole::Glow, .at = {0, 0}, .order = -2}}});

    book.Add("Boss5Core", PartFormat({{-1.1f, -1.2f}, {1.1f, 1.26f}}, 100), Boss5Core);
    book.Add("Boss5Wing", PartFormat({{-0.14f, -0.3f}, {1.28f, 0.84f}}, 100), Boss5Wing);
    book.Add("Boss5Cannon", PartFormat({{-0.16f, -0.5f}, {0.16f, 0.16f}}, 128), Boss5Cannon);
    AddPulseLight(book, "Boss5Light", 0.18f, kSunfire);
    // The wing tip reaches 0.8 + 1.14 = 1.94 and the glow adds 0.32, which makes 2.26 of the 2.3
    // available. A longer wing or wider glow needs a larger canvas.
    book.Add("Boss5Glow", PartFormat({{-2.3f, -1.5f}, {2.3f, 1.6f}}, 40), Boss5Glow);
    BossRig tyrant{"Boss5",
                   5,
                   false,
                   {{.art = "Boss5Core", .role = BossPartRole::Core, .at = {0, 0}, .order = 0},
                    {.art = "Boss5Wing",
                     .role = BossPartRole::Arm,
                     .at = kTyrantWing,
                     .mirrored = true,
                     .order = -1,
                     .muzzles = {{kWingTip - Vector2{0.08f, 0.06f}, 2}}},
                    {.art = "Boss5Cannon",
                     .role = BossPartRole::Turret,
                     .at = kTyrantCannon,
                     .mirrored = true,
                     .order = 1,
                     .muzzles = {{{0, -0.43f}, 1}}},
                    {.art = "Boss5Light", .role = BossPartRole::Light, .at = {0, 0}, .order = 2, .scale = 2.4f},
                    {.art = "Boss5Glow", .role = BossPartRole::Glow, .at = {0, 0}, .order = -2}}};
    // The spire lights are appended from the same table the core painter uses. The middle spire
    // has x = 0 and is not mirrored, since its copy would land on the same spot and double the
    // light; the side spire gives a pair.
    for (Vector2 t : kSpireTips)
        tyrant.parts.push_back({.art = "Boss5Light",
                                .role = BossPartRole::Light,
                                .at = {t.x, t.y - 0.06f},
                                .mirrored = t.x != 0,
                                .order = 2,
                                .scale = 0.45f});
    // The rig is moved into the call, so every part has to be added before this point.
    book.AddRig(std::move(tyrant));
}

}  // namespace content::art
