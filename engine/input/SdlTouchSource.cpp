/*
 * Drains SDL's event queue at each Poll and turns the events into calls on the tracker, back key,
 * focus and window. Mouse points are mapped from window units to pixels and then to the game view;
 * finger points arrive as fractions of the window and are first multiplied by its size. The finger
 * ids and the mouse's held state kept here must agree with what the tracker was told, so CancelAll
 * clears them as it cancels. Once set, the quit flag stays set.
 */
#include "engine/input/SdlTouchSource.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/AppFocus.h"
#include "engine/input/BackKey.h"
#include "engine/input/TouchTracker.h"
#include "engine/render/backend/SdlRenderBackend.h"

namespace engine {

namespace {
// Cannot clash with a real finger, whose ids FingerFor counts from 1.
constexpr int kMouseFinger = 0;
}

bool SdlTouchSource::Poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    return !quit_;
}

Vector2 SdlTouchSource::FromWindow(Vector2 windowPoint) const {
    return Letterbox::WindowToView(window_.view(), window_.WindowPointToPixels(windowPoint));
}

Vector2 SdlTouchSource::FromNormalized(float x, float y) const {
    const Vector2 size = window_.windowSize();
    return FromWindow({x * size.x, y * size.y});
}

// With ids 1 and 3 taken, a new finger gets 2. Without `allocate` an unknown finger gives -1, so a
// motion or lift that comes after CancelAll is ignored instead of starting a touch.
int SdlTouchSource::FingerFor(int64_t sdlFinger, bool allocate) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

void SdlTouchSource::CancelAll() {
    for (const auto& [sdl, ours] : fingers_) tracker_.Cancel(ours);
    fingers_.clear();
    if (mouseDown_) tracker_.Cancel(kMouseFinger);
    mouseDown_ = false;
}

void SdlTouchSource::HandleWindow(uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // FromWindow maps through this view, so it is renewed before the events behind this
            // one are converted.
            window_.RefreshView();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Several of these events may come for one loss; the repeats change nothing, as no
            // finger is left to cancel and Lose only sets a flag.
            CancelAll();
            focus_.Lose();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            focus_.Gain();
            break;
        default:
            break;
    }
}

void SdlTouchSource::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(e.window.event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            CancelAll();
            focus_.Lose();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            focus_.Gain();
            break;
        case SDL_KEYDOWN:
            // A key kept down sends repeats, which would press back again and again or keep
            // flipping full screen.
            if (e.key.repeat) break;
            if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
                back_.Press();
            if (e.key.keysym.scancode == SDL_SCANCODE_F11) window_.ToggleFullscreen();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a finger as a mouse; without the first test one touch would
            // count twice, as itself and as finger 0.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
            mouseDown_ = true;
            tracker_.Press(kMouseFinger, FromWindow({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            tracker_.MoveTo(kMouseFinger, FromWindow({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            tracker_.Release(kMouseFinger,
                             FromWindow({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
            break;
        case SDL_FINGERDOWN:
            tracker_.Press(FingerFor(e.tfinger.fingerId, true), FromNormalized(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (int id = FingerFor(e.tfinger.fingerId, false); id >= 0)
                tracker_.MoveTo(id, FromNormalized(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (int id = FingerFor(e.tfinger.fingerId, false); id >= 0) {
                tracker_.Release(id, FromNormalized(e.tfinger.x, e.tfinger.y));
                // The id is free at once, even for a finger going down in the same frame: the
                // tracker keeps that press waiting until the lifted touch has left its list.
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
