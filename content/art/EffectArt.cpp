// Particle pictures, white and grey so that each particle system tints them.
#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"
#include "engine/render/sprite/Noise.h"

namespace content::art {

namespace {

constexpr Color kWhite = Color::White();
constexpr Color kClear{1, 1, 1, 0};

void Spark(SpritePainter& p) {
    const Shape glint = Shape::Star({0, 0}, 4, 0.23f, 0.028f);
    p.Glow(Shape::Circle({0, 0}, 0.03f), 0.14f, kWhite.WithAlpha(0.6f));
    p.Fill(glint, Paint::Radial({0, 0}, 0.23f, {{0, kWhite}, {0.5f, kWhite.WithAlpha(0.8f)}, {1, kClear}}));
    p.Fill(Shape::Circle({0, 0}, 0.045f), kWhite);
}

void Smoke(SpritePainter& p) {
    const engine::Noise puff(91);
    // The paint refers to `puff` on this function's stack, so it mustn't be kept beyond this call.
    p.Fill(Shape::Circle({0, 0}, 0.5f), Paint::Custom([&puff](Vector2 q) {
               const float n = puff.Fractal(q * 4.0f + Vector2{3, 7}, 4);
               // Reaches 0 at 0.48, just inside the circle's 0.5, so the puff is gone before the
               // shape's edge could show. Halfway out, at 0.24, it is 0.75, which squares to about
               // 0.56 in the alpha.
               const float falloff = engine::mathf::Clamp01(1 - q.SqrLength() / (0.48f * 0.48f));
               const float alpha = engine::mathf::Clamp01(falloff * falloff * (0.8f + 1.2f * n));
               const float grey = 0.8f + 0.2f * n;
               return Color{grey, grey, grey, alpha};
           }));
}

// The stops are fractions of the 0.5 radius: clear out to 0.3, brightest at 0.46, clear again at
// 0.5. The slow rise and quick fall make a ring that is soft inside and crisp outside.
void ShockRing(SpritePainter& p) {
    p.Fill(
        Shape::Circle({0, 0}, 0.5f),
        Paint::Radial({0, 0}, 0.5f,
                      {{0, kClear}, {0.6f, kClear}, {0.84f, kWhite.WithAlpha(0.55f)}, {0.92f, kWhite}, {1, kClear}}));
}

void Flare(SpritePainter& p) {
    p.Fill(Shape::Circle({0, 0}, 0.5f),
           Paint::Radial({0, 0}, 0.5f,
                         {{0, kWhite}, {0.1f, kWhite.WithAlpha(0.85f)}, {0.3f, kWhite.WithAlpha(0.28f)}, {1, kClear}}));
    // The fade is as long as the horizontal streak's arm, so that one tapers to nothing. The
    // vertical streak ends at 0.36, with about a quarter of its white left.
    const Paint fade = Paint::Radial({0, 0}, 0.49f, {{0, kWhite}, {1, kClear}});
    p.Fill(Shape::Segment({-0.49f, 0}, {0.49f, 0}, 0.022f), fade);
    p.Fill(Shape::Segment({0, -0.36f}, {0, 0.36f}, 0.018f), fade);
}

}  // namespace

void AddEffectArt(ArtBook& book) {
    book.Add("Spark", {{0.5f, 0.5f}, 96}, Spark);
    book.Add("Smoke", {{1, 1}, 64}, Smoke);
    book.Add("ShockRing", {{1, 1}, 128}, ShockRing);
    book.Add("Flare", {{1, 1}, 96}, Flare);
}

}  // namespace content::art
