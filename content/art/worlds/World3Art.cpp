// The third world, the emerald ion storm: its enemies in copper and brass,
// warm against the green clouds, charged with the storm's white-cyan light;
// its mini-boss and its boss.
//
// Mini-boss "MiniBoss3", the coil warden, a reactor on two capacitor booms:
//   MiniBoss3Core  the reactor with its glass dome of plasma; pivot at its middle.
//   MiniBoss3Boom  Arm, pivot at the shoulder, placed at (+-0.46, 0.02) behind
//                  the core (order -1); swings about 20 degrees; the sphere at
//                  its end holds the second attack's muzzle.
//   MiniBoss3Light on the dome, 1.8 times larger, and on the two emitters.
//   MiniBoss3Glow  behind everything when enraged.
//   Attack 1 leaves the two emitters under the reactor, attack 2 the spheres.
// Boss "Boss3", the storm engine, a hexagonal frame round a storm's eye:
//   Boss3Core    the frame and the eye; pivot at the eye.
//   Boss3Cannon  Turret, pivot where it turns, placed at (+-0.72, -0.5) over
//                the frame; its muzzle holds the first attack.
//   Boss3Pylon   Arm, a lightning rod, pivot at its foot, placed at
//                (+-1.02, 0.2) behind the frame (order -1); sways about 15
//                degrees; its tip holds the second attack.
//   Boss3Light   on the eye, twice as large, and on the frame's four nodes.
//   Boss3Glow    behind the frame when enraged.
// The rigs in the art book hold these numbers (see BossRig.h).
#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"
#include "content/art/BossKit.h"
#include "engine/core/Random.h"
#include "engine/render/sprite/Noise.h"

