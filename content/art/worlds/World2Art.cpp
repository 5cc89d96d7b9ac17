// The second world, the crimson expanse: its enemies in black chitin and bone,
// which read dark against the red clouds, its mini-boss and its boss.
//
// Mini-boss "MiniBoss2", the brood queen, a wasp with scythes:
//   MiniBoss2Core    head, thorax, folded wings and striped abdomen; pivot at
//                    the thorax.
//   MiniBoss2Scythe  Arm, pivot at the shoulder, placed at (+-0.3, -0.1)
//                    behind the core (order -1); swings out and in, about 30
//                    degrees; the blade's tip holds the second attack.
//   MiniBoss2Light   on the two eyes and, larger, on the sting.
//   MiniBoss2Glow    behind everything when enraged.
//   Attack 1 leaves the mandibles, attack 2 the scythes' tips.
// Boss "Boss2", the leviathan, a manta that carries the swarm:
//   Boss2Core     the body with its horns; pivot at its middle.
//   Boss2Wing     Arm, pivot at the wing root, placed at (+-0.42, 0.2)
//                 behind the body (order -1); beats about 12 degrees.
//   Boss2Stinger  Turret, under the head at (0, -0.62), over the body; aims.
//   Boss2Light    on the belly's hatches and on the horns.
//   Boss2Glow     behind the body when enraged.
//   Attack 1 leaves the stinger, attack 2 the horns and the hatches.
// The rigs in the art book hold these numbers (see BossRig.h).
#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"
#include "content/art/BossKit.h"

