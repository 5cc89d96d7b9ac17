// The scrolling backdrop of each world, and the nebulas of level select.
//
// The two tiles of a pair are cut from one field that repeats every two tile
// heights: B covers its first half and A, placed above B, the second. So A's
// bottom meets B's top, and B's bottom meets the top of the A below it. The
// nebula is painted in neutral tones: each level tints it.
#include <cmath>
#include <vector>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"
#include "engine/core/Random.h"
#include "engine/render/sprite/Noise.h"

namespace content::art {

namespace {

using engine::mathf::Clamp01;

constexpr float kTileWidth = 5.625f, kTileHeight = 10;
constexpr float kLoop = 2 * kTileHeight;

// Where a tile's middle lies in the field: B at the bottom half, A above it.
constexpr float kLowerMiddle = kTileHeight / 2, kUpperMiddle = kTileHeight * 1.5f;

// Noise that repeats with the pair: `frequency` features per unit, chosen so
// that the loop holds a whole number of them.
engine::Noise Looping(uint32_t seed, float frequency) { return engine::Noise(seed, {0, kLoop * frequency}); }

class Nebula {
public:
    Color At(Vector2 f) const {
        const float body = clouds_.Fractal(f * 0.25f, 5);
        const float density = std::pow(SmoothStep(-0.55f, 0.7f, body), 1.5f);
        const float texture = 0.65f + 0.35f * detail_.Fractal(f * 1.1f, 3);
        const float ridge = 1 - std::fabs(wisps_.Fractal(f * 0.6f, 4));
        const float filaments = std::pow(ridge, 10.0f) * SmoothStep(-0.3f, 0.4f, body);
        const float dust = SmoothStep(0.0f, 0.5f, dust_.Fractal(f * 0.5f, 3));
        const float hue = 0.5f + 0.5f * hue_.At(f * 0.15f);
        const Color tint = Color::Lerp(Hex(0xd2c4ec), Hex(0xa4d4e0), hue);
        const float glow = (density * texture * 0.7f + filaments * 0.22f) * (1 - 0.7f * dust);
        const Color deep = Hex(0x090a12);
        return {deep.r + tint.r * glow, deep.g + tint.g * glow, deep.b + tint.b * glow, 1};
    }

private:
    engine::Noise clouds_ = Looping(101, 0.25f), detail_ = Looping(102, 1.1f), wisps_ = Looping(202, 0.6f),
                  dust_ = Looping(303, 0.5f), hue_ = Looping(404, 0.15f);
};

struct Star {
    Vector2 at;  // in the field
    float radius, brightness;
    Color tint;
};

// The same stars for both tiles of a pair, so that one crossing the cut shows half in each.
std::vector<Star> Stars(uint64_t seed, int count, float smallest, float largest) {
    engine::Rng rng(seed);
    const Color tints[] = {Hex(0xffffff), Hex(0xcfe0ff), Hex(0xfff0d8), Hex(0xe0d8ff)};
    std::vector<Star> stars;
    for (int i = 0; i < count; ++i) {
        const float size = std::pow(rng.Value(), 3.0f);  // most stars are small
        stars.push_back({{rng.Range(-kTileWidth / 2, kTileWidth / 2), rng.Range(0.0f, kLoop)},
                         smallest + (largest - smallest) * size,
                         rng.Range(0.45f, 1.0f),
                         tints[rng.Range(0, 4)]});
    }
    return stars;
}

void PaintStar(SpritePainter& p, const Star& s, Vector2 at) {
    const Color c = s.tint.WithAlpha(s.brightness);
    if (s.radius > 0.03f) {
        p.Glow(Shape::Circle(at, s.radius * 0.4f), s.radius * 2.2f, c.WithAlpha(0.25f * s.brightness));
        p.Fill(Shape::Star(at, 4, s.radius * 2.6f, s.radius * 0.22f),
               Paint::Radial(at, s.radius * 2.6f, c, c.WithAlpha(0)));
    }
    p.Fill(Shape::Circle(at, s.radius * 0.5f), c);
}

// Every star of the pair that shows in the tile whose middle is at `middle`,
// including the copies one loop above and below that reach over its edges.
void PaintStars(SpritePainter& p, const std::vector<Star>& stars, float middle) {
    for (const Star& s : stars)
        for (float shift : {-kLoop, 0.0f, kLoop}) {
            const Vector2 at{s.at.x, s.at.y + shift - middle};
            if (std::fabs(at.y) < kTileHeight / 2 + s.radius * 3) PaintStar(p, s, at);
        }
}

void NebulaTile(SpritePainter& p, float middle) {
    static const Nebula nebula;
    // The clouds change slowly: worked out every fourth pixel, they look the same.
    p.Flood(p.Sampled(Paint::Custom([middle](Vector2 q) { return nebula.At({q.x, q.y + middle}); }), 4));
    static const std::vector<Star> dim = Stars(505, 260, 0.012f, 0.03f);
    PaintStars(p, dim, middle);
}

void StarTile(SpritePainter& p, float middle) {
    static const std::vector<Star> bright = Stars(606, 150, 0.01f, 0.06f);
    PaintStars(p, bright, middle);
}

}  // namespace

void AddBackdropArt(ArtBook& book) {
    const engine::SpriteFormat nebula{{kTileWidth, kTileHeight}, 48};
    book.Add("NebulaBlueA", nebula, [](SpritePainter& p) { NebulaTile(p, kUpperMiddle); });
    book.Add("NebulaBlueB", nebula, [](SpritePainter& p) { NebulaTile(p, kLowerMiddle); });
    const engine::SpriteFormat stars{{kTileWidth, kTileHeight}, 72};
    book.Add("StarsFarA", stars, [](SpritePainter& p) { StarTile(p, kUpperMiddle); });
    book.Add("StarsFarB", stars, [](SpritePainter& p) { StarTile(p, kLowerMiddle); });
}

}  // namespace content::art
