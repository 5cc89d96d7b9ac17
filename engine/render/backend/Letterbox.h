// Letterbox: where a fixed-aspect game view sits inside a window of any size,
// centred, with bars on the sides or above and below.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;  // window pixels, origin top-left
    constexpr bool operator==(const PixelRect&) const = default;
};

class Letterbox {
public:
    // aspect = width / height of the game view.
    static PixelRect Fit(int windowWidth, int windowHeight, float aspect);

    // A window point (top-left origin, y down) in game-view pixels (bottom-left
    // origin, y up). Points over the bars fall outside the view.
    static Vector2 WindowToView(const PixelRect& view, Vector2 windowPoint);
};

}  // namespace engine