namespace content::art {

namespace {

// Black chitin, a little lit: it has to stand dark against the red clouds.
Paint Chitin(float top, float bottom) { return Vertical(top, bottom, Hex(0x6a6470), Hex(0x2a272f), Hex(0x0b0a0d)); }
// Bone plates: the light parts of the world's creatures.
Paint Bone(float top, float bottom) { return Vertical(top, bottom, Hex(0xfff2dc), Hex(0xd8c0a0), Hex(0x7a6048)); }
// The two accent lights shared by the creatures here: kEmber for the lamps and, at half alpha, the
// halo of the veins; kSulphur for the eyes of the wasp, the manta and the leviathan.
const Color kEmber = Hex(0xffa030), kSulphur = Hex(0xffe040);

// A wing of `length` and `width` from `root`, leaning `angle` degrees up from
// the horizontal, and its mirror image.
Shape WingPair(Vector2 root, float length, float width, float angle) {
    // The centre lies half a length to the right of the root, so the ellipse's inner end sits on
    // the root, and turning about the root leaves that end in place. With root x 0.06 and length
    // 0.34 the centre is at 0.23 and the wing spans 0.06 to 0.4 before the turn. The mirroring
    // comes last, so that both sides lean up by the same angle.
    const Vector2 middle = root + Vector2{length * 0.5f, 0};
    return Shape::Ellipse(middle, {length * 0.5f, width * 0.5f}).Rotated(angle, root).MirroredX();
}

// Thin, clear wings: a pale amber film, a sheen across it, a dark edge and a vein.
void Membrane(SpritePainter& p, const Shape& wings, Vector2 root, float reach, float edge) {
    // Taking |q.x| folds the left wing onto the right, so one root serves both. t is the distance
    // from the root as a share of reach: 0 gives the denser cream, 1 and beyond the thinner amber.
    // Reach must therefore be above zero and match the length given to WingPair, or the fade ends
    // short of the tip or past it.
    p.Fill(wings, Paint::Custom([root, reach](Vector2 q) {
               const float t = engine::mathf::Clamp01((Vector2{std::fabs(q.x), q.y} - root).Length() / reach);
               return Color::Lerp(Hex(0xfff6e4, 0.62f), Hex(0xffb878, 0.3f), t);
           }));
    // The sheen is one slanted bar across both wings, four reaches wide so that its ends fall
    // outside them; the intersection cuts it to the film.
    p.Fill(wings & Shape::Box({0, root.y + reach * 0.12f}, {reach * 4, reach * 0.08f}).Rotated(8),
           Color{1, 1, 1, 0.3f});
    // The edge is stroked last, over film and sheen, so that neither washes it out.
    p.Stroke(wings, edge, Hex(0x1a0c06, 0.85f));
}

// Draws the body in the small wasp's measures and multiplies all the lengths it sets by scale,
// bevels and glow included, so that the wasp at 1 and the queen at 2.4 keep the same proportions.
// The queen's own constants follow from this: the abdomen ends at 0.22 + 0.19 = 0.41, which is
// 0.98 at her size, and her sting is placed just past it at 1.02. Moving a point here moves it on
// both creatures.
void WaspBody(SpritePainter& p, float scale) {
    // Scales positions and sizes alike. Gradients need heights alone, so they take the y of a
    // scaled point.
    auto s = [scale](Vector2 v) { return v * scale; };
    const Shape abdomen = Shape::Ellipse(s({0, 0.22f}), s({0.11f, 0.19f}));
    const Shape thorax = Shape::Ellipse(s({0, -0.02f}), s({0.1f, 0.1f}));
    const Shape head = Shape::Ellipse(s({0, -0.17f}), s({0.085f, 0.075f}));
    const Shape jaws = Mirrored({s({0.02f, -0.21f}), s({0.09f, -0.26f}), s({0.05f, -0.35f}), s({0.015f, -0.28f})});
    // The four parts are joined before painting, so that bevel, gradient and glow run round one
    // outline and no seams show between head, thorax and abdomen.
    PaintHull(p, abdomen | thorax | head | jaws,
              {.body = Chitin(s({0, 0.4f}).y, s({0, -0.35f}).y),
               .bevel = 0.05f * scale,
               .glow = Hex(0xff7a30, 0.3f),
               .glowRadius = 0.05f * scale});
    // The stripes are as wide as the abdomen at its middle, so the intersection has to trim them
    // further back. At y 0.34 the abdomen is about 0.085 wide to each side, while the stripe's
    // ellipse reaches 0.11.
    for (float y : {0.15f, 0.25f, 0.34f})
        PaintLit(p, Shape::Ellipse(s({0, y}), s({0.11f, 0.028f})) & abdomen,
                 Bone(s({0, y + 0.03f}).y, s({0, y - 0.03f}).y), 0.02f * scale);
    PaintLit(p, Shape::Ellipse(s({0, 0.0f}), s({0.06f, 0.05f})), Bone(s({0, 0.05f}).y, s({0, -0.05f}).y),
             0.03f * scale);
}

// Paints from back to front: hind wings, fore wings, then the body over their roots. Root and
// length appear twice in each wing call, once for the shape and once for the fade, and must be
// changed together.
void CrimsonWasp(SpritePainter& p) {
    Membrane(p, WingPair({0.06f, 0.06f}, 0.34f, 0.11f, 38), {0.06f, 0.06f}, 0.34f, 0.008f);
    Membrane(p, WingPair({0.06f, 0.0f}, 0.42f, 0.13f, 14), {0.06f, 0.0f}, 0.42f, 0.008f);
    WaspBody(p, 1);
    for (float side : {-1.0f, 1.0f}) PaintEye(p, {0.045f * side, -0.185f}, 0.022f, kSulphur);
    // The abdomen ends at y 0.41, so this lamp sits on its very tip.
    PaintLight(p, {0, 0.42f}, 0.06f, kEmber);
}

// The right half of the outline, from the nose along the front edge to the wing tip and back to
// the tail. Symmetric adds the left half, which is why the first and last points lie on x = 0.
Shape MantaWings() {
    return Symmetric({{0, -0.3f},
                      {0.14f, -0.32f},
                      {0.32f, -0.24f},
                      {0.56f, -0.06f},
                      {0.68f, 0.1f},
                      {0.52f, 0.12f},
                      {0.32f, 0.1f},
                      {0.16f, 0.2f},
                      {0.07f, 0.32f},
                      {0, 0.3f}})
        .Rounded(0.01f);
}

// The hull is painted first, and the shape it returns then serves to clip the veins. Plate, ribs,
// eyes and lamps go on top in that order.
void CrimsonManta(SpritePainter& p) {
    // The horns' feet are at y -0.28, behind the body's front edge at about -0.32, so the union
    // leaves no gap.
    const Shape horns = Mirrored({{0.05f, -0.28f}, {0.1f, -0.44f}, {0.15f, -0.43f}, {0.15f, -0.28f}}).Rounded(0.01f);
    const Shape tail = Shape::Path({{0, 0.28f}, {0.03f, 0.4f}, {-0.02f, 0.5f}}, 0.035f);
    const Shape hull = PaintHull(p, MantaWings() | horns | tail,
                                 {.body = Chitin(0.4f, -0.44f),
                                  .bevel = 0.06f,
                                  .rimWidth = 0.014f,
                                  .glow = Hex(0xff6a20, 0.35f),
                                  .glowRadius = 0.07f});
    // Veins that glow with the heat inside.
    for (float side : {-1.0f, 1.0f}) {
        // The element type is written out because auto cannot be deduced from nested braces alone.
        for (const auto& vein : {std::vector<Vector2>{{0.12f, -0.1f}, {0.32f, -0.1f}, {0.56f, 0.0f}},
                                 std::vector<Vector2>{{0.12f, 0.0f}, {0.3f, 0.04f}, {0.48f, 0.09f}}}) {
            // The points are mirrored by the sign of x, so the veins need to be listed for the
            // right wing alone.
            std::vector<Vector2> pts;
            pts.reserve(vein.size());
            for (Vector2 v : vein) pts.push_back({v.x * side, v.y});
            const Shape line = Shape::Path(pts, 0.014f) & hull;
            // The halo goes down before the line, so that the bright core stays crisp on top of
            // it.
            p.Glow(line, 0.03f, kEmber.WithAlpha(0.5f));
            p.Fill(line, Hex(0xffc060));
        }
    }
    // The gradient's ends are the plate's own: its centre at -0.02 plus and minus 0.26 gives 0.24
    // and -0.28, so the full range from light to dark falls on the plate.
    PaintLit(p, Shape::Ellipse({0, -0.02f}, {0.09f, 0.26f}), Bone(0.24f, -0.28f), 0.04f);
    p.Stroke(Shape::Ellipse({0, -0.02f}, {0.09f, 0.26f}), 0.01f, Hex(0x1a0c06, 0.7f));
    for (float y : {-0.12f, 0.0f, 0.12f}) p.Fill(Shape::Box({0, y}, {0.12f, 0.018f}, 0.008f), Hex(0x3a2418, 0.8f));
    for (float side : {-1.0f, 1.0f}) {
        PaintEye(p, {0.12f * side, -0.26f}, 0.026f, kSulphur);
        PaintLight(p, {0.13f * side, -0.43f}, 0.05f, kEmber);
    }
}

// The queen: the wasp's body at 2.4 times, with a crown and spread wings.
constexpr float kQueen = 2.4f;
// Where the scythes hang. The joint caps on the core, the rig's arm and the glow's silhouette all
// read this, so the three move together.
constexpr Vector2 kQueenShoulder{0.3f, -0.1f};
// Used for the socket painted on the core and for the light the rig lays over it.
constexpr Vector2 kQueenSting{0, 1.02f};
const Color kQueenLight = Hex(0xffb030);

// The wings are functions because both the core and the glow need their outlines. MiniBoss2Core
// repeats their roots and lengths for the film's fade, so a change here must be made there too.
Shape QueenHindWings() { return WingPair({0.16f, 0.14f}, 0.72f, 0.22f, 40); }
Shape QueenForeWings() { return WingPair({0.16f, 0.02f}, 0.86f, 0.26f, 16); }
Shape QueenWings() { return QueenHindWings() | QueenForeWings(); }

// Two horns and a small diamond between them. They start inside the head, whose front end is at
// (-0.17 - 0.075) * 2.4 = -0.59, and the horns stand out beyond it to -0.62.
Shape QueenCrown() {
    return Mirrored({{0.04f, -0.5f}, {0.12f, -0.62f}, {0.2f, -0.58f}, {0.16f, -0.46f}}) |
           Symmetric({{0, -0.58f}, {0.05f, -0.54f}, {0, -0.5f}});
}

// Wings first, then the body over their roots, then crown, sockets and joints. The scythes are not
// painted here: they are a part of their own that the rig draws behind this one.
void MiniBoss2Core(SpritePainter& p) {
    Membrane(p, QueenHindWings(), {0.16f, 0.14f}, 0.72f, 0.014f);
    Membrane(p, QueenForeWings(), {0.16f, 0.02f}, 0.86f, 0.014f);
    WaspBody(p, kQueen);
    PaintHull(p, QueenCrown().Rounded(0.01f), {.body = Bone(-0.46f, -0.64f), .bevel = 0.03f, .rimWidth = 0.012f});
    for (float side : {-1.0f, 1.0f}) {
        // The sockets lie over the wasp's eye positions at queen size: 0.045 * 2.4 = 0.108 and
        // -0.185 * 2.4 = -0.444. The rig's eye lights repeat (0.11, -0.45) as plain numbers, so
        // change both together.
        PaintLampSocket(p, {0.11f * side, -0.45f}, 0.05f, kQueenLight);
        const Vector2 joint{kQueenShoulder.x * side, kQueenShoulder.y};
        // The cap covers the pivot of the scythe, which is drawn behind the core, so the arm seems
        // to turn inside it. Its inner edge, at x 0.3 - 0.075 = 0.225, just overlaps the thorax.
        PaintHull(p, Shape::Circle(joint, 0.075f), {.body = Chitin(joint.y + 0.08f, joint.y - 0.08f), .bevel = 0.04f});
    }
    PaintLampSocket(p, kQueenSting, 0.06f, kQueenLight);
    p.Fill(Shape::Circle({0, -0.04f}, 0.07f), Hex(0x12060a));
    PaintLight(p, {0, -0.04f}, 0.1f, Hex(0xff5a20));
}

// A mantis's scythe from the shoulder: a short limb, then a curved blade of bone.
Shape ScytheLimb() { return Shape::Segment({0, 0}, {0.2f, -0.14f}, 0.11f); }
// Runs down the outer edge to the point at (0.06, -0.96) and back up the inner edge. The first
// points lie round the limb's end at (0.2, -0.14), so that blade and limb overlap.
Shape ScytheBlade() {
    return Shape::Polygon({{0.14f, -0.08f},
                           {0.3f, -0.2f},
                           {0.34f, -0.46f},
                           {0.26f, -0.72f},
                           {0.06f, -0.96f},
                           {0.14f, -0.7f},
                           {0.18f, -0.46f},
                           {0.12f, -0.24f}})
        .Rounded(0.012f);
}
// The muzzle of the second attack, measured from the shoulder like the blade itself and set a
// little short of the point.
constexpr Vector2 kScytheTip{0.09f, -0.9f};

// Draws the right scythe alone, with the shoulder at the origin; the rig's mirrored flag supplies
// the left one.
void MiniBoss2Scythe(SpritePainter& p) {
    PaintHull(p, ScytheLimb(), {.body = Chitin(0.05f, -0.2f), .bevel = 0.04f, .rimWidth = 0.014f});
    const Shape blade = PaintHull(p, ScytheBlade(),
                                  {.body = Bone(-0.1f, -0.95f),
                                   .bevel = 0.05f,
                                   .rimWidth = 0.016f,
                                   .glow = Hex(0xff6a20, 0.3f),
                                   .glowRadius = 0.05f});
    // The cutting edge: dark teeth along the inside of the curve.
    for (int i = 0; i < 6; ++i) {
        // Dividing by 5 for six teeth makes t run from 0 to 1 with both ends included, so y goes
        // from -0.3 to -0.8.
        const float t = static_cast<float>(i) / 5.0f;
        const Vector2 at{0.15f - 0.02f * t, -0.3f - 0.5f * t};
        // A triangle pointing left, out over the inner edge, and cut off by the blade's outline.
        // The first one points to x 0.105, while the edge there is at about 0.136, so without the
        // intersection it would stick out into the air.
        p.Fill(
            Shape::Polygon({at + Vector2{0.02f, 0.03f}, at - Vector2{0.045f, 0}, at + Vector2{0.02f, -0.03f}}) & blade,
            Hex(0x2a1408, 0.85f));
    }
    // A cap over the seam where limb and blade meet, painted after both.
    PaintLit(p, Shape::Circle({0.2f, -0.14f}, 0.06f), Chitin(-0.08f, -0.2f), 0.03f);
    // The offset moves the lamp back from the tip to (0.13, -0.8), where the blade is wide enough
    // to carry it.
    PaintLight(p, kScytheTip + Vector2{0.04f, 0.1f}, 0.06f, kEmber);
}

// Builds the silhouette of the whole queen with her scythes at rest; being one sprite, it does not
// follow their swing. The scythes are moved to the shoulder before the mirroring, since the mirror
// line is x = 0 and the other order would put both of them on the right.
void MiniBoss2Glow(SpritePainter& p) {
    const Shape scythes = (ScytheLimb() | ScytheBlade()).Moved(kQueenShoulder).MirroredX();
    // WaspBody's abdomen, thorax and head at 2.4 times, rounded: 0.22 * 2.4 = 0.53 for the
    // abdomen's centre, for example. They are plain numbers, so a change to WaspBody has to be
    // carried over by hand.
    const Shape body = Shape::Ellipse({0, 0.53f}, {0.26f, 0.46f}) | Shape::Circle({0, -0.05f}, 0.24f) |
                       Shape::Ellipse({0, -0.41f}, {0.2f, 0.18f});
    PaintRageGlow(p, body | QueenWings() | scythes, 0.22f, Hex(0xff5020));
}

// The leviathan.
constexpr Vector2 kWingRoot{0.42f, 0.2f};
// Centre of the collar on the body and the place of the turret in the rig; both must agree for the
// stinger to turn inside its ring.
constexpr Vector2 kStinger{0, -0.62f};
constexpr Vector2 kHorn{0.3f, -1.02f};
// The right-hand hatches. The painter flips x for the left ones, and the rig gives each light the
// mirrored flag.
const Vector2 kHatches[] = {{0.2f, -0.2f}, {0.24f, 0.12f}, {0.2f, 0.44f}};
const Color kLeviathanLight = Hex(0xff8a28);

// One outline for hull and glow. The smooth unions melt horns and tail into the body with a soft
// fillet where a plain union would leave a sharp crease.
Shape LeviathanBody() {
    const Shape body = Symmetric({{0, -0.86f},
                                  {0.22f, -0.82f},
                                  {0.42f, -0.56f},
                                  {0.5f, -0.1f},
                                  {0.46f, 0.5f},
                                  {0.26f, 0.86f},
                                  {0.1f, 0.98f},
                                  {0, 0.96f}});
    const Shape horns = Mirrored({{0.16f, -0.78f}, {0.26f, -1.1f}, {0.36f, -1.08f}, {0.4f, -0.66f}});
    const Shape tail = Shape::Path({{0, 0.9f}, {0.04f, 1.1f}, {-0.03f, 1.24f}}, 0.07f);
    return body.SmoothUnion(horns, 0.06f).SmoothUnion(tail, 0.04f).Rounded(0.01f);
}

// The right wing from its root: broad, curved back, its leading edge below.
Shape LeviathanWing() {
    // The inner edge is at x -0.04, behind the pivot. Placed at 0.42 it reaches in to 0.38, while
    // the body there is about 0.48 wide, so some 0.1 of wing stays hidden and covers the joint as
    // the wing beats.
    return Shape::Polygon({{-0.04f, -0.34f},
                           {0.42f, -0.44f},
                           {0.82f, -0.32f},
                           {1.06f, -0.12f},
                           {0.98f, 0.06f},
                           {0.66f, 0.18f},
                           {0.3f, 0.3f},
                           {-0.04f, 0.36f}})
        .Rounded(0.02f);
}

// Layers from back to front: hull, bone spine with its ribs, head, lamps and seams, and last the
// stinger's collar. The head must follow the spine, whose front end at y -0.5 it covers down to
// -0.42.
void Boss2Core(SpritePainter& p) {
    const Shape body = PaintHull(p, LeviathanBody(),
                                 {.body = Chitin(1.2f, -1.1f),
                                  .bevel = 0.12f,
                                  .rimWidth = 0.022f,
                                  .glow = Hex(0xff6a20, 0.3f),
                                  .glowRadius = 0.1f});
    const Shape spine = Symmetric({{0, -0.5f}, {0.14f, -0.3f}, {0.16f, 0.5f}, {0.06f, 0.8f}, {0, 0.8f}});
    PaintLit(p, spine, Bone(0.8f, -0.5f), 0.06f);
    for (float y : {-0.2f, 0.05f, 0.3f, 0.55f}) p.Fill(Shape::Box({0, y}, {0.2f, 0.025f}, 0.01f), Hex(0x3a2418, 0.8f));
    const Shape head = Shape::Ellipse({0, -0.62f}, {0.3f, 0.2f});
    PaintLit(p, head & body, Vertical(-0.44f, -0.82f, Hex(0x4a4650), Hex(0x1e1c22), Hex(0x08070a)), 0.06f);
    for (float side : {-1.0f, 1.0f}) {
        PaintEye(p, {0.2f * side, -0.68f}, 0.035f, kSulphur);
        PaintLampSocket(p, {kHorn.x * side, kHorn.y}, 0.05f, kLeviathanLight);
        for (Vector2 h : kHatches) PaintLampSocket(p, {h.x * side, h.y}, 0.045f, kLeviathanLight);
        // The path is almost without width; the stroke's 0.012 gives the seam its visible
        // thickness.
        p.Stroke(Shape::Path({{0.16f * side, -0.5f}, {0.36f * side, -0.2f}, {0.42f * side, 0.4f}}, 0.001f), 0.012f,
                 Hex(0x000000, 0.5f));
    }
    // The collar for the turret. The stinger's ball has a radius of 0.11 and the dark hole 0.12,
    // so a thin shadow stays round the ball at whatever angle it aims.
    PaintLit(p, Shape::Circle(kStinger, 0.16f), Chitin(-0.46f, -0.78f), 0.05f);
    p.Fill(Shape::Circle(kStinger, 0.12f), Hex(0x0a0608));
}

void Boss2Wing(SpritePainter& p) {
    const Shape wing = PaintHull(p, LeviathanWing(),
                                 {.body = Chitin(0.36f, -0.44f),
                                  .bevel = 0.08f,
                                  .rimWidth = 0.018f,
                                  .glow = Hex(0xff6a20, 0.3f),
                                  .glowRadius = 0.08f});
    // The first four points repeat the leading edge of LeviathanWing and the rest return a little
    // further in. If the wing's outline changes, these have to follow. The intersection below fits
    // the strip to the wing's rounded corners.
    const Shape edge = Shape::Polygon({{-0.04f, -0.34f},
                                       {0.42f, -0.44f},
                                       {0.82f, -0.32f},
                                       {1.06f, -0.12f},
                                       {1.0f, -0.06f},
                                       {0.78f, -0.22f},
                                       {0.42f, -0.32f},
                                       {-0.04f, -0.22f}});
    PaintLit(p, edge & wing, Bone(-0.1f, -0.44f), 0.03f);
    // No flipping of x as on the manta: this part is the right wing alone and the rig mirrors the
    // finished sprite.
    for (const auto& vein : {std::vector<Vector2>{{0.04f, -0.1f}, {0.4f, -0.14f}, {0.86f, -0.1f}},
                             std::vector<Vector2>{{0.04f, 0.08f}, {0.36f, 0.06f}, {0.74f, 0.08f}},
                             std::vector<Vector2>{{0.04f, 0.22f}, {0.3f, 0.2f}, {0.56f, 0.16f}}}) {
        const Shape line = Shape::Path(vein, 0.016f) & wing;
        p.Glow(line, 0.035f, kEmber.WithAlpha(0.5f));
        p.Fill(line, Hex(0xffc060));
    }
}

// Points down along -y from a pivot at the origin, the rest pose for aiming. The ball is painted
// after the spike and hides its blunt root.
void Boss2Stinger(SpritePainter& p) {
    const Shape spike = Symmetric({{0, -0.42f}, {0.05f, -0.3f}, {0.08f, -0.1f}, {0.06f, 0.02f}, {0, 0.02f}});
    PaintHull(p, spike, {.body = Bone(0.0f, -0.42f), .bevel = 0.04f, .rimWidth = 0.014f});
    PaintHull(p, Shape::Circle({0, 0}, 0.11f), {.body = Chitin(0.11f, -0.11f), .bevel = 0.05f, .rimWidth = 0.014f});
    for (float y : {-0.14f, -0.22f}) p.Fill(Shape::Box({0, y}, {0.12f, 0.015f}, 0.006f) & spike, Hex(0x5a3a20, 0.7f));
    PaintLight(p, {0, -0.34f}, 0.07f, kEmber);
    PaintEye(p, {0, 0}, 0.03f, Hex(0xff5020));
}

// As with the queen, the wing is moved to its root first and mirrored afterwards, and the glow
// shows the wings at rest.
void Boss2Glow(SpritePainter& p) {
    PaintRageGlow(p, LeviathanBody() | LeviathanWing().Moved(kWingRoot).MirroredX(), 0.3f, Hex(0xff4a18));
}

}  // namespace

// Registers the sprites and then the rigs that join them. A rig finds its sprites by name, so each
// .art string must match a name added to the book. The small enemies give a plain frame size; boss
// parts give the corners of a box measured from their pivot, which need not be in the middle.
void AddWorld2Art(ArtBook& book) {
    book.Add("CrimsonWasp", {{1.0f, 1.0f}, 150}, CrimsonWasp);
    book.Add("CrimsonManta", {{1.5f, 1.14f}, 140}, CrimsonManta);

    book.Add("MiniBoss2Core", PartFormat({{-1.05f, -0.95f}, {1.05f, 1.15f}}, 112), MiniBoss2Core);
    book.Add("MiniBoss2Scythe", PartFormat({{-0.1f, -1.04f}, {0.42f, 0.1f}}, 128), MiniBoss2Scythe);
    AddPulseLight(book, "MiniBoss2Light", 0.16f, kQueenLight);
    book.Add("MiniBoss2Glow", PartFormat({{-1.2f, -1.3f}, {1.2f, 1.3f}}, 44), MiniBoss2Glow);
    // The number is the world, and the flag is true for a mini-boss and false for a boss. The
    // second value of a muzzle is the attack it serves. Order stacks the parts: glow -2, arms -1,
    // core 0, lights 2. The core lists both of its muzzles because it is not mirrored, while the
    // scythe lists one.
    book.AddRig({"MiniBoss2",
                 2,
                 true,
                 {{.art = "MiniBoss2Core",
                   .role = BossPartRole::Core,
                   .order = 0,
                   .muzzles = {{{-0.1f, -0.82f}, 1}, {{0.1f, -0.82f}, 1}}},
                  {.art = "MiniBoss2Scythe",
                   .role = BossPartRole::Arm,
                   .at = kQueenShoulder,
                   .mirrored = true,
                   .order = -1,
                   .muzzles = {{kScytheTip, 2}}},
                  {.art = "MiniBoss2Light",
                   .role = BossPartRole::Light,
                   .at = {0.11f, -0.45f},
                   .mirrored = true,
                   .order = 2,
                   .scale = 0.7f},
                  {.art = "MiniBoss2Light", .role = BossPartRole::Light, .at = kQueenSting, .order = 2, .scale = 1.2f},
                  {.art = "MiniBoss2Glow", .role = BossPartRole::Glow, .at = {0, 0}, .order = -2}}});

    // The box leaves room for the hull's glow of 0.1: the horns reach down to -1.1 and the tail up
    // to about 1.28, inside -1.3 and 1.4.
    book.Add("Boss2Core", PartFormat({{-0.65f, -1.3f}, {0.65f, 1.4f}}, 100), Boss2Core);
    book.Add("Boss2Wing", PartFormat({{-0.12f, -0.56f}, {1.18f, 0.48f}}, 100), Boss2Wing);
    book.Add("Boss2Stinger", PartFormat({{-0.16f, -0.5f}, {0.16f, 0.16f}}, 128), Boss2Stinger);
    AddPulseLight(book, "Boss2Light", 0.18f, kLeviathanLight);
    // Room for the wings at rest with their glow: 0.42 + 1.06 + 0.3 = 1.78, just inside 1.8.
    book.Add("Boss2Glow", PartFormat({{-1.8f, -1.5f}, {1.8f, 1.6f}}, 40), Boss2Glow);
    // These two muzzles are at the horns, 0.06 in front of the lamps, at y -1.08. Both sides are
    // written out because the core they belong to is not a mirrored part.
    std::vector<BossMuzzle> hatches{{{-kHorn.x, kHorn.y - 0.06f}, 2}, {{kHorn.x, kHorn.y - 0.06f}, 2}};
    BossRig leviathan{
        "Boss2",
        2,
        false,
        {{.art = "Boss2Core", .role = BossPartRole::Core, .at = {0, 0}, .order = 0, .muzzles = hatches},
         {.art = "Boss2Wing", .role = BossPartRole::Arm, .at = kWingRoot, .mirrored = true, .order = -1},
         {.art = "Boss2Stinger",
          .role = BossPartRole::Turret,
          .at = kStinger,
          .order = 1,
          .muzzles = {{{0, -0.4f}, 1}}},
         {.art = "Boss2Light", .role = BossPartRole::Light, .at = kHorn, .mirrored = true, .order = 2, .scale = 0.8f},
         {.art = "Boss2Glow", .role = BossPartRole::Glow, .at = {0, 0}, .order = -2}}};
    // One mirrored part for each entry, so three parts make six lights, lying on the sockets that
    // Boss2Core painted from the same array.
    for (Vector2 h : kHatches)
        leviathan.parts.push_back(
            {.art = "Boss2Light", .role = BossPartRole::Light, .at = h, .mirrored = true, .order = 2, .scale = 0.6f});
    // The rig is moved into the call, so it must be complete by now and not be used afterwards.
    book.AddRig(std::move(leviathan));
}

}  // namespace content::art
