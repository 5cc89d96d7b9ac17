// Paint: what a procedural shape is filled with: a plain colour, or a linear
// or radial gradient (positions in sprite units, like the shapes).
#pragma once

#include "engine/core/Math.h"
#include "engine/render/ColorGradient.h"

namespace engine {

class Paint {
public:
    Paint(Color color);  // NOLINT: a colour reads as a paint

    // Along the line from `from` (gradient 0) to `to` (gradient 1).
    static Paint Linear(Vector2 from, Vector2 to, ColorGradient gradient);
    static Paint Linear(Vector2 from, Vector2 to, Color a, Color b) { return Linear(from, to, {a, b}); }
    // From the centre (0) out to `radius` (1).
    static Paint Radial(Vector2 center, float radius, ColorGradient gradient);
    static Paint Radial(Vector2 center, float radius, Color inner, Color outer) {
        return Radial(center, radius, {inner, outer});
    }

    Color At(Vector2 p) const;

private:
    enum class Kind { Solid, Linear, Radial };
    Paint() = default;

    Kind kind_ = Kind::Solid;
    Color color_;
    Vector2 a_, b_;
    float radius_ = 1;
    ColorGradient gradient_;
};

}  // namespace engine
