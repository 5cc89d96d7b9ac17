// SdlTouchSource: reads the window's events into the touch tracker. The left
// mouse button is finger 0; real fingers get the smallest free id from 1 up.
// Losing the window's focus cancels every finger, as a phone does when the
// system takes the screen; losing it, or the window being minimised or hidden,
// or the app going to the background, takes the game's focus away until it
// comes back. Escape and the phone's back key press the back
// button; F11 switches the window between full screen and a window.
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class AppFocus;
class BackKey;
class SdlRenderBackend;
class TouchTracker;

class SdlTouchSource {
public:
    SdlTouchSource(TouchTracker& tracker, BackKey& back, AppFocus& focus, SdlRenderBackend& window)
        : tracker_(tracker), back_(back), focus_(focus), window_(window) {}

    // Handles every waiting event; false once the window has been closed.
    bool Poll();

private:
    void Handle(const SDL_Event& e);
    void HandleWindow(uint8_t event);
    Vector2 FromWindow(Vector2 windowPoint) const;
    Vector2 FromNormalized(float x, float y) const;
    int FingerFor(int64_t sdlFinger, bool allocate);
    void CancelAll();

    TouchTracker& tracker_;
    BackKey& back_;
    AppFocus& focus_;
    SdlRenderBackend& window_;
    std::map<int64_t, int> fingers_;  // SDL finger -> our id
    bool mouseDown_ = false;
    bool quit_ = false;
};

}  // namespace engine