namespace content::art {

namespace {

// kSpark lights the arc enemy, the mini-boss and the boss; kLime belongs to the spore.
const Color kSpark = Hex(0x80fff0), kLime = Hex(0xc8ff50);

// For the three metals, top and bottom are heights in the sprite's own coordinates, top being the
// larger. Pass the extent of the shape being painted: a wider span would show just a slice of the
// ramp from light to dark.
Paint Copper(float top, float bottom) { return Vertical(top, bottom, Hex(0xffd0a0), Hex(0xc06a2a), Hex(0x4a1c08)); }
Paint Brass(float top, float bottom) { return Vertical(top, bottom, Hex(0xfff0b0), Hex(0xc8a040), Hex(0x5a3c10)); }
Paint Gunmetal(float top, float bottom) { return Vertical(top, bottom, Hex(0x9aa4b0), Hex(0x48505c), Hex(0x161a20)); }

// A jagged bolt of electricity through `points`: a white core in a cyan glow.
void Arc(SpritePainter& p, std::vector<Vector2> points, float width) {
    // The points are taken by value so that they can be moved into the path. The halo's reach
    // grows with the width: a bolt of 0.012 glows 0.03 wide.
    const Shape bolt = Shape::Path(std::move(points), width);
    p.Glow(bolt, width * 2.5f, kSpark.WithAlpha(0.55f));
    p.Fill(bolt, Color::White());
}

// Rings of coil round a vertical stretch from `top` to `bottom` at x.
void Coils(SpritePainter& p, float x, float top, float bottom, float radius, int count) {
    // Splits the stretch into count equal cells and puts a ring in the middle of each, so none
    // sits right on an end. From -0.12 to -0.42 with three rings the heights are -0.17, -0.27 and
    // -0.37. A count of zero draws nothing.
    for (int i = 0; i < count; ++i) {
        const float y = top + (bottom - top) * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // The corner radius is half the ring's height, which gives it fully round ends.
        PaintLit(p, Shape::Box({x, y}, {radius * 2, radius * 0.5f}, radius * 0.25f), Brass(y + 0.02f, y - 0.02f),
                 radius * 0.3f);
    }
}

// Seven spikes round a bulb, joined into one hull, with seams, lamps and the eye painted on top.
void EmeraldSpore(SpritePainter& p) {
    // The spike's base at y 0.16 is inside the bulb of radius 0.23, so the union has no gap.
    Shape spikes = Shape::Polygon({{-0.035f, 0.16f}, {0, 0.44f}, {0.035f, 0.16f}});
    Shape all = spikes;
    // Starts at 1 because the unturned spike is already in the union; the others follow in steps
    // of 360 / 7, about 51.4 degrees.
    for (int i = 1; i < 7; ++i) all = all | spikes.Rotated(360.0f * static_cast<float>(i) / 7);
    const Shape bulb = Shape::Circle({0, 0}, 0.23f);
    PaintHull(p, (bulb | all).Rounded(0.008f),
              {.body = Copper(0.4f, -0.4f), .bevel = 0.06f, .glow = Hex(0xb0ff40, 0.35f), .glowRadius = 0.06f});
    for (int i = 0; i < 7; ++i) {
        // Half a step is added, so the first angle is about 25.7 degrees from the x axis. Seam and
        // lamp share the angle: the seam runs from 0.1 to 0.23 and the lamp sits on it at 0.17,
        // which is why it is painted second.
        const float a = (360.0f * static_cast<float>(i) / 7 + 360.0f / 14) * engine::kDeg2Rad;
        p.Stroke(
            Shape::Segment(Vector2{std::cos(a), std::sin(a)} * 0.1f, Vector2{std::cos(a), std::sin(a)} * 0.23f, 0.001f),
            0.01f, Hex(0x2a1006, 0.6f));
        PaintLight(p, Vector2{std::cos(a), std::sin(a)} * 0.17f, 0.055f, kLime);
    }
    p.Fill(Shape::Circle({0, 0}, 0.09f), Hex(0x10180a));
    PaintEye(p, {0, 0}, 0.05f, kLime);
}

// Body and prongs form one hull. The prongs start at x 0.17, inside the body, and carry coils and
// end spheres, between which the bolt jumps.
void EmeraldArc(SpritePainter& p) {
    const Shape body =
        Symmetric({{0, -0.14f}, {0.17f, -0.18f}, {0.25f, 0.02f}, {0.21f, 0.26f}, {0.08f, 0.38f}, {0, 0.36f}});
    const Shape prongs = Mirrored({{0.17f, -0.04f}, {0.3f, -0.08f}, {0.3f, -0.46f}, {0.26f, -0.5f}, {0.21f, -0.46f}});
    PaintHull(p, (body | prongs).Rounded(0.008f),
              {.body = Copper(0.38f, -0.5f), .bevel = 0.05f, .glow = Hex(0x60ffd0, 0.35f), .glowRadius = 0.06f});
    PaintLit(p, Mirrored({{0.12f, 0.08f}, {0.22f, 0.04f}, {0.2f, 0.24f}, {0.1f, 0.3f}}), Gunmetal(0.3f, 0.04f), 0.03f);
    for (float side : {-1.0f, 1.0f}) {
        // 0.255 is the middle of the prong, whose sides are at 0.21 and 0.3.
        Coils(p, 0.255f * side, -0.12f, -0.42f, 0.055f, 3);
        PaintLit(p, Shape::Circle({0.255f * side, -0.52f}, 0.05f), Gunmetal(-0.47f, -0.57f), 0.03f);
    }
    // The bolt's ends, at x -0.24 and 0.24, lie within the end spheres, and it is painted after
    // them so that it seems to spring from their surface.
    Arc(p, {{-0.24f, -0.53f}, {-0.13f, -0.47f}, {-0.05f, -0.56f}, {0.05f, -0.48f}, {0.14f, -0.55f}, {0.24f, -0.53f}},
        0.012f);
    p.Stroke(Mirrored({{0.06f, -0.12f}, {0.16f, 0.02f}, {0.14f, 0.22f}}), 0.01f, Hex(0x2a1006, 0.6f));
    PaintGlass(p, Shape::Ellipse({0, 0.1f}, {0.045f, 0.1f}), Hex(0x40ffc0));
    PaintEye(p, {0, -0.1f}, 0.03f, kSpark);
}

// The warden.
constexpr Vector2 kWardenShoulder{0.46f, 0.02f};
// Centre of the plasma on the core and of the large light that the rig lays over it.
constexpr Vector2 kWardenDome{0, 0.04f};
// Measured from the shoulder, not from the core. At rest the right sphere is therefore at (0.46 +
// 0.38, 0.02 - 0.44) = (0.84, -0.42).
constexpr Vector2 kSphere{0.38f, -0.44f};
// The right emitter; the painter flips x for the left one, and so does the rig for its light.
const Vector2 kEmitter{0.16f, -0.56f};

// A turn of 22.5 degrees, half of an octagon's 45, puts flat sides instead of corners at the left
// and right. They lie about 0.46 from the middle, which is where the shoulders are.
Shape WardenBody() { return Shape::RegularPolygon({0, 0}, 8, 0.5f, 22.5f).Rounded(0.02f); }
// The boom's silhouette for the glow. MiniBoss3Boom paints the same shapes with its own copies of
// 0.09 and 0.15, so keep them in step.
Shape WardenBoom() { return Shape::Segment({0, 0}, kSphere, 0.09f) | Shape::Circle(kSphere, 0.15f); }

// A glass dome full of the storm: plasma swirling round a white heart.
void Plasma(SpritePainter& p, Vector2 at, float radius) {
    // Static, so the noise is built on the first call and shared by both domes; the fixed seed
    // gives the same clouds in each run.
    static const engine::Noise swirl(307);
    // A dark disc a little larger than the glass, left showing as a rim round it.
    p.Fill(Shape::Circle(at, radius * 1.12f), Hex(0x0a1012));
    p.Fill(Shape::Circle(at, radius), Paint::Custom([at, radius](Vector2 q) {
               // Dividing by the radius makes the pattern the same at any size: r is 0 at the
               // heart and 1 at the glass. The radius must not be zero.
               const Vector2 d = (q - at) / radius;
               const float r = d.Length();
               // Adding r * 4 twists the pattern by 4 radians between heart and glass, which bends
               // the streaks into a spiral.
               const float turn = std::atan2(d.y, d.x) + r * 4;
               // The noise is read at a point on a circle and not at the angle itself, because the
               // angle jumps from pi to -pi on the left and would leave a visible cut there.
               const float n = 0.5f + 0.5f * swirl.Fractal(Vector2{std::cos(turn), std::sin(turn)} * 1.5f + d * 2, 3);
               // The heat falls to nothing at the glass whatever the noise says. With n at 0.5 the
               // second factor is 1, so the heart gets 1 and the halfway point 0.5; a higher n can
               // pass 1 near the heart, hence the clamp below.
               const float heat = (1 - r) * (0.55f + 0.9f * n);
               return Color::Lerp(Hex(0x0c5a48), Hex(0xe4fff8), engine::mathf::Clamp01(heat));
           }));
    // Lightning from the heart to the glass, a few forks at odd angles.
    engine::Rng rng(311);
    // The generator starts from the same seed in each call, so the forks look alike on each dome
    // and in each run. Adding or reordering draws changes all the forks after them.
    for (float heading : {0.4f, 2.7f, 4.4f}) {
        std::vector<Vector2> fork{at};
        for (int i = 1; i <= 5; ++i) {
            // Five steps of 0.18 reach 0.9 of the radius, and the min below keeps the last point
            // from passing that. Each bend is drawn afresh round the heading, up to 0.45 radians
            // to either side, so the fork zigzags without drifting away from it.
            const float r = radius * 0.18f * static_cast<float>(i), bend = heading + rng.Range(-0.45f, 0.45f);
            fork.push_back(at + Vector2{std::cos(bend), std::sin(bend)} * std::min(r, radius * 0.9f));
        }
        Arc(p, std::move(fork), radius * 0.03f);
    }
    const Shape glass = Shape::Circle(at, radius);
    // A soft reflection at the upper left, clipped to the glass. It goes over plasma and
    // lightning, since it lies on the outside of the dome.
    p.Fill(Shape::Ellipse(at + Vector2{-0.3f, 0.4f} * radius, Vector2{0.35f, 0.2f} * radius) & glass,
           Color{1, 1, 1, 0.35f});
    p.Stroke(glass, radius * 0.08f, Hex(0x0a0f1e, 0.85f));
}

// Hull, plate and rivets first, then emitters and shoulders, and the dome last. The dome with its
// rim has a radius of 0.28, so a ring of the 0.36 plate remains visible round it.
void MiniBoss3Core(SpritePainter& p) {
    PaintHull(p, WardenBody(),
              {.body = Copper(0.5f, -0.5f),
               .bevel = 0.1f,
               .rimWidth = 0.02f,
               .glow = Hex(0x60ffd0, 0.3f),
               .glowRadius = 0.08f});
    PaintLit(p, Shape::Circle({0, 0}, 0.36f), Gunmetal(0.36f, -0.36f), 0.06f);
    for (int i = 0; i < 8; ++i) {
        // The octagon's corners are at 22.5 degrees and every 45 from there, so the rivets point
        // at the corners.
        const float a = (22.5f + 45.0f * static_cast<float>(i)) * engine::kDeg2Rad;
        p.Fill(Shape::Circle(Vector2{std::cos(a), std::sin(a)} * 0.42f, 0.022f), Hex(0x2a1006, 0.75f));
    }
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 e{kEmitter.x * side, kEmitter.y};
        // Centred 0.06 above the emitter, the housing reaches up to y -0.42 and so overlaps the
        // body, whose lower side is at about -0.46.
        PaintLit(p, Shape::Box(e + Vector2{0, 0.06f}, {0.1f, 0.16f}, 0.025f), Gunmetal(-0.42f, -0.62f), 0.03f);
        PaintLampSocket(p, e, 0.04f, kSpark);
        // The collar is part of the core, and the boom is drawn behind the core, so the boom's
        // pivot stays covered while it swings.
        PaintLit(p, Shape::Circle({kWardenShoulder.x * side, kWardenShoulder.y}, 0.12f), Brass(0.14f, -0.1f), 0.05f);
        p.Fill(Shape::Circle({kWardenShoulder.x * side, kWardenShoulder.y}, 0.05f), Hex(0x1a1206));
    }
    Plasma(p, kWardenDome, 0.25f);
}

// Drawn for the right side with the shoulder at the origin. The rod comes first, so that the rings
// sit on it and the sphere hides its end.
void MiniBoss3Boom(SpritePainter& p) {
    PaintHull(p, Shape::Segment({0, 0}, kSphere, 0.09f), {.body = Gunmetal(0.05f, -0.45f), .bevel = 0.04f});
    // The pivot is the origin, so scaling kSphere gives points along the rod: 0.5 is (0.19,
    // -0.22).
    for (float t : {0.3f, 0.5f, 0.7f})
        PaintLit(p, Shape::Circle(kSphere * t, 0.06f), Brass(kSphere.y * t + 0.06f, kSphere.y * t - 0.06f), 0.03f);
    PaintHull(p, Shape::Circle(kSphere, 0.15f),
              {.body = Copper(kSphere.y + 0.15f, kSphere.y - 0.15f),
               .bevel = 0.08f,
               .rimWidth = 0.016f,
               .glow = Hex(0x60ffd0, 0.35f),
               .glowRadius = 0.06f});
    // The slot is as wide as the sphere, 0.3, so its corners need the intersection to stay within
    // the round outline. The white line in it is shorter, 0.26, and leaves dark ends.
    p.Fill(Shape::Box(kSphere, {0.3f, 0.05f}) & Shape::Circle(kSphere, 0.15f), Hex(0x0a1012));
    p.Glow(Shape::Box(kSphere, {0.26f, 0.02f}), 0.03f, kSpark.WithAlpha(0.7f));
    p.Fill(Shape::Box(kSphere, {0.26f, 0.02f}), Color::White());
    Arc(p, {kSphere + Vector2{-0.04f, -0.12f}, kSphere + Vector2{0.02f, -0.16f}, kSphere + Vector2{-0.01f, -0.2f}},
        0.01f);
}

// The boom is moved to the shoulder before the mirroring, or both would end up on the right. The
// glow shows the booms at rest and does not swing with them.
void MiniBoss3Glow(SpritePainter& p) {
    PaintRageGlow(p, WardenBody() | WardenBoom().Moved(kWardenShoulder).MirroredX(), 0.24f, Hex(0x40ffc0));
}

// The storm engine.
constexpr Vector2 kCannon{0.74f, -0.52f};
constexpr Vector2 kPylonFoot{1.0f, 0.2f};
// Measured from the foot, so at rest the right tip stands at (1.14, 1.1) in the engine's
// coordinates.
constexpr Vector2 kPylonTip{0.14f, 0.9f};
// Two nodes on the middle line and the right one of a pair. Code that walks this list has to
// mirror an entry just when its x is not zero.
const Vector2 kNodes[] = {{0, 0.9f}, {0, -0.9f}, {0.76f, 0.44f}};

Shape EngineFrame() {
    const Shape hex = Shape::RegularPolygon({0, 0}, 6, 1.0f);
    const Shape mounts = Shape::Box({0.93f, 0.2f}, {0.2f, 0.26f}, 0.04f).MirroredX();
    return (hex | mounts).Rounded(0.02f);
}

// The silhouette used for the glow; Boss3Pylon paints the visible rod itself, slightly thinner.
Shape Pylon() {
    return Shape::Segment({0, 0}, kPylonTip, 0.08f) | Shape::Circle(kPylonTip, 0.09f) | Shape::Circle({0, 0}, 0.1f);
}

// Paints from the frame inward. The large disc comes after the plates because their inner edges
// dip to about 0.57 from the middle, and its radius of 0.62 gives them a clean round border.
void Boss3Core(SpritePainter& p) {
    PaintHull(p, EngineFrame(),
              {.body = Copper(1.0f, -1.0f),
               .bevel = 0.12f,
               .rimWidth = 0.024f,
               .glow = Hex(0x50ffd0, 0.3f),
               .glowRadius = 0.1f});
    // Six plates of gunmetal between the spokes.
    for (int i = 0; i < 6; ++i) {
        // a0 and a1 are neighbouring corners of the hexagon, counted from the one at the top.
        const float a0 = (90.0f + 60.0f * static_cast<float>(i)) * engine::kDeg2Rad, a1 = a0 + 60 * engine::kDeg2Rad;
        const Vector2 o0{std::cos(a0), std::sin(a0)}, o1{std::cos(a1), std::sin(a1)};
        // The negative radius draws the outline in by 0.03. Neighbouring plates share the edge
        // along o0, so without it they would touch and no copper spoke would show between them.
        const Shape plate = Shape::Polygon({o0 * 0.88f, o1 * 0.88f, o1 * 0.66f, o0 * 0.66f}).Rounded(-0.03f);
        PaintLit(p, plate, Gunmetal(0.9f, -0.9f), 0.04f);
    }
    for (int i = 0; i < 6; ++i) {
        // The bolts sit on the spokes, at the corner angles, and 0.77 is midway between the
        // plates' edges at 0.66 and 0.88.
        const float a = (90.0f + 60.0f * static_cast<float>(i)) * engine::kDeg2Rad;
        p.Fill(Shape::Circle(Vector2{std::cos(a), std::sin(a)} * 0.77f, 0.03f), Hex(0x2a1006, 0.8f));
    }
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 ring{kCannon.x * side, kCannon.y};
        // The bearing for the turret, drawn with the frame so that it stays still while the cannon
        // turns in it. The cannon's ball has the same radius as the dark hole, 0.13.
        PaintLit(p, Shape::Circle(ring, 0.18f), Brass(ring.y + 0.18f, ring.y - 0.18f), 0.05f);
        p.Fill(Shape::Circle(ring, 0.13f), Hex(0x0c0d10));
        PaintVents(p, {0.93f * side, 0.2f}, 3, {0.03f, 0.14f}, 0.05f, kSpark.WithAlpha(0.8f));
    }
    for (Vector2 n : kNodes) {
        PaintLampSocket(p, n, 0.05f, kSpark);
        // The flipped socket is skipped on the middle line, where it would be painted a second
        // time on the same spot.
        if (n.x != 0) PaintLampSocket(p, {-n.x, n.y}, 0.05f, kSpark);
    }
    PaintLit(p, Shape::Circle({0, 0}, 0.62f), Gunmetal(0.62f, -0.62f), 0.08f);
    Plasma(p, {0, 0}, 0.5f);
}

