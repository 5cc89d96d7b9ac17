// The first world, the blue nebula: its enemies (nose down: they come from
// the top), its mini-boss and its boss.
//
// Mini-boss "MiniBoss1", a crimson crab:
//   MiniBoss1Core   the carapace, jaw guns and heart; pivot at its middle.
//   MiniBoss1Claw   Arm, pivot at the shoulder, placed at (+-0.58, 0.12),
//                   behind the core (order -1); swings about 25 degrees either
//                   way; its pincers hold the second attack's muzzle.
//   MiniBoss1Light  at both shoulders and, 1.6 times larger, on the heart.
//   MiniBoss1Glow   behind everything, shown when enraged.
//   Attack 1 leaves the two jaw guns, attack 2 the pincers.
// Boss "Boss1", a grey dreadnought with red armour:
//   Boss1Core    the hull, pivot at its middle.
//   Boss1Turret  Turret, pivot where it turns, placed at (+-0.95, -0.43) over
//                the core; twin barrels, the first attack's muzzles.
//   Boss1Light   1.6 times larger on the reactor, smaller on the prong tips.
//   Boss1Glow    behind the hull when enraged.
//   Attack 2 leaves the reactor and the two prongs.
// The rigs in the art book hold these numbers (see BossRig.h).
#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"
#include "content/art/BossKit.h"

namespace content::art {

namespace {

// Layers are painted from the bottom up: the hull with its glow, the dark wing panels, then the
// glass and the tail light. Moving PaintHull further down would cover the details.
void Scout(SpritePainter& p) {
    // The outline lists just the right half, from the nose on the axis at y -0.3 back to the axis
    // at the tail; Symmetric supplies the left half.
    const Shape body =
        Symmetric({{0, -0.3f}, {0.1f, -0.1f}, {0.27f, 0.1f}, {0.23f, 0.19f}, {0.08f, 0.12f}, {0, 0.18f}});
    const Shape fins = Mirrored({{0.04f, 0.08f}, {0.13f, 0.27f}, {0.03f, 0.23f}});
    // Body and fins are joined before painting, so that bevel, rim and glow follow one silhouette
    // instead of showing a seam at the fin roots. Rounded also grows the shape by its radius, here
    // 0.008.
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

// The fuselage is used twice: first as part of the orange hull, so that the glow runs round the
// whole ship, then painted again in grey on top. The wing stripes, eye and engine lights follow.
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
    // The gradient runs between the fuselage's own ends, y 0.34 at the tail and -0.4 at the nose,
    // so the part shows the full range of greys. A changed outline needs these two numbers changed
    // as well.
    PaintLit(p, fuselage, Vertical(0.34f, -0.4f, Hex(0x6a7080), Hex(0x3a3f4c), Hex(0x1c1f28)), 0.04f);
    p.Fill(Mirrored({{0.16f, -0.2f}, {0.34f, -0.23f}, {0.35f, -0.19f}, {0.17f, -0.15f}}), Hex(0x2a1208, 0.75f));
    PaintEye(p, {0, -0.14f}, 0.04f, Hex(0xff3030));
    for (float x : {-0.07f, 0.07f}) PaintLight(p, {x, 0.33f}, 0.07f, Hex(0xffb040));
}

// The guns get the same treatment as the fighter's fuselage: cannons and muzzles belong to the
// violet hull for its outline and glow, and are then repainted as grey metal.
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
    // A box is given by its middle and full size, so the cannons span y -0.51 to -0.21 and the
    // muzzles reach down to -0.525. The gradient from -0.2 to -0.52 is fitted to the two together.
    PaintLit(p, barrels, Vertical(-0.2f, -0.52f, Hex(0x8c93a4), Hex(0x4a5060), Hex(0x1a1d26)), 0.03f);
    const Shape plates = Mirrored({{0.08f, 0.05f}, {0.26f, -0.02f}, {0.27f, 0.18f}, {0.13f, 0.28f}});
    PaintLit(p, plates, Vertical(0.28f, -0.02f, Hex(0xff6a80), Hex(0xe01e48), Hex(0x6a0820)), 0.03f);
    // The lights sit at the muzzles' lower ends, so their x of 0.2 has to follow that of the
    // cannon and muzzle boxes.
    for (float x : {-0.2f, 0.2f}) PaintLight(p, {x, -0.52f}, 0.07f, Hex(0xff4070));
    PaintEye(p, {0, -0.08f}, 0.055f, Hex(0xff2a4a));
}

// The hull is a single wing shape; the spine, the panel lines and the dark bay with its bars are
// laid over it, and the lights come last so that nothing covers them.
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
    // Four lights a side follow the leading edge. Dividing by 3 makes t run from 0 to 1 inclusive,
    // so they go from (0.2, -0.31) to (0.54, -0.09), parallel to the wing edge between (0.18,
    // -0.36) and (0.58, -0.1) and a little inside it.
    for (int i = 0; i < 4; ++i) {
        const float t = static_cast<float>(i) / 3.0f;
        const Vector2 at{0.2f + 0.34f * t, -0.31f + 0.22f * t};
        for (float side : {-1.0f, 1.0f}) PaintLight(p, {at.x * side, at.y}, 0.06f, Hex(0xffb030));
    }
    PaintEye(p, {0, -0.3f}, 0.04f, Hex(0xff3a2a));
    // The trailing edge rises toward the middle, so the inner pair at x 0.1 sits at y 0.32 and the
    // outer pair at x 0.3 stays at 0.2. The absolute value treats both sides alike.
    for (float x : {-0.3f, -0.1f, 0.1f, 0.3f})
        PaintLight(p, {x, 0.2f + (std::fabs(x) < 0.2f ? 0.12f : 0.0f)}, 0.07f, Hex(0x6ad0ff));
}

