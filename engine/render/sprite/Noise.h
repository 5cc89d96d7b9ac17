// Noise: a smooth pseudo-random field over the plane for procedural art
// (clouds, rock, bands of gas). A seed always gives the same field. With a
// period the field repeats every that many units along the axis, so pictures
// cut from it side by side meet without a seam.
//
//   Noise clouds(7, {0, 12});                 // repeats every 12 units up the y axis
//   float v = clouds.Fractal(p * 0.5f, 5);    // about -1..1
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Noise {
public:
    // `period` in whole units per axis; 0 (or less) repeats never.
    explicit Noise(uint32_t seed, Vector2 period = {});

    // Gradient noise, about -1..1, with features about one unit across.
    float At(Vector2 p) const;
    // `octaves` layers of At, each twice as fine and `gain` times as strong as
    // the one before; about -1..1. The period holds for every layer.
    float Fractal(Vector2 p, int octaves, float gain = 0.5f) const;

private:
    float Layer(Vector2 p, int periodX, int periodY, uint32_t salt) const;

    uint32_t seed_;
    int periodX_, periodY_;
};

}  // namespace engine