// The barrel points down along -y from the pivot, the rest pose for aiming. The ball is painted
// last and covers the barrel's root.
void Boss3Cannon(SpritePainter& p) {
    PaintHull(p, Shape::Box({0, -0.22f}, {0.12f, 0.4f}, 0.03f), {.body = Gunmetal(0, -0.42f), .bevel = 0.03f});
    Coils(p, 0, -0.1f, -0.36f, 0.08f, 3);
    PaintLit(p, Shape::Box({0, -0.43f}, {0.16f, 0.06f}, 0.02f), Copper(-0.4f, -0.46f), 0.02f);
    PaintHull(p, Shape::Circle({0, 0}, 0.13f), {.body = Copper(0.13f, -0.13f), .bevel = 0.07f, .rimWidth = 0.014f});
    PaintEye(p, {0, 0}, 0.035f, kSpark);
}

void Boss3Pylon(SpritePainter& p) {
    PaintHull(p, Shape::Segment({0, 0}, kPylonTip, 0.07f), {.body = Gunmetal(0.9f, 0), .bevel = 0.03f});
    for (int i = 1; i <= 4; ++i) {
        // The discs sit at 0.18, 0.36, 0.54 and 0.72 of the way up, which leaves the end free for
        // the sphere.
        const Vector2 at = kPylonTip * (0.18f * static_cast<float>(i));
        // The rod leans right by atan(0.14 / 0.9), about 9 degrees from the vertical, so turning
        // the discs by -9 sets them square to it. If kPylonTip moves, this angle must follow.
        PaintLit(p, Shape::Ellipse(at, {0.09f, 0.03f}).Rotated(-9, at), Brass(at.y + 0.03f, at.y - 0.03f), 0.02f);
    }
    PaintHull(p, Shape::Circle({0, 0}, 0.1f), {.body = Brass(0.1f, -0.1f), .bevel = 0.05f, .rimWidth = 0.014f});
    PaintHull(p, Shape::Circle(kPylonTip, 0.09f),
              {.body = Copper(kPylonTip.y + 0.09f, kPylonTip.y - 0.09f),
               .bevel = 0.05f,
               .rimWidth = 0.014f,
               .glow = Hex(0x60ffd0, 0.4f),
               .glowRadius = 0.06f});
    PaintLight(p, kPylonTip, 0.08f, kSpark);
    // The spark leaves the sphere to the right, and as the rig mirrors the part, it points outward
    // on both sides.
    Arc(p, {kPylonTip + Vector2{0.06f, 0.04f}, kPylonTip + Vector2{0.14f, 0.0f}, kPylonTip + Vector2{0.18f, 0.08f}},
        0.008f);
}

