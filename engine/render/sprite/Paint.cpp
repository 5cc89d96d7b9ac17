/*
 * Maps a point to a colour. The static makers record a kind with the fields it needs, and At
 * switches on that kind, turning the point into a gradient position or handing it to the custom
 * function.
 */
#include "engine/render/sprite/Paint.h"

#include "engine/core/Log.h"

namespace engine {

Paint::Paint(Color color) : color_(color) {}

Paint Paint::Linear(Vector2 from, Vector2 to, ColorGradient gradient) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.a_ = from;
    p.b_ = to;
    p.gradient_ = std::move(gradient);
    return p;
}

Paint Paint::Radial(Vector2 centre, float radius, ColorGradient gradient) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.a_ = centre;
    // The floor keeps the division in At finite for a zero or negative radius.
    p.radius_ = radius > 1e-6f ? radius : 1e-6f;
    p.gradient_ = std::move(gradient);
    return p;
}

Paint Paint::Custom(ColorAt colorAt) {
    if (!colorAt) {
        log::Warn("paint: no colour function given; painting white");
        return Paint(Color::White());
    }
    Paint p;
    p.kind_ = Kind::Custom;
    p.custom_ = std::make_shared<const ColorAt>(std::move(colorAt));
    return p;
}

Color Paint::At(Vector2 p) const {
    switch (kind_) {
        case Kind::Solid:
            return color_;
        case Kind::Linear: {
            const Vector2 d = b_ - a_;
            const float len2 = d.SqrLength();
            // Projects the point on the line: from (0,0) to (0,2), the point (5,1) gives 2/4 =
            // 0.5. Coinciding ends give 0.
            return gradient_.Evaluate(len2 > 0 ? Vector2::Dot(p - a_, d) / len2 : 0.0f);
        }
        case Kind::Radial:
            return gradient_.Evaluate((p - a_).Length() / radius_);
        case Kind::Custom:
            return (*custom_)(p);
    }
    return color_;
}

}  // namespace engine