// A small drone: a chrome ring on four pods round a cyan eye.
void BlueDrone(SpritePainter& p) {
    // One pod is built above the centre and copied by quarter turns about the origin; the last
    // turn of 45 degrees moves the four from the axes onto the diagonals.
    Shape pods = Shape::Box({0, 0.3f}, {0.1f, 0.12f}, 0.03f);
    for (float a : {90.0f, 180.0f, 270.0f}) pods = pods | Shape::Box({0, 0.3f}, {0.1f, 0.12f}, 0.03f).Rotated(a);
    pods = pods.Rotated(45);
    const Shape ring = Shape::Circle({0, 0}, 0.27f) - Shape::Circle({0, 0}, 0.17f);
    // The disc of radius 0.12 does not touch the ring, whose inner radius is 0.17; the gap between
    // them is darkened further down.
    PaintHull(p, (ring | pods | Shape::Circle({0, 0}, 0.12f)).Rounded(0.006f),
              {.body = Vertical(0.32f, -0.32f, Hex(0xf4f8ff), Hex(0x9ab0cc), Hex(0x2a3a58)),
               .bevel = 0.05f,
               .glow = Hex(0x40d8ff, 0.35f),
               .glowRadius = 0.06f});
    // The marks start at 22.5 degrees and step by 45, which keeps them clear of the pods at 45,
    // 135, 225 and 315. Their middle, 0.22 from the centre, is halfway across the ring (0.17 to
    // 0.27).
    for (int i = 0; i < 8; ++i)
        p.Fill(Shape::Box({0, 0.22f}, {0.025f, 0.05f}, 0.01f).Rotated(22.5f + 45.0f * static_cast<float>(i)),
               Hex(0x0c1424, 0.75f));
    // The radius 0.145 is midway between the disc's 0.12 and the ring's inner 0.17, so this dark
    // band lies in the gap.
    p.Fill(Shape::Ring({0, 0}, 0.145f, 0.03f), Hex(0x0a0f1e));
    for (int i = 0; i < 4; ++i) {
        // The same diagonals as the pods, but cos and sin take radians while Rotated takes
        // degrees. At distance 0.34 a light falls near the outer end of its pod, which spans 0.24
        // to 0.36.
        const float a = (45.0f + 90.0f * static_cast<float>(i)) * engine::kDeg2Rad;
        PaintLight(p, Vector2{std::cos(a), std::sin(a)} * 0.34f, 0.05f, Hex(0x50e8ff));
    }
    PaintEye(p, {0, 0}, 0.05f, Hex(0x40e0ff));
}