void Boss3Glow(SpritePainter& p) {
    PaintRageGlow(p, EngineFrame() | Pylon().Moved(kPylonFoot).MirroredX(), 0.3f, Hex(0x40ffc8));
}

}  // namespace

// Adds the sprites, then the rigs that refer to them by name, so the strings must match. Shared
// constants place the rigs' parts on the sockets and bearings painted above.
void AddWorld3Art(ArtBook& book) {
    // The spikes reach 0.44 and their glow 0.06 more, which comes to 0.5, half of this frame.
    book.Add("EmeraldSpore", {{1.0f, 1.0f}, 150}, EmeraldSpore);
    book.Add("EmeraldArc", {{0.8f, 1.2f}, 150}, EmeraldArc);

    book.Add("MiniBoss3Core", PartFormat({{-0.75f, -0.75f}, {0.75f, 0.75f}}, 128), MiniBoss3Core);
    // The pivot is near the box's upper left corner, since the boom hangs down and to the right of
    // it.
    book.Add("MiniBoss3Boom", PartFormat({{-0.12f, -0.72f}, {0.62f, 0.12f}}, 128), MiniBoss3Boom);
    AddPulseLight(book, "MiniBoss3Light", 0.16f, kSpark);
    book.Add("MiniBoss3Glow", PartFormat({{-1.2f, -1.2f}, {1.2f, 1.0f}}, 44), MiniBoss3Glow);
    // The emitters' muzzles are 0.05 below their lamps and listed for both sides, as the core is
    // not mirrored. The boom's muzzle is given once, at the lower part of its sphere, and is
    // measured from the shoulder.
    book.AddRig({"MiniBoss3",
                 3,
                 true,
                 {{.art = "MiniBoss3Core",
                   .role = BossPartRole::Core,
                   .order = 0,
                   .muzzles = {{{-kEmitter.x, kEmitter.y - 0.05f}, 1}, {{kEmitter.x, kEmitter.y - 0.05f}, 1}}},
                  {.art = "MiniBoss3Boom",
                   .role = BossPartRole::Arm,
                   .at = kWardenShoulder,
                   .mirrored = true,
                   .order = -1,
                   .muzzles = {{kSphere - Vector2{0, 0.12f}, 2}}},
                  {.art = "MiniBoss3Light", .role = BossPartRole::Light, .at = kWardenDome, .order = 2, .scale = 1.8f},
                  {.art = "MiniBoss3Light",
                   .role = BossPartRole::Light,
                   .at = kEmitter,
                   .mirrored = true,
                   .order = 2,
                   .scale = 0.6f},
                  {.art = "MiniBoss3Glow", .role = BossPartRole::Glow, .at = {0, 0}, .order = -2}}});

    book.Add("Boss3Core", PartFormat({{-1.2f, -1.2f}, {1.2f, 1.2f}}, 100), Boss3Core);
    book.Add("Boss3Cannon", PartFormat({{-0.18f, -0.5f}, {0.18f, 0.16f}}, 128), Boss3Cannon);
    book.Add("Boss3Pylon", PartFormat({{-0.14f, -0.14f}, {0.36f, 1.06f}}, 112), Boss3Pylon);
    AddPulseLight(book, "Boss3Light", 0.18f, kSpark);
    // Holds the pylons at rest with their glow: 1.0 + 0.14 + 0.09 + 0.3 = 1.53 to the side and 0.2
    // + 0.9 + 0.09 + 0.3 = 1.49 upward.
    book.Add("Boss3Glow", PartFormat({{-1.6f, -1.4f}, {1.6f, 1.5f}}, 40), Boss3Glow);
    // Kept in a variable because the node lights are appended below. The cannon's muzzle at -0.47
    // is just beyond its mouth, which ends at -0.46.
    BossRig engine{"Boss3",
                   3,
                   false,
                   {{.art = "Boss3Core", .role = BossPartRole::Core, .at = {0, 0}, .order = 0},
                    {.art = "Boss3Cannon",
                     .role = BossPartRole::Turret,
                     .at = kCannon,
                     .mirrored = true,
                     .order = 1,
                     .muzzles = {{{0, -0.47f}, 1}}},
                    {.art = "Boss3Pylon",
                     .role = BossPartRole::Arm,
                     .at = kPylonFoot,
                     .mirrored = true,
                     .order = -1,
                     .muzzles = {{kPylonTip, 2}}},
                    {.art = "Boss3Light", .role = BossPartRole::Light, .at = {0, 0}, .order = 2, .scale = 2.0f},
                    {.art = "Boss3Glow", .role = BossPartRole::Glow, .at = {0, 0}, .order = -2}}};
    // Three entries give four lights. Mirroring a node on the middle line would lay two lights on
    // one spot and make it brighter than the others.
    for (Vector2 n : kNodes)
        engine.parts.push_back({.art = "Boss3Light",
                                .role = BossPartRole::Light,
                                .at = n,
                                .mirrored = n.x != 0,
                                .order = 2,
                                .scale = 0.6f});
    // Moved into the call once complete; the variable must not be used after this.
    book.AddRig(std::move(engine));
}

}  // namespace content::art
