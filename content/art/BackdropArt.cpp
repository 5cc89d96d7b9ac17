// The scrolling backdrop of each world, and the nebulas of level select.
//
// The two tiles of a pair are cut from one field that repeats every two tile
// heights: B covers its first half and A, placed above B, the second. So A's
// bottom meets B's top, and B's bottom meets the top of the A below it.
// The first world's nebula is painted in neutral tones for each level to tint
// it; the others carry their own colours and want a light tint (WorldLook).
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"
#include "content/art/WorldLook.h"
#include "engine/core/Random.h"
#include "engine/render/sprite/Noise.h"

namespace content::art {

namespace {

namespace mathf = engine::mathf;

constexpr float kTileWidth = 5.625f, kTileHeight = 10;
constexpr float kLoop = 2 * kTileHeight;

// Where a tile's middle lies in the field: B at the bottom half, A above it.
constexpr float kLowerMiddle = kTileHeight / 2, kUpperMiddle = kTileHeight * 1.5f;

// Noise that repeats with the pair: `frequency` features per unit, chosen so
// that the loop holds a whole number of them.
engine::Noise Looping(uint32_t seed, float frequency) { return engine::Noise(seed, {0, kLoop * frequency}); }

// A world's clouds: the colour of empty space, the clouds' two hues (blended
// by a slow field) and their hot threads, and how much of each there is.
struct NebulaStyle {
    uint32_t seed;
    Color deep;
    Color cloudA, cloudB;
    Color hotA, hotB;
    float cover = -0.55f;   // lower: clouds fill more of the sky
    float glow = 0.7f;      // the clouds' brightness
    float threads = 0.22f;  // fine bright filaments
    float dust = 0.7f;      // dark lanes across the clouds
    float scale = 0.25f;    // cloud features per unit; the loop must hold a whole number
    float arcs = 0;         // the bright forking threads of an ion storm
};

class Nebula {
public:
    explicit Nebula(const NebulaStyle& s)
        : s_(s),
          clouds_(Looping(s.seed, s.scale)),
          detail_(Looping(s.seed + 1, 1.1f)),
          wisps_(Looping(s.seed + 101, 0.6f)),
          dust_(Looping(s.seed + 202, 0.5f)),
          hue_(Looping(s.seed + 303, 0.15f)) {}