// A needle of an interceptor, wings swept forward, fast and thin.
void BlueLancer(SpritePainter& p) {
    const Shape fuselage =
        Symmetric({{0, -0.48f}, {0.05f, -0.3f}, {0.08f, 0.05f}, {0.07f, 0.3f}, {0.04f, 0.42f}, {0, 0.42f}});
    const Shape wings = Mirrored({{0.06f, 0.04f}, {0.34f, -0.14f}, {0.38f, -0.07f}, {0.1f, 0.22f}});
    const Shape fins = Mirrored({{0.05f, 0.26f}, {0.17f, 0.44f}, {0.12f, 0.46f}, {0.04f, 0.4f}});
    PaintHull(p, (fuselage | wings | fins).Rounded(0.006f),
              {.body = Vertical(0.46f, -0.48f, Hex(0xe8fffa), Hex(0x4ab8c0), Hex(0x0c3a48)),
               .bevel = 0.04f,
               .glow = Hex(0x40ffe0, 0.35f),
               .glowRadius = 0.06f});
    p.Fill(Mirrored({{0.12f, 0.02f}, {0.33f, -0.11f}, {0.35f, -0.08f}, {0.13f, 0.07f}}), Hex(0x0e2a4a, 0.8f));
    PaintLit(p, Shape::Box({0, 0.08f}, {0.05f, 0.5f}, 0.02f), Hex(0x2a3a4c), 0.02f);
    PaintEye(p, {0, -0.22f}, 0.035f, Hex(0xff3a3a));
    for (float x : {-0.035f, 0.035f}) PaintLight(p, {x, 0.43f}, 0.06f, Hex(0x60f0ff));
    // These sit on the wing tips, about halfway between the tip corners (0.34, -0.14) and (0.38,
    // -0.07), and must move with them.
    for (float x : {-0.36f, 0.36f}) PaintLight(p, {x, -0.1f}, 0.045f, Hex(0xff5040));
}

// The crab's shoulders: where its claws turn.
constexpr Vector2 kShoulder{0.58f, 0.12f};
// Shared by the sockets painted on the core, the claw's light and the pulsing light sprite, so
// that the lamp and what shines over it keep one colour.
const Color kCrabLight = Hex(0xff6ad0);

// The colours are fixed while the caller gives the y range, so the core (0.9 to -0.5) and the claw
// (-0.35 to -1.05) both run from light to dark within their own height.
Paint CrabShell(float top, float bottom) { return Vertical(top, bottom, Hex(0xff7a9a), Hex(0xb0183e), Hex(0x3a0414)); }

// The silhouette shared by the core's hull and the rage glow, so a change here alters both. The
// shoulder discs are centred on the claws' pivots, and since the claws are drawn behind the core,
// the discs hide the joint while a claw swings.
Shape CrabBody() {
    const Shape carapace = Shape::Ellipse({0, 0.14f}, {0.56f, 0.52f});
    const Shape shoulders = Shape::Circle(kShoulder, 0.22f).MirroredX();
    const Shape tail = Symmetric({{0, 0.56f}, {0.2f, 0.68f}, {0.13f, 0.9f}, {0, 0.85f}});
    return (carapace | shoulders | tail).Rounded(0.01f);
}

// The right claw from its shoulder: an armoured upper arm, an elbow, and a
// pincer whose two fingers close toward the body.
constexpr Vector2 kElbow{0.2f, -0.32f};
// The claw's pieces use coordinates with the shoulder at the origin, because the rig turns the
// sprite about that point. The segment has round ends, so the arm closes round the pivot.
Shape UpperArm() { return Shape::Segment({0, 0}, kElbow, 0.17f); }
// The second argument turns the palm about its own middle; without it the 12 degrees would be
// about the shoulder and would shift the palm sideways.
Shape Palm() { return Shape::Ellipse({0.17f, -0.56f}, {0.15f, 0.2f}).Rotated(12, {0.17f, -0.56f}); }
// The tip at (0.01, -1.05) bends toward negative x, which is toward the body for the right claw.
// The inner edge has to stay clear of InnerFinger, or the pincer closes up and kPincer no longer
// lies in an opening.
Shape OuterFinger() {
    return Shape::Polygon({{0.31f, -0.6f},
                           {0.29f, -0.82f},
                           {0.18f, -0.97f},
                           {0.01f, -1.05f},
                           {0.1f, -0.93f},
                           {0.16f, -0.81f},
                           {0.15f, -0.66f}})
        .Rounded(0.012f);
}
Shape InnerFinger() {
    return Shape::Polygon({{0.07f, -0.64f},
                           {0.08f, -0.77f},
                           {0.02f, -0.87f},
                           {-0.09f, -0.94f},
                           {-0.05f, -0.82f},
                           {-0.03f, -0.62f}})
        .Rounded(0.012f);
}
// The complete outline serves the rage glow; MiniBoss1Claw paints the same pieces one at a time,
// in an order of its own.
Shape CrabClaw() { return UpperArm() | Palm() | OuterFinger() | InnerFinger(); }
// A point in the opening between the fingers, in the claw's coordinates. It is both the rig's
// muzzle and the anchor of the painted light. With the claw at rest, it lies at kShoulder +
// kPincer = (0.65, -0.78) from the core's pivot.
constexpr Vector2 kPincer{0.07f, -0.9f};

