// WorldView: how world units map to screen pixels this frame, from the camera.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

class Camera;

struct WorldView {
    Vector2 centre;  // world point at the middle of the screen
    float pixelsPerUnit = 1;
    Vector2 screenSize;  // pixels

    static WorldView From(const Camera& camera);

    Vector2 ToScreen(Vector2 world) const { return (world - centre) * pixelsPerUnit + screenSize * 0.5f; }
    // The world area on screen.
    Rect visible() const {
        const Vector2 half = screenSize * (0.5f / pixelsPerUnit);
        return {centre - half, centre + half};
    }
};

}  // namespace engine
