// One finger on the screen, as the game reads it.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// Phone semantics: Began on the frame the finger went down, Moved or
// Stationary while it stays, Ended (lifted) or Canceled (taken away by the
// system) on the frame it left; the frame after, it is gone.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;       // stable while the finger is down; the mouse is finger 0
    Vector2 position;       // screen pixels, origin bottom-left, y up
    Vector2 deltaPosition;  // movement since the previous frame, pixels
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