void MiniBoss1Core(SpritePainter& p) {
    const Shape jaw = Shape::Box({0, -0.34f}, {0.38f, 0.34f}, 0.09f);
    PaintHull(p, CrabBody(),
              {.body = CrabShell(0.9f, -0.5f),
               .bevel = 0.1f,
               .rimWidth = 0.022f,
               .glow = Hex(0xff3a7a, 0.35f),
               .glowRadius = 0.1f});
    // Shoulders and jaw are repainted as metal over the red shell. The gradient covers both: the
    // shoulders' top is 0.12 + 0.22 = 0.34 and the jaw's bottom is about -0.5.
    PaintLit(p, Shape::Circle(kShoulder, 0.22f).MirroredX() | jaw,
             Vertical(0.34f, -0.5f, Hex(0xa8b2c4), Hex(0x555e70), Hex(0x1c2028)), 0.06f);
    p.Stroke(jaw, 0.012f, Hex(0x0a0f1e, 0.8f));
    // The barrels end at y -0.685. The rig's muzzles repeat this x of 0.11 as plain numbers at y
    // -0.76, just below the barrels, so the two places must be changed together.
    for (float x : {-0.11f, 0.11f}) {
        PaintLit(p, Shape::Box({x, -0.56f}, {0.08f, 0.25f}, 0.02f), Hex(0x3a404c), 0.03f);
        PaintLight(p, {x, -0.7f}, 0.09f, Hex(0xff5a9a));
    }
    p.Stroke(Shape::Ellipse({0, 0.14f}, {0.4f, 0.38f}), 0.014f, Hex(0x2a0210, 0.5f));
    // A segment 0.001 thick is in effect a bare line; the stroke of 0.012 gives it its visible
    // width.
    for (float y : {0.62f, 0.72f}) p.Stroke(Shape::Segment({-0.1f, y}, {0.1f, y}, 0.001f), 0.012f, Hex(0x2a0210, 0.5f));
    // The heart's middle. The rig sets its larger light at the same {0, 0.18} by a separate
    // literal, so moving the heart means changing both.
    const Vector2 c{0, 0.18f};
    // The dark disc goes down first and is 0.04 wider in radius than the heart, which leaves a
    // dark border for the glow to shine on.
    p.Fill(Shape::Circle(c, 0.22f), Hex(0x10060a));
    p.Glow(Shape::Circle(c, 0.18f), 0.1f, Hex(0xff40c0, 0.45f));
    p.Fill(Shape::Circle(c, 0.18f),
           Paint::Radial(c, 0.18f, {{0, Hex(0xffb0f0)}, {0.45f, Hex(0xe03aa0)}, {1, Hex(0x6a0640)}}));
    for (float side : {-1.0f, 1.0f}) PaintLampSocket(p, {kShoulder.x * side, kShoulder.y}, 0.08f, kCrabLight);
}

