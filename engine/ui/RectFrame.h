// RectFrame: where a UI element's own rectangle lies on its canvas: the
// canvas point of its pivot, its accumulated scale, and its rectangle in its
// own units around the pivot. Children are laid out in the parent's own units.
#pragma once

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

struct RectFrame {
    Vector2 origin;       // canvas units
    Vector2 scale{1, 1};  // own units to canvas units
    Rect local;           // own units, pivot at (0, 0)

    Vector2 ToCanvas(Vector2 p) const { return {origin.x + p.x * scale.x, origin.y + p.y * scale.y}; }
    // The element's box on the canvas.
    Rect canvasRect() const {
        const Vector2 a = ToCanvas(local.min), b = ToCanvas(local.max);
        return {{std::fmin(a.x, b.x), std::fmin(a.y, b.y)}, {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}};
    }
    // The element's box in screen pixels, at `scale` pixels per canvas unit.
    Rect screenRect(float scale) const {
        const Rect r = canvasRect();
        return {r.min * scale, r.max * scale};
    }
};

}  // namespace engine
