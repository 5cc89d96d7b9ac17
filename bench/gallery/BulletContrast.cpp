/*
 * Measures how far bullets stand out by comparing two shots of one scene, with and without them,
 * over the pixels each bullet's sprite covers. ShotFrame turns world points into pixels and back;
 * the sprite's own alpha then decides which pixels are solid and how deep they lie. Colours are
 * averaged by depth, and the worst figures over all bullets are returned. BrightestPlaces works on
 * a shot alone and gives world points, which can serve as positions for the marks.
 */
#include "gallery/BulletContrast.h"

#include <algorithm>
#include <cmath>

#include "content/art/Art.h"
#include "engine/render/ColorVision.h"

namespace gallery {

namespace vision = engine::vision;
using engine::Color;
using engine::Vector2;

// Pixel y runs down and world y runs up, hence the swapped signs. At 128 pixels per unit on a
// 720x1280 shot centred on the origin, (1, 2) lands on (488, 384). ToWorld must stay its exact
// inverse.
Vector2 ShotFrame::ToPixel(Vector2 world) const {
    return {(world.x - middle.x) * pixelsPerUnit + static_cast<float>(width) / 2,
            static_cast<float>(height) / 2 - (world.y - middle.y) * pixelsPerUnit};
}

Vector2 ShotFrame::ToWorld(Vector2 pixel) const {
    return {(pixel.x - static_cast<float>(width) / 2) / pixelsPerUnit + middle.x,
            (static_cast<float>(height) / 2 - pixel.y) / pixelsPerUnit + middle.y};
}

namespace {

// The sprite's opacity at a world point, the sprite's pivot at `at`.
float AlphaAt(const engine::Sprite& s, Vector2 at, Vector2 world) {
    // The sprite is taken as unturned and at its own size, so marks must stand for bullets drawn
    // that way.
    const auto& tex = *s.texture();
    const Vector2 local = (world - at) * s.pixelsPerUnit();
    // floor and not a bare cast, which would round -0.5 up to column 0 and widen the sprite by a
    // pixel.
    const int x = static_cast<int>(std::floor(local.x + s.pivot().x * static_cast<float>(tex.width())));
    // Texture rows run from the top, so the pivot's row is measured from there. With 20 rows, a
    // central pivot and a point 3.2 above it, 10 - 3.2 falls in row 6.
    const int y = static_cast<int>(std::floor(static_cast<float>(tex.height()) * (1 - s.pivot().y) - local.y));
    // Outside the texture counts as transparent, so a solid part that reaches the picture's border
    // still has an edge there.
    if (x < 0 || y < 0 || x >= tex.width() || y >= tex.height()) return 0;
    return static_cast<float>(tex.pixels()[(static_cast<std::size_t>(y) * tex.width() + x) * 4 + 3]) / 255.0f;
}

struct Sum {
    double r = 0, g = 0, b = 0;
    int n = 0;
    void Add(Color c) { r += c.r, g += c.g, b += c.b, ++n; }
    Color Mean() const { return n ? Color(r / n, g / n, b / n, 1) : Color::Black(); }
};

}  // namespace

// Both shots must cover the area of `frame`, since its size alone bounds the pixels read. With no
// marks, or none that can be measured, the starting figures come back unchanged.
ContrastReading MeasureBullets(const Picture& withBullets, const Picture& backdrop, const ShotFrame& frame,
                               const std::vector<BulletMark>& marks, BulletPart part) {
    ContrastReading worst;
    constexpr int kBandDepth = 2, kBands = 6;  // screen pixels a band is deep; bands looked at
    const vision::Deficiency kinds[] = {vision::Deficiency::None, vision::Deficiency::Protanopia,
                                        vision::Deficiency::Deuteranopia};
    for (const BulletMark& m : marks) {
        const engine::SpriteRef sprite = content::ArtSprite(m.art);
        const Vector2 half = sprite->worldSize() * frame.pixelsPerUnit * 0.5f;
        const Vector2 c = frame.ToPixel(m.at);
        auto solid = [&](float px, float py) { return AlphaAt(*sprite, m.at, frame.ToWorld({px, py})) >= 0.5f; };
        // How deep inside the solid part a pixel lies, in bands from its edge.
        auto band = [&](float px, float py) {
            // Looks left, right, up and down at 2, 4, 6, 8 and 10 pixels and returns the first
            // distance that leaves the solid part. A pixel 3 from the edge passes at 2 and fails
            // at 4, so it is in band 1; one that passes all five is in band 5.
            for (int b = 0; b < kBands - 1; ++b) {
                const float d = static_cast<float>(kBandDepth * (b + 1));
                if (!solid(px + d, py) || !solid(px - d, py) || !solid(px, py + d) || !solid(px, py - d)) return b;
            }
            return kBands - 1;
        };
        Sum bullet[kBands], under[kBands];
        for (int y = static_cast<int>(c.y - half.y); y <= static_cast<int>(c.y + half.y); ++y)
            for (int x = static_cast<int>(c.x - half.x); x <= static_cast<int>(c.x + half.x); ++x) {
                if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
                // Tests the pixel's centre, not its corner.
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                if (!solid(px, py)) continue;
                const int b = band(px, py);
                bullet[b].Add(withBullets.At(x, y));
                under[b].Add(backdrop.At(x, y));
            }
        // The edge band, or the band that stands out best.
        int chosen = -1;
        float best = 0;
        for (int b = 0; b < (part == BulletPart::Outline ? 1 : kBands); ++b) {
            // Fewer than 6 pixels are too few for a fair mean, so small bullets may lack the
            // deeper bands.
            if (bullet[b].n < 6) continue;
            const float ratio = vision::ContrastRatio(bullet[b].Mean(), under[b].Mean());
            if (ratio > best) best = ratio, chosen = b;
        }
        if (chosen < 0) continue;
        const Color a = bullet[chosen].Mean(), u = under[chosen].Mean();
        // Each figure keeps its own minimum, so contrast and the three distances may come from
        // different bullets. The distances use the band picked by contrast, not the best band for
        // colour.
        worst.contrast = std::min(worst.contrast, best);
        for (int k = 0; k < 3; ++k)
            worst.distance[k] = std::min(worst.distance[k], vision::ColourDistance(vision::Simulate(a, kinds[k]),
                                                                                   vision::Simulate(u, kinds[k])));
    }
    return worst;
}

std::vector<Vector2> BrightestPlaces(const Picture& shot, const ShotFrame& frame, int count, float apart) {
    struct Place {
        float light;
        Vector2 pixel;
    };
    constexpr int kStep = 6, kReach = 9;  // a bullet's size, in screen pixels
    std::vector<Place> places;
    // Wider than kReach, so the samples around a place never fall outside the shot.
    constexpr int kMargin = kReach + 16;
    for (int y = kMargin; y < shot.height() - kMargin; y += kStep)
        for (int x = kMargin; x < shot.width() - kMargin; x += kStep) {
            float light = 0;
            // Adds up 7 by 7 samples, so a single bright star counts for less than a bright patch
            // of a bullet's size.
            for (int dy = -kReach; dy <= kReach; dy += 3)
                for (int dx = -kReach; dx <= kReach; dx += 3)
                    light += vision::RelativeLuminance(shot.At(x + dx, y + dy));
            places.push_back({light, {static_cast<float>(x), static_cast<float>(y)}});
        }
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.light > b.light; });
    std::vector<Vector2> chosen;
    // Goes from brightest to darkest and skips places too near one already taken. May return fewer
    // than `count` when the shot has no room for more.
    for (const Place& p : places) {
        if (static_cast<int>(chosen.size()) == count) break;
        const bool crowded = std::any_of(chosen.begin(), chosen.end(),
                                         [&](Vector2 q) { return (frame.ToPixel(q) - p.pixel).Length() < apart; });
        if (!crowded) chosen.push_back(frame.ToWorld(p.pixel));
    }
    return chosen;
}

}  // namespace gallery