// The order of painting hides the joins: the palm covers the roots of the fingers, and the elbow
// joint, painted after both, covers the place where the upper arm meets the palm.
void MiniBoss1Claw(SpritePainter& p) {
    const Paint metal = Vertical(0.05f, -0.4f, Hex(0xa8b2c4), Hex(0x555e70), Hex(0x1c2028));
    PaintHull(p, UpperArm(), {.body = metal, .bevel = 0.06f, .rimWidth = 0.018f});
    for (float t : {0.35f, 0.65f}) {
        const Vector2 at = kElbow * t;
        p.Stroke(Shape::Segment(at + Vector2{-0.07f, 0.045f}, at + Vector2{0.07f, -0.045f}, 0.001f), 0.012f,
                 Hex(0x0a0f1e, 0.6f));
    }
    // Fingers and palm are painted in two calls but share this style, so the gradient stays
    // continuous from one to the other.
    const HullStyle shell{.body = CrabShell(-0.35f, -1.05f),
                          .bevel = 0.07f,
                          .rimWidth = 0.02f,
                          .glow = Hex(0xff3a7a, 0.3f),
                          .glowRadius = 0.06f};
    PaintHull(p, OuterFinger() | InnerFinger(), shell);
    PaintHull(p, Palm(), shell);
    p.Stroke(Shape::Ellipse({0.17f, -0.56f}, {0.1f, 0.14f}).Rotated(12, {0.17f, -0.56f}), 0.01f, Hex(0x2a0210, 0.5f));
    // The radius 0.085 is half the upper arm's width of 0.17, so the joint exactly fills the arm's
    // round end.
    PaintLit(p, Shape::Circle(kElbow, 0.085f), metal, 0.05f);
    p.Stroke(Shape::Circle(kElbow, 0.085f), 0.014f, Hex(0x0a0f1e, 0.8f));
    PaintLight(p, kPincer + Vector2{0.02f, 0.14f}, 0.07f, kCrabLight);
}

void MiniBoss1Glow(SpritePainter& p) {
    // The claw is moved to the shoulder before mirroring, so the copy lands on the opposite
    // shoulder. This fixes the claws in their resting pose: the glow is one picture and does not
    // bend with their swing.
    const Shape claws = CrabClaw().Moved(kShoulder).MirroredX();
    // The box reaches from y -0.1 down to -0.7 and so takes in the jaw and the gun barrels, which
    // CrabBody leaves out.
    PaintRageGlow(p, CrabBody() | claws | Shape::Box({0, -0.4f}, {0.38f, 0.6f}, 0.09f), 0.26f, Hex(0xff2a5a));
}

// The dreadnought's turrets: where they turn on the hull.
constexpr Vector2 kTurret{0.95f, -0.43f};
// The reactor and prong tips are named because they are used twice: Boss1Core paints them, and the
// rig in AddWorld1Art places lights on them and works out the second attack's muzzles from them.
constexpr Vector2 kReactor{0, -0.15f};
constexpr Vector2 kProngTip{0.58f, -1.05f};
const Color kDreadnoughtLight = Hex(0xff6a28);

// The outline shared by the core and its rage glow. The smooth union blends the prongs into the
// hull with a soft fillet, where a plain union would leave sharp inner corners; for that the prong
// roots must overlap the hull.
Shape DreadnoughtHull() {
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
    return hull.SmoothUnion(prongs, 0.05f).Rounded(0.015f);
}

