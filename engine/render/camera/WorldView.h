// WorldView: how world units map to screen pixels this frame, from the camera.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;

struct WorldView {
    Vector2 center;  // world point at the middle of the screen
    float pixelsPerUnit = 1;
    Vector2 screenSize;  // pixels

    static WorldView From(const Camera& camera);

    Vector2 ToScreen(Vector2 world) const { return (world - center) * pixelsPerUnit + screenSize * 0.5f; }
    // The world area on screen.
    Rect visible() const {
        const Vector2 half = screenSize * (0.5f / pixelsPerUnit);
        return Rect::MinMax(center - half, center + half);
    }
};

}  // namespace engine
