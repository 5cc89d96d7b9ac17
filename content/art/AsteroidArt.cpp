// The rocks of the asteroid showers, the same in every world.
#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"
#include "engine/core/Random.h"
#include "engine/render/sprite/Noise.h"

namespace content::art {

namespace {

// The seed drives both the outline and craters and the grain of the surface, so a rock looks the
// same each time it is painted.
struct Rock {
    uint64_t seed;
    float radius;
    Color light, dark;
};

// Draws come from one generator in sequence: adding, removing or reordering one changes everything
// drawn after it.
void Asteroid(SpritePainter& p, const Rock& rock) {
    engine::Rng rng(rock.seed);
    const engine::Noise grain(static_cast<uint32_t>(rock.seed));
    std::vector<Vector2> corners;
    constexpr int kCorners = 15;
    for (int i = 0; i < kCorners; ++i) {
        // Corners are 24 degrees apart and stray at most 7.2 either way, so neighbours keep at
        // least 9.6 between them and the outline never crosses itself.
        const float a = 2 * engine::kPi * (static_cast<float>(i) + rng.Range(-0.3f, 0.3f)) / kCorners;
        const float r = rock.radius * rng.Range(0.8f, 1.0f);
        corners.push_back(Vector2{std::cos(a), std::sin(a)} * r);
    }
    const Shape body = Shape::Polygon(corners).Rounded(rock.radius * 0.06f);
    // Dividing by the radius gives small and large rocks the same number of grain features across.
    const float scale = 5 / rock.radius;
    const Paint surface = Paint::Custom([&grain, scale, rock](Vector2 q) {
        const float n = grain.Fractal(q * scale, 4);
        return Color::Lerp(rock.dark, rock.light, engine::mathf::Clamp01(0.55f + 0.6f * n));
    });
    p.Glow(body, rock.radius * 0.12f, Hex(0xffd0a0, 0.12f));
    PaintLit(p, body, surface, rock.radius * 0.7f);
    for (int i = 0; i < 5; ++i) {
        const float a = rng.Range(0.0f, 2 * engine::kPi);
        const float d = rng.Range(0.1f, 0.6f) * rock.radius;
        const float r = rng.Range(0.1f, 0.2f) * rock.radius;
        const Vector2 c = Vector2{std::cos(a), std::sin(a)} * d;
        // Cut to the body, so that no crater spills past the uneven outline.
        const Shape crater = Shape::Circle(c, r) & body;
        p.Fill(crater, Paint::Radial(c + Vector2{-0.2f * r, 0.2f * r}, r, Scaled(rock.dark, 0.55f).WithAlpha(0.8f),
                                     rock.dark.WithAlpha(0.2f)));
        // Only the part of the rim toward the lower right is kept, the inner wall that faces the
        // light from the upper left.
        p.Fill(Shape::Ring(c, r, r * 0.22f) & Shape::Circle(c + Vector2{0.6f * r, -0.6f * r}, r) & body,
               Scaled(rock.light, 1.1f).WithAlpha(0.55f));
    }
    p.Stroke(body, rock.radius * 0.035f, Hex(0x0c0a08, 0.7f));
}

}  // namespace

void AddAsteroidArt(ArtBook& book) {
    // The picture's half width, 0.31, leaves 0.06 around the rock's 0.25, room for its glow of
    // 0.03.
    book.Add("Asteroid1", {{0.62f, 0.62f}, 160}, [](SpritePainter& p) {
        Asteroid(p, {11, 0.25f, Hex(0xb8a898), Hex(0x4a3e36)});
    });
    book.Add("Asteroid2", {{0.86f, 0.86f}, 160}, [](SpritePainter& p) {
        Asteroid(p, {23, 0.35f, Hex(0xc09a7c), Hex(0x4a2e22)});
    });
    book.Add("Asteroid3", {{1.08f, 1.08f}, 150}, [](SpritePainter& p) {
        Asteroid(p, {37, 0.45f, Hex(0xa8acb4), Hex(0x393c44)});
    });
}

}  // namespace content::art