// Works from the large to the small: hull, red plates, panel lines, then the turret beds, sockets,
// reactor and vents. The turrets are a separate sprite, so just their beds are painted here.
void Boss1Core(SpritePainter& p) {
    PaintHull(p, DreadnoughtHull(),
              {.body = Vertical(0.95f, -1.1f, Hex(0x8a94a8), Hex(0x3c4352), Hex(0x14171e)),
               .bevel = 0.12f,
               .rimWidth = 0.024f,
               .glow = Hex(0xff4a2a, 0.3f),
               .glowRadius = 0.12f});
    const Shape wingPlates = Mirrored({{0.7f, -0.3f}, {1.3f, -0.06f}, {1.24f, 0.14f}, {0.8f, 0.22f}});
    const Shape crown = Symmetric({{0, 0.4f}, {0.45f, 0.36f}, {0.5f, 0.66f}, {0.18f, 0.86f}, {0, 0.82f}});
    PaintLit(p, wingPlates | crown, Vertical(0.86f, -0.3f, Hex(0xff6a50), Hex(0xb01a1a), Hex(0x400808)), 0.06f);
    p.Stroke(Mirrored({{0.18f, -0.6f}, {0.5f, -0.38f}, {0.5f, 0.2f}, {0.2f, 0.3f}}), 0.012f, Hex(0x000000, 0.4f));
    // Five lights a side climb outward from (0.76, -0.22) to (1.24, -0.02), keeping just inside
    // the lower edge of the wing plate, which rises from (0.7, -0.3) to (1.3, -0.06).
    for (int i = 0; i < 5; ++i) {
        const float x = 0.76f + 0.12f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f})
            PaintLight(p, {x * side, -0.22f + 0.05f * static_cast<float>(i)}, 0.07f, Hex(0xffa030));
    }
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 ring{kTurret.x * side, kTurret.y};
        // The turret's cap has a radius of 0.15, so the dark well of 0.16 shows as a thin gap
        // round it and the bed of 0.2 as a collar. A larger cap would need a larger bed.
        PaintLit(p, Shape::Circle(ring, 0.2f), Hex(0x2a2e38), 0.06f);
        p.Fill(Shape::Circle(ring, 0.16f), Hex(0x0c0d12));
        PaintLampSocket(p, {kProngTip.x * side, kProngTip.y}, 0.055f, kDreadnoughtLight);
    }
    // Casing, dark well and core shrink from 0.34 to 0.26 to 0.2, and the glow is laid between
    // well and core so that it lights the well without dulling the core.
    PaintLit(p, Shape::Circle(kReactor, 0.34f), Hex(0x2a2e38), 0.08f);
    p.Fill(Shape::Circle(kReactor, 0.26f), Hex(0x0c0406));
    p.Glow(Shape::Circle(kReactor, 0.2f), 0.1f, Hex(0xff3010, 0.5f));
    p.Fill(Shape::Circle(kReactor, 0.2f),
           Paint::Radial(kReactor, 0.2f, {{0, Hex(0xffd070)}, {0.5f, Hex(0xe04010)}, {1, Hex(0x701008)}}));
    PaintVents(p, {0, 0.55f}, 4, {0.06f, 0.18f}, 0.2f, Hex(0xff7a30, 0.85f));
}

// Drawn about the origin, where the turret turns. The barrels go first, so that the cap painted
// after them covers their upper ends; they reach down to y -0.38 and their collars to -0.4, just
// short of the rig's muzzles at -0.42.
void Boss1Turret(SpritePainter& p) {
    for (float x : {-0.045f, 0.045f}) {
        const Shape barrel = Shape::Box({x, -0.2f}, {0.055f, 0.36f}, 0.015f);
        PaintHull(p, barrel, {.body = Vertical(0, -0.4f, Hex(0x9aa2b2), Hex(0x4a5060), Hex(0x1a1d26)), .bevel = 0.02f});
        PaintLit(p, Shape::Box({x, -0.37f}, {0.075f, 0.06f}, 0.015f), Hex(0x2a2e38), 0.02f);
    }
    PaintHull(
        p, Shape::Circle({0, 0}, 0.15f),
        {.body = Paint::Radial({-0.05f, 0.05f}, 0.2f, {{0, Hex(0xb8c0d0)}, {0.6f, Hex(0x5a6272)}, {1, Hex(0x22262e)}}),
         .bevel = 0.08f,
         .rimWidth = 0.016f});
    PaintLit(p, Shape::Box({0, 0.0f}, {0.2f, 0.06f}, 0.02f), Hex(0xb01a1a), 0.02f);
    PaintEye(p, {0, -0.06f}, 0.03f, Hex(0xff5030));
}

void Boss1Glow(SpritePainter& p) { PaintRageGlow(p, DreadnoughtHull(), 0.34f, Hex(0xff3a10)); }

}  // namespace

