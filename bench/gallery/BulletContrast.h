// BulletContrast: how well the enemies' bullets stand out from a backdrop,
// measured on shots of the backdrop with and without them. Each bullet is
// judged by the band along the edge of its solid part (what outlines it)
// against what lies under that band.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "gallery/Picture.h"

namespace gallery {

// Where world units fall on a shot: its middle and its pixels per unit.
struct ShotFrame {
    engine::Vector2 middle;
    float pixelsPerUnit;
    int width, height;

    engine::Vector2 ToPixel(engine::Vector2 world) const;
    engine::Vector2 ToWorld(engine::Vector2 pixel) const;
};

struct BulletMark {
    std::string art;
    engine::Vector2 at;  // world units
};

// The worst bullet's figures: luminance contrast (1 to 21), and colour
// distance in L*a*b* as seen with normal vision, protanopia and deuteranopia.
struct ContrastReading {
    float contrast = 21;
    float distance[3] = {1000, 1000, 1000};
};

enum class BulletPart { Best, Outline };

ContrastReading MeasureBullets(const Picture& withBullets, const Picture& backdrop, const ShotFrame& frame,
                               const std::vector<BulletMark>& marks, BulletPart part);

// The `count` brightest places of the shot, at least `apart` pixels from one
// another: where a bullet is hardest to see.
std::vector<engine::Vector2> BrightestPlaces(const Picture& shot, const ShotFrame& frame, int count, float apart);

}  // namespace gallery
