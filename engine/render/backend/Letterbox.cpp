/*
 * Tries the window's full width first and falls back to its full height.
 */
#include "engine/render/backend/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect Letterbox::Fit(int windowWidth, int windowHeight, float aspect) {
    windowWidth = std::max(windowWidth, 1);
    windowHeight = std::max(windowHeight, 1);
    int w = windowWidth;
    // For an aspect of 0.5625, a 1920 x 1080 window first gives a height of 3413; too tall, so the
    // view becomes 608 x 1080 at x = 656.
    int h = static_cast<int>(std::lround(w / aspect));
    if (h > windowHeight) {
        h = windowHeight;
        w = std::max(1, static_cast<int>(std::lround(h * aspect)));
    }
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, std::max(w, 1), std::max(h, 1)};
}

Vector2 Letterbox::WindowToView(const PixelRect& view, Vector2 p) {
    return {p.x - static_cast<float>(view.x), static_cast<float>(view.y + view.h) - p.y};
}

}  // namespace engine