// Registers the pictures and then the rigs that refer to them by name, so a renamed picture must
// be renamed in its rig too. The enemies give a canvas size, while the boss parts give two corners
// measured from the pivot, which need not be in the middle.
void AddWorld1Art(ArtBook& book) {
    book.Add("Scout", {{0.8f, 0.8f}, 160}, Scout);
    book.Add("Fighter", {{1.0f, 1.0f}, 160}, Fighter);
    book.Add("Gunship", {{1.2f, 1.2f}, 160}, Gunship);
    book.Add("Bomber", {{1.45f, 1.1f}, 140}, Bomber);
    book.Add("BlueDrone", {{0.9f, 0.9f}, 160}, BlueDrone);
    book.Add("BlueLancer", {{0.9f, 1.1f}, 160}, BlueLancer);

    book.Add("MiniBoss1Core", PartFormat({{-0.95f, -0.95f}, {0.95f, 1.0f}}, 128), MiniBoss1Core);
    // The corners leave room for shape and glow: the outer fingertip at -1.05, its rounding of
    // 0.012 and the glow of 0.06 reach about -1.12, within -1.17. A longer claw needs a larger
    // canvas, or its edge is cut off.
    book.Add("MiniBoss1Claw", PartFormat({{-0.22f, -1.17f}, {0.42f, 0.15f}}, 128), MiniBoss1Claw);
    AddPulseLight(book, "MiniBoss1Light", 0.16f, kCrabLight);
    book.Add("MiniBoss1Glow", PartFormat({{-1.25f, -1.45f}, {1.25f, 1.25f}}, 48), MiniBoss1Glow);
    // A muzzle pairs a point in its part's coordinates with the number of the attack that uses it.
    // The claw is listed once and mirrored, so its one muzzle serves both pincers. The glow has
    // order -2 because the claws already take -1 and it must lie behind them too.
    book.AddRig({"MiniBoss1",
                 1,
                 true,
                 {{.art = "MiniBoss1Core",
                   .role = BossPartRole::Core,
                   .at = {0, 0},
                   .order = 0,
                   .muzzles = {{{-0.11f, -0.76f}, 1}, {{0.11f, -0.76f}, 1}}},
                  {.art = "MiniBoss1Claw",
                   .role = BossPartRole::Arm,
                   .at = kShoulder,
                   .mirrored = true,
                   .order = -1,
                   .muzzles = {{kPincer, 2}}},
                  {.art = "MiniBoss1Light", .role = BossPartRole::Light, .at = kShoulder, .mirrored = true, .order = 2},
                  {.art = "MiniBoss1Light", .role = BossPartRole::Light, .at = {0, 0.18f}, .order = 2, .scale = 1.6f},
                  {.art = "MiniBoss1Glow", .role = BossPartRole::Glow, .at = {0, 0}, .order = -2}}});

    // This canvas is a close fit: the prongs at -1.1, the rounding of 0.015 and the glow of 0.12
    // reach -1.235 against a limit of -1.25.
    book.Add("Boss1Core", PartFormat({{-1.55f, -1.25f}, {1.55f, 1.25f}}, 100), Boss1Core);
    book.Add("Boss1Turret", PartFormat({{-0.22f, -0.46f}, {0.22f, 0.2f}}, 128), Boss1Turret);
    AddPulseLight(book, "Boss1Light", 0.2f, kDreadnoughtLight);
    book.Add("Boss1Glow", PartFormat({{-1.95f, -1.6f}, {1.95f, 1.6f}}, 40), Boss1Glow);
    // The core is not mirrored, so both prong muzzles are written out, at (-0.58, -1.13) and
    // (0.58, -1.13), just past the tips. The reactor's muzzle comes to (0, -0.51), just below its
    // casing, which ends at -0.49. Nothing but the glow lies behind this core, so order -1 is
    // enough.
    book.AddRig({"Boss1",
                 1,
                 false,
                 {{.art = "Boss1Core",
                   .role = BossPartRole::Core,
                   .at = {0, 0},
                   .order = 0,
                   .muzzles = {{kReactor - Vector2{0, 0.36f}, 2},
                               {{-kProngTip.x, kProngTip.y - 0.08f}, 2},
                               {kProngTip - Vector2{0, 0.08f}, 2}}},
                  {.art = "Boss1Turret",
                   .role = BossPartRole::Turret,
                   .at = kTurret,
                   .mirrored = true,
                   .order = 1,
                   .muzzles = {{{-0.045f, -0.42f}, 1}, {{0.045f, -0.42f}, 1}}},
                  {.art = "Boss1Light", .role = BossPartRole::Light, .at = kReactor, .order = 2, .scale = 1.6f},
                  {.art = "Boss1Light",
                   .role = BossPartRole::Light,
                   .at = kProngTip,
                   .mirrored = true,
                   .order = 2,
                   .scale = 0.6f},
                  {.art = "Boss1Glow", .role = BossPartRole::Glow, .at = {0, 0}, .order = -1}}});
}

}  // namespace content::art
