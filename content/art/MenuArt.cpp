// The menu screens: level select's tiles, locks, badges, dots and arrows, the
// soft clouds its worlds tint, and the hangar's pad, booster cards, marks and
// buttons. Painted like the interface, one pixel per canvas unit.
#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"
#include "engine/render/sprite/Noise.h"

namespace content::art {

namespace {

// A level tile: a rounded square of glass. Light enough that a featured level's
// tint shows through it.
void LevelTile(SpritePainter& p) {
    // Box takes a centre and a full size, so the tile reaches 1.0 each way from the middle.
    const Shape tile = Shape::Box({0, 0}, {2.0f, 2.0f}, 0.36f);
    // The shadow is the same box 0.05 lower. It has to go first, so that the body covers all of it
    // but a sliver along the bottom edge.
    p.Fill(Shape::Box({0, -0.05f}, {2.0f, 2.0f}, 0.36f), Hex(0x020614, 0.6f));
    p.Glow(tile, 0.08f, kUiAccent.WithAlpha(0.35f));
    PaintLit(p, tile, Vertical(1, -1, Hex(0x4a6aa8), Hex(0x28407a), Hex(0x18285a)), 0.1f);
    // The sheen spans y 0.275 to 0.825, the upper part of the tile. The cut with the tile keeps it
    // from spilling if either box is changed.
    p.Fill(Shape::Box({0, 0.55f}, {1.7f, 0.55f}, 0.25f) & tile, Color{1, 1, 1, 0.1f});
    p.Stroke(tile, 0.04f, Vertical(1, -1, Hex(0xdaf6ff), kUiAccent, Hex(0x2a6ab0)));
}

// The pulsing ring round the current level.
void LevelHalo(SpritePainter& p) {
    // The outline follows a box that reaches 1.1 from the middle, while LevelTile ends at 1.0, so
    // the ring passes round the tile and not over it. A change to the tile's size must be carried
    // over here.
    const Shape ring = Shape::Box({0, 0}, {2.2f, 2.2f}, 0.44f).Outline(0.07f);
    p.Glow(ring, 0.16f, Hex(0xffe070, 0.8f));
    p.Fill(ring, Hex(0xfff4c0));
}

void Padlock(SpritePainter& p) {
    // The box starts at y 0.1, just under the ring's centre at 0.12, so only the upper half of the
    // ring is left as the shackle.
    const Shape shackle = Shape::Ring({0, 0.12f}, 0.2f, 0.07f) & Shape::Box({0, 0.3f}, {0.6f, 0.4f});
    // The legs stand at x 0.2 and are 0.07 wide, the radius and thickness of the ring, so they
    // carry its ends straight down. They end at y -0.03, below the body's top at 0.06, which
    // leaves no gap.
    const Shape legs = Shape::Box({-0.2f, 0.05f}, {0.07f, 0.16f}) | Shape::Box({0.2f, 0.05f}, {0.07f, 0.16f});
    const Shape body = Shape::Box({0, -0.17f}, {0.62f, 0.46f}, 0.08f);
    const Shape lock = shackle | legs | body;
    p.Fill(lock.Rounded(0.03f), kUiInk.WithAlpha(0.8f));
    PaintLit(p, shackle | legs, Vertical(0.35f, 0, Hex(0xe8eef8), Hex(0xa8b4c8), Hex(0x6a7890)), 0.03f);
    // The body is painted after the shackle and legs so that it covers the ends of the legs.
    PaintLit(p, body, Vertical(0.06f, -0.4f, Hex(0xffe08a), Hex(0xe0a030), Hex(0x9a6010)), 0.06f);
    // The keyhole is a circle with a slot below. The slot starts at y -0.17 and the circle ends at
    // -0.19, so the two join.
    p.Fill(Shape::Circle({0, -0.13f}, 0.06f) | Shape::Box({0, -0.24f}, {0.05f, 0.14f}, 0.02f), Hex(0x3a2200));
}

// The badge of a boss level, a horned crest on a red shield; a mini-boss
// level's is the same crest, smaller and amber.
struct BadgeLook {
    // Multiplies the crest, horns and face. The colours below are 0xRRGGBB values for Hex: glow is
    // the halo, and light, mid and dark run down the crest from top to bottom.
    float scale;
    uint32_t glow, light, mid, dark;
};
constexpr BadgeLook kBossBadge{1, 0xff4020, 0xff8a60, 0xe02a1a, 0x7a0a0a};
constexpr BadgeLook kMiniBossBadge{0.7f, 0xffa020, 0xffd070, 0xe88a10, 0x7a3a06};

void Badge(SpritePainter& p, const BadgeLook& look) {
    const float s = look.scale;
    // Scales shapes only. Gradient ends and glow widths are canvas distances, so they are
    // multiplied by s by hand below: the crest's gradient runs from 0.3 to -0.3 on the boss badge
    // and from 0.21 to -0.21 at scale 0.7.
    const auto fit = [s](const Shape& shape) { return shape.Scaled(s); };
    const Shape crest = fit(Shape::RegularPolygon({0, -0.02f}, 6, 0.3f, 30));
    const Shape horns = fit(Mirrored({{0.12f, 0.18f}, {0.34f, 0.42f}, {0.22f, 0.12f}}).Rounded(0.01f));
    p.Glow(crest | horns, 0.06f * s, Hex(look.glow, 0.6f));
    // Horns go before the crest, which then covers their roots.
    PaintLit(p, horns, Vertical(0.42f * s, 0.1f * s, Hex(0xfff0d0), Hex(0xd8c0a0), Hex(0x8a6a50)), 0.02f);
    PaintLit(p, crest, Vertical(0.3f * s, -0.3f * s, Hex(look.light), Hex(look.mid), Hex(look.dark)), 0.05f * s);
    p.Stroke(crest, 0.02f, Hex(0xffd0a0, 0.8f));
    // Holds the bar below the eyes as well, so that eyes and bar share one glow and one fill.
    const Shape eyes = fit(Mirrored({{0.04f, 0.0f}, {0.17f, 0.06f}, {0.14f, -0.04f}}).Rounded(0.008f) |
                           Shape::Box({0, -0.14f}, {0.16f, 0.04f}));
    p.Glow(eyes, 0.03f * s, Hex(0xffe040, 0.9f));
    p.Fill(eyes, Hex(0xfff6a0));
}

void PageDot(SpritePainter& p) {
    const Shape disc = Shape::Circle({0, 0}, 0.14f);
    p.Glow(disc, 0.04f, Color{1, 1, 1, 0.5f});
    p.Fill(disc, Color::White());
}

// The direction multiplies each x. With 1 the tip lies at x -0.14 and points left, with -1 it lies
// at 0.14 and points right. Other values would also stretch or flatten the arrow.
Shape Chevron(float direction) {
    return Shape::Path({{0.08f * direction, 0.24f}, {-0.14f * direction, 0}, {0.08f * direction, -0.24f}}, 0.11f);
}

// Head and shaft have the same thickness, 0.09, and the shaft starts at x -0.2, just behind the
// tip at -0.22, so they merge into one arrow.
Shape BackArrow() {
    return Shape::Path({{-0.02f, 0.2f}, {-0.22f, 0}, {-0.02f, -0.2f}}, 0.09f) |
           Shape::Segment({-0.2f, 0}, {0.24f, 0}, 0.09f);
}

// Two crossed bars, 0.44 long and 0.12 thick. PlusButton scales them by 0.7, to about 0.31 by
// 0.08, to fit its smaller button.
Shape Plus() { return Shape::Box({0, 0}, {0.44f, 0.12f}, 0.05f) | Shape::Box({0, 0}, {0.12f, 0.44f}, 0.05f); }

void CheckMark(SpritePainter& p) {
    const Shape disc = Shape::Circle({0, 0}, 0.3f);
    p.Glow(disc, 0.05f, Hex(0x40ff80, 0.5f));
    PaintLit(p, disc, Vertical(0.3f, -0.3f, Hex(0x9affb0), Hex(0x20c050), Hex(0x0a6a28)), 0.04f);
    const Shape tick = Shape::Path({{-0.14f, 0.0f}, {-0.04f, -0.11f}, {0.16f, 0.12f}}, 0.08f);
    // The dark underlay goes before the white tick, which is painted over it.
    p.Fill(tick.Rounded(0.012f), Hex(0x06300f, 0.6f));
    p.Fill(tick, Color::White());
}

// Where the ship stands in the hangar: a lit disc seen from the side.
void HangarPad(SpritePainter& p) {
    // Ellipses take half-axes. The base's lower edge is at y -0.63 and the top's at -0.44, so 0.19
    // of the base shows at the front as the pad's thickness, while at the back the top hides it.
    const Shape base = Shape::Ellipse({0, -0.08f}, {2.6f, 0.55f});
    const Shape top = Shape::Ellipse({0, 0.02f}, {2.5f, 0.46f});
    p.Glow(top, 0.3f, kUiAccent.WithAlpha(0.3f));
    p.Fill(base, Vertical(0.3f, -0.6f, Hex(0x3a4a6a), Hex(0x1a2440), Hex(0x0a1020)));
    p.Fill(top, Paint::Radial({0, 0.05f}, 2.5f, Hex(0x30507e), Hex(0x101a34)));
    // The factor 0.184 is the top's own ratio, 0.46 / 2.5, so the rings lie in the same
    // perspective as its edge. They fade outward, with alphas of about 0.45, 0.34 and 0.24.
    for (float r : {0.7f, 1.4f, 2.1f})
        p.Stroke(Shape::Ellipse({0, 0.02f}, {r, r * 0.184f}), 0.025f, kUiAccent.WithAlpha(0.55f - r * 0.15f));
    p.Stroke(top, 0.04f, Hex(0xbff2ff, 0.8f));
}

// A booster card: for sale (blue) or bought (green).
void BoosterCard(SpritePainter& p, bool bought) {
    const Shape card = Shape::Box({0, 0}, {2.3f, 3.1f}, 0.3f);
    // One colour drives both the glow and the border, so a card's state shows at its edge as well
    // as in its body.
    const Color ring = bought ? Hex(0x50f090) : kUiAccent;
    p.Fill(Shape::Box({0, -0.06f}, {2.3f, 3.1f}, 0.3f), Hex(0x020614, 0.6f));
    p.Glow(card, 0.08f, ring.WithAlpha(0.35f));
    const Paint body = bought ? Vertical(1.5f, -1.5f, Hex(0x2a6a5a), Hex(0x154a40), Hex(0x0a2a26))
                              : Vertical(1.5f, -1.5f, Hex(0x2e4680), Hex(0x1a2a5a), Hex(0x0e1636));
    PaintLit(p, card, body, 0.08f);
    p.Fill(Shape::Box({0, 1.0f}, {2.0f, 0.8f}, 0.25f) & card, Color{1, 1, 1, 0.07f});
    p.Stroke(card, 0.04f, Color::Lerp(ring, Color::White(), 0.3f));
}

// A soft white cloud that each world tints.
void Cloud(SpritePainter& p, uint32_t seed) {
    const engine::Noise noise(seed);
    p.Fill(Shape::Circle({0, 0}, 3.2f),
           p.Sampled(Paint::Custom([noise](Vector2 at) {
                         // Falls from 1 at the centre to 0 at radius 3.2, the edge of the filled
                         // circle, so the cloud fades out before the circle could show as a hard
                         // rim. The two radii must change together.
                         const float fall = std::max(0.0f, 1 - (at.x * at.x + at.y * at.y) / (3.2f * 3.2f));
                         const float v = 0.5f + 0.5f * noise.Fractal(at * 0.6f, 5);
                         // Subtracting 0.35 opens gaps: where v is under about 0.22 the cloud is
                         // clear even at its centre. With v at 0.5 the centre gets 0.8 - 0.35 =
                         // 0.45, and 0.38 after the last factor.
                         const float a = std::clamp(fall * fall * (v * 1.6f - 0.35f), 0.0f, 1.0f);
                         return Color{1, 1, 1, a * 0.85f};
                     }),
                     4));
}

}  // namespace

void AddMenuArt(ArtBook& book) {
    book.Add("LevelTile", UiFormat(220, 220), LevelTile);
    // The canvas is larger than the tile's 220 because the ring and its glow lie outside the tile.
    book.Add("LevelHalo", UiFormat(240, 240), LevelHalo);
    book.Add("Padlock", UiFormat(90, 100), Padlock);
    book.Add("BossBadge", UiFormat(90, 90), [](SpritePainter& p) { Badge(p, kBossBadge); });
    book.Add("MiniBossBadge", UiFormat(90, 90), [](SpritePainter& p) { Badge(p, kMiniBossBadge); });
    book.Add("PageDot", UiFormat(40, 40), PageDot);
    book.Add("ArrowLeft", UiFormat(128, 128), [](SpritePainter& p) {
        RoundButton(p, 0.6f, kUiAccent);
        Glyph(p, Chevron(1).Moved({-0.03f, 0}));
    });
    // Mirror image of ArrowLeft: the sign of the chevron and the sign of the nudge flip together,
    // so each arrow is shifted towards its own tip.
    book.Add("ArrowRight", UiFormat(128, 128), [](SpritePainter& p) {
        RoundButton(p, 0.6f, kUiAccent);
        Glyph(p, Chevron(-1).Moved({0.03f, 0}));
    });
    book.Add("BackIcon", UiFormat(128, 128), [](SpritePainter& p) {
        RoundButton(p, 0.6f, kUiAccent);
        Glyph(p, BackArrow());
    });
    book.Add("PlusButton", UiFormat(80, 80), [](SpritePainter& p) {
        RoundButton(p, 0.38f, Hex(0x50f090));
        Glyph(p, Plus().Scaled(0.7f), Hex(0x50f090));
    });
    book.Add("CheckMark", UiFormat(70, 70), CheckMark);
    book.Add("HangarPad", UiFormat(540, 130), HangarPad);
    book.Add("BoosterCard", UiFormat(240, 320), [](SpritePainter& p) { BoosterCard(p, false); });
    book.Add("BoosterCardBought", UiFormat(240, 320), [](SpritePainter& p) { BoosterCard(p, true); });
    // The seed is all that differs between the two clouds. The canvas of 6.5 leaves 0.05 round the
    // circle of radius 3.2.
    book.Add("CloudA", {{6.5f, 6.5f}, 40}, [](SpritePainter& p) { Cloud(p, 71); });
    book.Add("CloudB", {{6.5f, 6.5f}, 40}, [](SpritePainter& p) { Cloud(p, 93); });
    // The boosters show what they give in the run, painted at the size of their cards.
    const std::pair<const char*, const char*> icons[] = {{"BoosterPowerIcon", "PowerUp"},
                                                         {"BoosterShieldIcon", "ShieldBonus"},
                                                         {"BoosterLaserIcon", "LaserButton"},
                                                         {"BoosterBotIcon", "SupportBot"}};
    // The source pictures must be in the book before this runs; a name that isn't found is skipped
    // without a word, and its icon is then missing. An icon reuses the source's painter and size
    // and changes only the density: PowerUp is 0.72 wide, so 140 / 0.72 gives about 194, and the
    // icon comes out 140 across.
    for (auto [icon, picture] : icons)
        if (const ArtBook::Entry* e = book.Find(picture))
            book.Add(icon, {e->format.size, 140 / e->format.size.x}, e->paint);
}

}  // namespace content::art
