/*
 * Scales a frame's canvas rectangle, position and size alike, to screen pixels.
 */
#include "engine/ui/Graphic.h"

namespace engine {

Rect Graphic::ToScreen(const RectFrame& frame, float scale) {
    const Rect r = frame.canvasRect();
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

}  // namespace engine
