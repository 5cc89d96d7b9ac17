// Paint: what a procedural shape is filled with: a plain colour, a linear or
// radial gradient, or a colour worked out per point (positions in sprite
// units, like the shapes).
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/sprite/ColorGradient.h"

namespace engine {

class Paint {
public:
    Paint(Color color);  // NOLINT: a colour reads as a paint

    // Along the line from `from` (gradient 0) to `to` (gradient 1).
    static Paint Linear(Vector2 from, Vector2 to, ColorGradient gradient);
    static Paint Linear(Vector2 from, Vector2 to, Color a, Color b) { return Linear(from, to, {a, b}); }
    // From the centre (0) out to `radius` (1).
    static Paint Radial(Vector2 centre, float radius, ColorGradient gradient);
    static Paint Radial(Vector2 centre, float radius, Color inner, Color outer) {
        return Radial(centre, radius, {inner, outer});
    }

    // Any colour per point: noise, patterns, lighting.
    using ColorAt = std::function<Color(Vector2)>;
    static Paint Custom(ColorAt colorAt);

    Color At(Vector2 p) const;

private:
    enum class Kind { Solid, Linear, Radial, Custom };
    Paint() = default;

    Kind kind_ = Kind::Solid;
    Color color_;
    Vector2 a_, b_;
    float radius_ = 1;
    ColorGradient gradient_;
    std::shared_ptr<const ColorAt> custom_;
};

}  // namespace engine
