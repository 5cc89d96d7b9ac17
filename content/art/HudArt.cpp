// The interface: lives, power, counters, round buttons and their icons, the
// panel behind pause, game-over and win, pill buttons, stars and bars.
// Painted at one unit per hundred canvas units (1080 x 1920), so each
// picture has about as many pixels as it covers on a full-size phone screen.
#include <string>
#include <utility>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"

namespace content::art {

namespace {

// Drawn about two units across around the origin, so scaling by size / 2 makes the heart roughly
// `size` wide: 0.72 gives 0.756, as the lobes reach 1.05. Moving comes last, or `at` would be
// scaled too.
Shape Heart(Vector2 at, float size) {
    const Shape lobes = Shape::Circle({-0.5f, 0.3f}, 0.55f) | Shape::Circle({0.5f, 0.3f}, 0.55f);
    return lobes.SmoothUnion(Shape::Polygon({{-0.98f, 0.1f}, {0.98f, 0.1f}, {0, -1.0f}}), 0.2f)
        .Scaled(size / 2)
        .Moved(at);
}

// Three hearts at x = -1, 0 and 1, the first `lit` from the left filled and the rest hollow; at 0
// all three are hollow.
void Lives(SpritePainter& p, int lit) {
    for (int i = 0; i < 3; ++i) {
        const Shape heart = Heart({-1.0f + static_cast<float>(i), 0}, 0.72f);
        if (i < lit) {
            p.Glow(heart, 0.1f, Hex(0xff3a5a, 0.55f));
            PaintLit(p, heart, Vertical(0.35f, -0.35f, Hex(0xff9aa8), Hex(0xff2a4a), Hex(0x9a0a22)), 0.12f);
            // The highlight turns about its own centre, which is why that point is given twice;
            // about the origin it would swing away from its heart.
            p.Fill(Shape::Ellipse({-1.1f + static_cast<float>(i), 0.16f}, {0.1f, 0.06f})
                       .Rotated(35, {-1.1f + static_cast<float>(i), 0.16f}),
                   Color{1, 1, 1, 0.7f});
        } else {
            p.Fill(heart, Hex(0x0a0c18, 0.55f));
            p.Stroke(heart, 0.04f, Hex(0x8a90a8, 0.55f));
        }
    }
}

// Four slanted cells, the first `lit` of them bright, warm to hot.
void Power(SpritePainter& p, int lit) {
    const Shape plate = Shape::Box({0, 0}, {3.1f, 0.7f}, 0.2f);
    p.Fill(plate, Hex(0x060a18, 0.6f));
    p.Stroke(plate, 0.03f, kUiAccent.WithAlpha(0.45f));
    const Color heat[] = {Hex(0xffe04a), Hex(0xffb030), Hex(0xff7a20), Hex(0xff3a3a)};
    for (int i = 0; i < 4; ++i) {
        const float x = -1.08f + 0.72f * static_cast<float>(i);
        // A parallelogram whose top is 0.1 further right than its foot. Cells are 0.46 wide and
        // 0.72 apart, with x at -1.08, -0.36, 0.36 and 1.08.
        const Shape cell =
            Shape::Polygon({{x - 0.26f, -0.2f}, {x + 0.2f, -0.2f}, {x + 0.3f, 0.2f}, {x - 0.16f, 0.2f}}).Rounded(0.03f);
        if (i < lit) {
            p.Glow(cell, 0.1f, heat[i].WithAlpha(0.6f));
            PaintLit(p, cell,
                     Vertical(0.2f, -0.2f, Color::Lerp(heat[i], Color::White(), 0.55f), heat[i], Scaled(heat[i], 0.6f)),
                     0.06f);
        } else {
            p.Fill(cell, Hex(0x1a2036, 0.85f));
        }
    }
}

void Slash(SpritePainter& p, float reach) {
    const Shape slash = Shape::Segment({-reach, -reach}, {reach, reach}, 0.09f);
    // The same stroke, grown by 0.025 and filled with ink first, leaves a dark border round the
    // red one, so that it stands clear of the glyph.
    p.Fill(slash.Rounded(0.025f), kUiInk);
    p.Fill(slash, Hex(0xff4a5a));
}

Shape Note() {
    const Shape heads = Shape::Ellipse({-0.17f, -0.2f}, {0.1f, 0.075f}).Rotated(-20, {-0.17f, -0.2f}) |
                        Shape::Ellipse({0.2f, -0.13f}, {0.1f, 0.075f}).Rotated(-20, {0.2f, -0.13f});
    const Shape stems = Shape::Box({-0.085f, 0.04f}, {0.045f, 0.46f}) | Shape::Box({0.285f, 0.11f}, {0.045f, 0.46f});
    const Shape beam = Shape::Polygon({{-0.11f, 0.2f}, {0.31f, 0.28f}, {0.31f, 0.38f}, {-0.11f, 0.3f}});
    return heads | stems | beam;
}

Shape Speaker() {
    return Shape::Box({-0.24f, 0}, {0.14f, 0.2f}, 0.02f) |
           Shape::Polygon({{-0.2f, 0.1f}, {0.0f, 0.26f}, {0.0f, -0.26f}, {-0.2f, -0.1f}}).Rounded(0.015f);
}

Shape Waves() {
    // Both rings start as whole circles; the box and the wedge, whose point is close to their
    // centre, leave just the arcs on the right.
    const Shape right = Shape::Box({0.45f, 0}, {0.8f, 1});
    return (Shape::Ring({-0.02f, 0}, 0.16f, 0.045f) | Shape::Ring({-0.02f, 0}, 0.3f, 0.045f)) & right &
           Shape::Polygon({{0.02f, 0}, {0.6f, 0.5f}, {0.6f, -0.5f}});
}

void MusicButton(SpritePainter& p, bool on) {
    RoundButton(p, 0.6f, on ? kUiAccent : Hex(0x6a7088));
    Glyph(p, Note(), on ? kUiAccent : Color::Clear());
    if (!on) Slash(p, 0.3f);
}

void SoundButton(SpritePainter& p, bool on) {
    RoundButton(p, 0.6f, on ? kUiAccent : Hex(0x6a7088));
    // Without waves the speaker shifts right, from -0.04 to 0.06, so that it sits nearer the
    // middle under the slash.
    Glyph(p, on ? Speaker().Moved({-0.04f, 0}) | Waves().Moved({-0.04f, 0}) : Speaker().Moved({0.06f, 0}),
          on ? kUiAccent : Color::Clear());
    if (!on) Slash(p, 0.3f);
}

void Panel(SpritePainter& p) {
    // 8.7 by 10.7 in a 9 by 11 picture leaves 0.15 a side, just enough for the 0.14 glow.
    const Shape box = Shape::Box({0, 0}, {8.7f, 10.7f}, 0.55f);
    p.Glow(box, 0.14f, kUiAccent.WithAlpha(0.3f));
    p.Fill(box, Vertical(5.3f, -5.3f, Hex(0x1a2650, 0.9f), Hex(0x0d1430, 0.9f), Hex(0x070a1c, 0.92f)));
    p.Fill(Shape::Box({0, 4.6f}, {8.1f, 1.0f}, 0.4f) & box, Color{1, 1, 1, 0.05f});
    p.Stroke(box, 0.07f, Vertical(5.3f, -5.3f, Hex(0xbff2ff), kUiAccent, Hex(0x3a8ad0)));
    p.Stroke(Shape::Box({0, 0}, {8.35f, 10.35f}, 0.4f), 0.025f, kUiAccent.WithAlpha(0.25f));
}

void Button(SpritePainter& p, bool pressed) {
    // A pressed pill drops 0.04, toward where its shadow was, loses the shadow and gloss, and
    // takes a dimmer glow and darker colours. The gradient's ends move by `drop` as well, so the
    // shading stays fixed to the pill.
    const float drop = pressed ? -0.04f : 0;
    const Shape pill = Shape::Box({0, drop}, {5.0f, 1.3f}, 0.65f);
    if (!pressed) p.Fill(Shape::Box({0, -0.07f}, {5.0f, 1.3f}, 0.65f), Hex(0x04102a, 0.7f));
    p.Glow(pill, 0.08f, kUiAccent.WithAlpha(pressed ? 0.2f : 0.4f));
    const Color top = pressed ? Hex(0x1f6ab8) : Hex(0x59c8ff), mid = pressed ? Hex(0x154e98) : Hex(0x2a86e8),
                low = pressed ? Hex(0x0c2e66) : Hex(0x1850b0);
    PaintLit(p, pill, Vertical(0.65f + drop, -0.65f + drop, top, mid, low), 0.16f);
    if (!pressed) p.Fill(Shape::Box({0, 0.3f}, {4.5f, 0.5f}, 0.25f), Color{1, 1, 1, 0.16f});
    p.Stroke(pill, 0.04f, Hex(0xdaf4ff, pressed ? 0.5f : 0.9f));
}

// Shared by the full and empty stars, so that one can replace the other without the outline
// shifting.
Shape BigStar() { return Shape::Star({0, -0.04f}, 5, 0.74f, 0.33f).Rounded(0.06f); }

void StarFull(SpritePainter& p) {
    const Shape star = BigStar();
    p.Glow(star, 0.1f, Hex(0xffc830, 0.5f));
    PaintLit(
        p, star,
        Paint::Linear({-0.3f, 0.6f}, {0.3f, -0.6f}, {{0, Hex(0xfff6b0)}, {0.5f, Hex(0xffc21e)}, {1, Hex(0xd07a06)}}),
        0.2f);
    p.Stroke(star, 0.03f, Hex(0x7a3a00, 0.8f));
    p.Fill(Shape::Star({-0.22f, 0.26f}, 4, 0.14f, 0.03f), Color{1, 1, 1, 0.85f});
}

void StarEmpty(SpritePainter& p) {
    const Shape star = BigStar();
    p.Fill(star, Hex(0x0a0e20, 0.7f));
    // A negative rounding shrinks the star, which leaves a dark border between the lit inside and
    // the stroke.
    PaintLit(p, star.Rounded(-0.1f), Hex(0x2a3150, 0.8f), 0.15f);
    p.Stroke(star, 0.04f, Hex(0x8a94b8, 0.75f));
}

// A white glove pointing up, its folded fingers each drawn over the palm.
void HandPointer(SpritePainter& p) {
    const Shape finger = Shape::Segment({-0.05f, -0.02f}, {-0.05f, 0.3f}, 0.13f);
    const Shape palm = Shape::Box({0.02f, -0.15f}, {0.32f, 0.28f}, 0.1f)
                           .SmoothUnion(Shape::Segment({-0.12f, -0.15f}, {-0.21f, -0.03f}, 0.1f), 0.04f);
    const Shape folded[] = {Shape::Circle({0.05f, -0.03f}, 0.066f), Shape::Circle({0.15f, -0.05f}, 0.062f),
                            Shape::Circle({0.22f, -0.1f}, 0.056f)};
    const Shape cuff = Shape::Box({0.02f, -0.34f}, {0.3f, 0.1f}, 0.03f);
    const Shape hand = finger | palm | folded[0] | folded[1] | folded[2] | cuff;
    const Paint glove = Vertical(0.36f, -0.38f, Color::White(), Hex(0xf2f4fa), Hex(0xb8c0d4));
    const Color crease = Hex(0x6a7490, 0.7f);
    p.Glow(hand, 0.06f, Color{1, 1, 1, 0.35f});
    // The union is filled dark and slightly grown first, so one outline runs round the whole hand
    // rather than round each piece.
    p.Fill(hand.Rounded(0.018f), Hex(0x1a1f30));
    PaintLit(p, palm, glove, 0.045f);  // no deeper than the thumb is thick, or its middle shows a crease
    for (const Shape& knuckle : folded) {
        PaintLit(p, knuckle, glove, 0.05f);
        p.Stroke(knuckle, 0.012f, crease);
    }
    // After the knuckles, so that the pointing finger and its crease lie over the nearest of them.
    PaintLit(p, finger, glove, 0.06f);
    p.Stroke(finger, 0.012f, crease);
    PaintLit(p, cuff, Hex(0x3a8ae8), 0.04f);
}

void LaserButton(SpritePainter& p) {
    RoundButton(p, 0.9f, Hex(0x40ff90));
    // The beam is three layers on one line: a green glow, a pale green body of 0.16 and a white
    // middle of 0.06. The star and the dot go on last to cover its ends.
    const Shape beam = Shape::Segment({-0.42f, -0.42f}, {0.42f, 0.42f}, 0.16f);
    p.Glow(beam, 0.16f, Hex(0x40ff90, 0.7f));
    p.Fill(beam, Hex(0xa0ffc8));
    p.Fill(Shape::Segment({-0.42f, -0.42f}, {0.42f, 0.42f}, 0.06f), Color::White());
    p.Fill(Shape::Star({-0.42f, -0.42f}, 4, 0.26f, 0.05f, 45), Color::White());
    p.Fill(Shape::Circle({0.42f, 0.42f}, 0.1f), Color::White());
}

void BarFrame(SpritePainter& p) {
    const Shape frame = Shape::Box({0, 0}, {7.1f, 0.56f}, 0.28f);
    p.Glow(frame, 0.06f, kUiAccent.WithAlpha(0.3f));
    p.Fill(frame, Hex(0x050816, 0.8f));
    p.Stroke(frame, 0.04f, Vertical(0.28f, -0.28f, Hex(0xe0f8ff), kUiAccent, Hex(0x2a6aa0)));
}

// White, so that each bar takes the colour the game gives it.
void BarFill(SpritePainter& p) {
    // Fits inside the frame's 7.1 by 0.56 with 0.05 to spare at each end and 0.06 above and below,
    // so the two sizes have to change together. It fills its 700 by 44 picture from edge to edge,
    // with no margin for a glow.
    const Shape bar = Shape::Box({0, 0}, {7.0f, 0.44f}, 0.22f);
    p.Fill(bar,
           Paint::Linear({0, 0.22f}, {0, -0.22f}, {{0, Color::White()}, {0.3f, Hex(0xf4f4f4)}, {1, Hex(0x9a9a9a)}}));
    p.Fill(Shape::Box({0, 0.1f}, {6.7f, 0.1f}, 0.05f), Color{1, 1, 1, 0.6f});
}

}  // namespace

// The pickups have to be in the book before this runs: the coin and energy icons are made from the
// `Coin` and `EnergyCell` entries, and an entry that isn't found leaves its icon out with no
// error. Those icons keep the pickup's size in units and change the pixels per unit, so a pickup
// 0.6 wide would get 96 / 0.6 = 160.
void AddHudArt(ArtBook& book) {
    for (int n = 0; n <= 3; ++n)
        book.Add("LivesIcon" + std::to_string(n), UiFormat(300, 96), [n](SpritePainter& p) { Lives(p, n); });
    // Starts at 1, unlike the lives: there is no picture for zero power.
    for (int n = 1; n <= 4; ++n)
        book.Add("Power" + std::to_string(n), UiFormat(320, 80), [n](SpritePainter& p) { Power(p, n); });
    // The counters show the pickups themselves, at 96 canvas units across.
    for (auto [icon, pickup] : {std::pair{"CoinIcon", "Coin"}, {"EnergyIcon", "EnergyCell"}})
        if (const ArtBook::Entry* e = book.Find(pickup))
            book.Add(icon, {e->format.size, 96 / e->format.size.x}, e->paint);
    book.Add("PauseIcon", UiFormat(128, 128), [](SpritePainter& p) {
        RoundButton(p, 0.6f, kUiAccent);
        Glyph(p, Shape::Box({-0.12f, 0}, {0.12f, 0.46f}, 0.04f) | Shape::Box({0.12f, 0}, {0.12f, 0.46f}, 0.04f));
    });
    book.Add("PlayIcon", UiFormat(128, 128), [](SpritePainter& p) {
        RoundButton(p, 0.6f, kUiAccent);
        Glyph(p, Shape::Polygon({{-0.13f, 0.25f}, {0.25f, 0}, {-0.13f, -0.25f}}).Rounded(0.04f));
    });
    // At 0.4 of kUiPixels this has 16% of the pixels it would have at the full value, which
    // matters for the largest picture here.
    book.Add("Panel", UiFormat(900, 1100, kUiPixels * 0.4f), Panel);
    book.Add("Button", UiFormat(520, 150), [](SpritePainter& p) { Button(p, false); });
    book.Add("ButtonPressed", UiFormat(520, 150), [](SpritePainter& p) { Button(p, true); });
    book.Add("StarFull", UiFormat(160, 160), StarFull);
    book.Add("StarEmpty", UiFormat(160, 160), StarEmpty);
    book.Add("HandPointer", {{0.8f, 0.8f}, 160}, HandPointer);
    book.Add("LaserButton", UiFormat(200, 200), LaserButton);
    book.Add("MusicOn", UiFormat(128, 128), [](SpritePainter& p) { MusicButton(p, true); });
    book.Add("MusicOff", UiFormat(128, 128), [](SpritePainter& p) { MusicButton(p, false); });
    book.Add("SoundOn", UiFormat(128, 128), [](SpritePainter& p) { SoundButton(p, true); });
    book.Add("SoundOff", UiFormat(128, 128), [](SpritePainter& p) { SoundButton(p, false); });
    // Behind the HUD band: dark at the screen's edge, gone at the band's foot, so
    // that the counters read over whatever flies beneath them.
    book.Add("HudShade", UiFormat(16, 256), [](SpritePainter& p) {
        // 256 canvas units are 2.56 here, so the gradient runs from edge to edge, 1.28 to -1.28.
        // It is still at 0.6 three quarters of the way down, at y = -0.64, and fades out over the
        // last quarter.
        const Color night = Hex(0x02040e);
        p.Flood(Paint::Linear({0, 1.28f}, {0, -1.28f},
                              {{0, night.WithAlpha(0.85f)}, {0.75f, night.WithAlpha(0.6f)}, {1, night.WithAlpha(0)}}));
    });
    book.Add("BarFrame", UiFormat(720, 64), BarFrame);
    book.Add("BarFill", UiFormat(700, 44), BarFill);
}

}  // namespace content::art