    Color At(Vector2 f) const {
        const float body = clouds_.Fractal(f * s_.scale, 5);
        const float density = std::pow(SmoothStep(s_.cover, 0.7f, body), 1.5f);
        const float texture = 0.65f + 0.35f * detail_.Fractal(f * 1.1f, 3);
        const float ridge = 1 - std::fabs(wisps_.Fractal(f * 0.6f, 4));
        const float filaments = std::pow(ridge, 10.0f) * SmoothStep(-0.3f, 0.4f, body);
        const float clear = 1 - s_.dust * SmoothStep(0.0f, 0.5f, dust_.Fractal(f * 0.5f, 3));
        const float hue = 0.5f + 0.5f * hue_.At(f * 0.15f);
        const Color cloud = Color::Lerp(s_.cloudA, s_.cloudB, hue), hot = Color::Lerp(s_.hotA, s_.hotB, hue);
        const float glow = density * texture * s_.glow * clear;
        const float heat = filaments * s_.threads * clear;
        return {s_.deep.r + cloud.r * glow + hot.r * heat, s_.deep.g + cloud.g * glow + hot.g * heat,
                s_.deep.b + cloud.b * glow + hot.b * heat, 1};
    }

private:
    NebulaStyle s_;
    engine::Noise clouds_, detail_, wisps_, dust_, hue_;
};

struct Star {
    Vector2 at;  // in the field
    float radius, brightness;
    Color tint;
};

// Most stars are small: a size from 0 to 1, weighted toward 0.
float StarSize(engine::Rng& rng) { return std::pow(rng.Value(), 3.0f); }

// The same stars for both tiles of a pair, so that one crossing the cut shows half in each.
std::vector<Star> Stars(uint64_t seed, int count, float smallest, float largest, const std::vector<Color>& tints) {
    engine::Rng rng(seed);
    std::vector<Star> stars;
    stars.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        stars.push_back({{rng.Range(-kTileWidth / 2, kTileWidth / 2), rng.Range(0.0f, kLoop)},
                         smallest + (largest - smallest) * StarSize(rng),
                         rng.Range(0.45f, 1.0f),
                         tints[static_cast<std::size_t>(rng.Range(0, static_cast<int>(tints.size())))]});
    return stars;
}

// Stars gathered in `clusters` knots, each `spread` across, across the loop.
std::vector<Star> Clusters(uint64_t seed, int clusters, int each, float spread, const std::vector<Color>& tints) {
    engine::Rng rng(seed);
    std::vector<Star> stars;
    for (int c = 0; c < clusters; ++c) {
        // Clear of the cuts between tiles, where no tile shows them whole.
        const float y = rng.Range(spread + 0.3f, kTileHeight - spread - 0.3f) + (c % 2 == 0 ? 0.0f : kTileHeight);
        const Vector2 middle{rng.Range(-kTileWidth / 3, kTileWidth / 3), y};
        for (int i = 0; i < each; ++i) {
            // Dense in the middle, thinning out: the sum of two draws leans to the centre.
            const float d = spread * std::fabs(rng.Value() + rng.Value() - 1), a = rng.Range(0.0f, 2 * engine::kPi);
            const float x = mathf::Clamp(middle.x + d * std::cos(a), -kTileWidth / 2, kTileWidth / 2);
            stars.push_back({{x, std::fmod(middle.y + d * std::sin(a) + kLoop, kLoop)},
                             0.01f + 0.03f * StarSize(rng),
                             rng.Range(0.5f, 1.0f),
                             tints[static_cast<std::size_t>(rng.Range(0, static_cast<int>(tints.size())))]});
        }
    }
    return stars;
}

void PaintStar(SpritePainter& p, const Star& s, Vector2 at, Color tint) {
    const Color c = (s.tint * tint).WithAlpha(s.brightness);
    if (s.radius > 0.03f) {
        p.Glow(Shape::Circle(at, s.radius * 0.4f), s.radius * 2.2f, c.WithAlpha(0.25f * s.brightness));
        p.Fill(Shape::Star(at, 4, s.radius * 2.6f, s.radius * 0.22f),
               Paint::Radial(at, s.radius * 2.6f, c, c.WithAlpha(0)));
    }
    p.Fill(Shape::Circle(at, s.radius * 0.5f), c);
}

// Calls `paint` at every place in the tile whose middle is at `middle` where
// something at `at` in the field shows, `reach` around it: its own place and
// the copies one loop above and below that reach over the tile's edges.
template <class PaintAt>
void InTile(Vector2 at, float reach, float middle, PaintAt paint) {
    for (float shift : {-kLoop, 0.0f, kLoop}) {
        const Vector2 there{at.x, at.y + shift - middle};
        if (std::fabs(there.y) < kTileHeight / 2 + reach) paint(there);
    }
}

void PaintStars(SpritePainter& p, const std::vector<Star>& stars, float middle, Color tint) {
    for (const Star& s : stars) InTile(s.at, s.radius * 3, middle, [&](Vector2 at) { PaintStar(p, s, at, tint); });
}

// Crystals adrift in the violet world: long, faceted, half clear.
struct Shard {
    Vector2 at;
    float length, width, angle;
};

std::vector<Shard> Shards(uint64_t seed, int count) {
    engine::Rng rng(seed);
    std::vector<Shard> shards;
    for (int i = 0; i < count; ++i) {
        const float length = rng.Range(0.12f, 0.42f) * (rng.Value() < 0.2f ? 1.6f : 1.0f);
        shards.push_back({{rng.Range(-kTileWidth / 2, kTileWidth / 2), rng.Range(0.0f, kLoop)},
                          length,
                          length * rng.Range(0.22f, 0.34f),
                          rng.Range(0.0f, 180.0f)});
    }
    return shards;
}

void PaintShard(SpritePainter& p, const Shard& s, Vector2 at, Color tint) {
    const float l = s.length / 2, w = s.width / 2;
    auto place = [&](std::vector<Vector2> corners) {
        return Shape::Polygon(std::move(corners)).Rotated(s.angle).Moved(at);
    };
    const Shape whole =
        place({{0, l}, {w, l * 0.45f}, {w * 0.8f, -l * 0.6f}, {0, -l}, {-w * 0.8f, -l * 0.6f}, {-w, l * 0.45f}});
    const Shape lit = place({{0, l}, {0, -l}, {-w * 0.8f, -l * 0.6f}, {-w, l * 0.45f}});
    p.Glow(whole, s.width * 0.9f, (Hex(0xb890ff) * tint).WithAlpha(0.16f));
    p.Fill(whole, (Hex(0x5a3a9a) * tint).WithAlpha(0.55f));
    p.Fill(lit, (Hex(0xc8b0ff) * tint).WithAlpha(0.45f));
    p.Stroke(whole, 0.008f, (Hex(0xf0e4ff) * tint).WithAlpha(0.55f));
}

// Lightning of the emerald storm: a jagged stroke that forks once or twice.
struct Bolt {
    std::vector<std::vector<Vector2>> strokes;  // in the field; the first is the trunk
    Vector2 at;
    float reach;
};

std::vector<Vector2> Jagged(engine::Rng& rng, Vector2 from, float heading, int steps, float step) {
    std::vector<Vector2> points{from};
    for (int i = 0; i < steps; ++i) {
        heading += rng.Range(-0.7f, 0.7f);
        from = from + Vector2{std::cos(heading), std::sin(heading)} * (step * rng.Range(0.6f, 1.2f));
        points.push_back(from);
    }
    return points;
}

std::vector<Bolt> Bolts(uint64_t seed, int count) {
    engine::Rng rng(seed);
    std::vector<Bolt> bolts;
    for (int i = 0; i < count; ++i) {
        const Vector2 start{rng.Range(-kTileWidth / 2, kTileWidth / 2), rng.Range(0.0f, kLoop)};
        const float heading = rng.Range(0.0f, 2 * engine::kPi);
        Bolt b{{Jagged(rng, start, heading, rng.Range(7, 12), 0.16f)}, start, 0};
        for (int f = 0; f < rng.Range(1, 3); ++f) {
            const std::vector<Vector2>& trunk = b.strokes.front();
            const Vector2 from = trunk[static_cast<std::size_t>(rng.Range(2, static_cast<int>(trunk.size()) - 1))];
            b.strokes.push_back(Jagged(rng, from, heading + rng.Range(-1.2f, 1.2f), rng.Range(3, 6), 0.12f));
        }
        for (const auto& stroke : b.strokes)
            for (Vector2 q : stroke) b.reach = std::max(b.reach, (q - start).Length());
        bolts.push_back(std::move(b));
    }
    return bolts;
}

void PaintBolt(SpritePainter& p, const Bolt& b, Vector2 shift, Color tint) {
    for (std::size_t i = 0; i < b.strokes.size(); ++i) {
        std::vector<Vector2> points;
        for (Vector2 q : b.strokes[i]) points.push_back(q + shift);
        const float width = i == 0 ? 0.014f : 0.009f;
        const Shape stroke = Shape::Path(std::move(points), width);
        p.Glow(stroke, 0.07f, (Hex(0x40ffc0) * tint).WithAlpha(0.22f));
        p.Fill(stroke, (Hex(0xd8fff4) * tint).WithAlpha(0.75f));
    }
}

// What each world's backdrop is made of, beyond its clouds: its dim stars,
// and the violet world's crystals and the golden world's star clusters.
struct Backdrop {
    NebulaStyle clouds;
    uint64_t starSeed;
    std::vector<Color> starTints;
    int stars = 260;
    float largestStar = 0.03f;
    int shards = 0;
    int clusters = 0;
    int bolts = 0;
};

void PaintBackdrop(SpritePainter& p, const Backdrop& b, float middle, Color tint) {
    const Nebula nebula(b.clouds);
    // The clouds change slowly: worked out every fourth pixel, they look the same.
    p.Flood(p.Sampled(Paint::Custom([&](Vector2 q) { return nebula.At({q.x, q.y + middle}) * tint; }), 4));
    const uint64_t seed = b.clouds.seed;
    PaintStars(p, Stars(b.starSeed, b.stars, 0.012f, b.largestStar, b.starTints), middle, tint);
    if (b.clusters > 0) PaintStars(p, Clusters(seed + 606, b.clusters, 120, 1.3f, b.starTints), middle, tint);
    for (const Shard& s : Shards(seed + 707, b.shards))
        InTile(s.at, s.length, middle, [&](Vector2 at) { PaintShard(p, s, at, tint); });
    for (const Bolt& bolt : Bolts(seed + 808, b.bolts))
        InTile(bolt.at, bolt.reach + 0.1f, middle, [&](Vector2 at) { PaintBolt(p, bolt, at - bolt.at, tint); });
}

const Backdrop& WorldBackdrop(int world) {
    static const Backdrop worlds[] = {
        // 1: the blue nebula, painted neutral for its levels to tint.
        {.clouds = {.seed = 101,
                    .deep = Hex(0x090a12),
                    .cloudA = Hex(0xd2c4ec),
                    .cloudB = Hex(0xa4d4e0),
                    .hotA = Hex(0xd2c4ec),
                    .hotB = Hex(0xa4d4e0)},
         .starSeed = 505,
         .starTints = {Hex(0xffffff), Hex(0xcfe0ff), Hex(0xfff0d8), Hex(0xe0d8ff)}},
        // 2: crimson clouds torn by dark dust, hot orange at their edges.
        {.clouds = {.seed = 2101,
                    .deep = Hex(0x0d0507),
                    .cloudA = Hex(0xc8243e),
                    .cloudB = Hex(0xd84a20),
                    .hotA = Hex(0xff8a40),
                    .hotB = Hex(0xffc070),
                    .cover = -0.45f,
                    .glow = 0.62f,
                    .threads = 0.34f,
                    .dust = 0.88f,
                    .scale = 0.3f},
         .starSeed = 2505,
         .starTints = {Hex(0xffffff), Hex(0xffe0c8), Hex(0xffc8a8)}},
        // 3: an emerald ion storm, forked with lightning.
        {.clouds = {.seed = 3101,
                    .deep = Hex(0x03090b),
                    .cloudA = Hex(0x1aa078),
                    .cloudB = Hex(0x1a78a0),
                    .hotA = Hex(0x70ffc0),
                    .hotB = Hex(0xb0fff4),
                    .cover = -0.5f,
                    .glow = 0.62f,
                    .threads = 0.2f,
                    .dust = 0.5f,
                    .scale = 0.35f},
         .starSeed = 3505,
         .starTints = {Hex(0xffffff), Hex(0xd0fff0), Hex(0xc8f0ff)},
         .bolts = 8},
        // 4: the violet crystal reach, shards adrift in its clouds.
        {.clouds = {.seed = 4101,
                    .deep = Hex(0x08040f),
                    .cloudA = Hex(0x6a34c0),
                    .cloudB = Hex(0xb03aa6),
                    .hotA = Hex(0xc8a0ff),
                    .hotB = Hex(0xffb0ec),
                    .glow = 0.62f,
                    .threads = 0.3f,
                    .dust = 0.6f,
                    .scale = 0.2f},
         .starSeed = 4505,
         .starTints = {Hex(0xffffff), Hex(0xe8d8ff), Hex(0xffd8f4)},
         .shards = 26},
        // 5: the golden deep core, dense with stars.
        {.clouds = {.seed = 5101,
                    .deep = Hex(0x0c0803),
                    .cloudA = Hex(0xd8982a),
                    .cloudB = Hex(0xd06020),
                    .hotA = Hex(0xffd890),
                    .hotB = Hex(0xfff0c0),
                    .cover = -0.4f,
                    .glow = 0.52f,
                    .threads = 0.26f,
                    .dust = 0.65f,
                    .scale = 0.25f},
         .starSeed = 5505,
         .starTints = {Hex(0xffffff), Hex(0xfff0c8), Hex(0xffe0a0), Hex(0xd8e4ff)},
         .stars = 380,
         .largestStar = 0.04f,
         .clusters = 3},
    };
    return worlds[mathf::Clamp(world, 1, 5) - 1];
}

void StarTile(SpritePainter& p, float middle) {
    static const std::vector<Star> bright =
        Stars(606, 150, 0.01f, 0.06f, {Hex(0xffffff), Hex(0xcfe0ff), Hex(0xfff0d8), Hex(0xe0d8ff)});
    PaintStars(p, bright, middle, Color::White());
}

}  // namespace

void AddBackdropArt(ArtBook& book) {
    const engine::SpriteFormat tile{{kTileWidth, kTileHeight}, 48};
    for (const WorldLook& w : WorldLooks()) {
        const Backdrop& b = WorldBackdrop(w.number);
        book.Add(w.nebula[0], tile, [&b](SpritePainter& p) { PaintBackdrop(p, b, kUpperMiddle, Color::White()); });
        book.Add(w.nebula[1], tile, [&b](SpritePainter& p) { PaintBackdrop(p, b, kLowerMiddle, Color::White()); });
        // Level select shows the world as its levels do, tint and all.
        book.Add(w.selectBackground, tile,
                 [&b, tint = w.tint](SpritePainter& p) { PaintBackdrop(p, b, kUpperMiddle, tint); });
    }
    const engine::SpriteFormat stars{{kTileWidth, kTileHeight}, 72};
    book.Add("StarsFarA", stars, [](SpritePainter& p) { StarTile(p, kUpperMiddle); });
    book.Add("StarsFarB", stars, [](SpritePainter& p) { StarTile(p, kLowerMiddle); });
}

}  // namespace content::art
