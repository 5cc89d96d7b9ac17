/*
 * Passes static calls on to the running game's tracker, back key and focus through three pointers
 * it does not own, so whatever is bound must outlive its binding. With nothing bound, reads give
 * quiet answers (no touches, no back press, focus held), while injected touches, back presses and
 * focus changes are logged as errors and dropped.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/AppFocus.h"
#include "engine/input/BackKey.h"
#include "engine/input/TouchTracker.h"

namespace engine {

namespace {
TouchTracker* bound = nullptr;
BackKey* boundBack = nullptr;
AppFocus* boundFocus = nullptr;

TouchTracker* ForInjection() {
    if (!bound) log::Error("input: no game is running to take the touch");
    return bound;
}
}  // namespace

// Replaces all three together: binding a tracker alone also unbinds the earlier back key and
// focus, as both default to null.
void Input::Bind(TouchTracker* tracker, BackKey* back, AppFocus* focus) {
    bound = tracker;
    boundBack = back;
    boundFocus = focus;
}
TouchTracker* Input::tracker() { return bound; }

int Input::touchCount() { return bound ? static_cast<int>(bound->touches().size()) : 0; }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        log::Error("input: no touch at index {} ({} touches)", index, touchCount());
        return Touch{-1, {}, {}, TouchPhase::Ended};
    }
    return bound->touches()[static_cast<std::size_t>(index)];
}

void Input::Press(int fingerId, Vector2 position) {
    if (auto* t = ForInjection()) t->Press(fingerId, position);
}
void Input::MoveTo(int fingerId, Vector2 position) {
    if (auto* t = ForInjection()) t->MoveTo(fingerId, position);
}
void Input::Release(int fingerId) {
    if (auto* t = ForInjection()) t->Release(fingerId);
}
void Input::Cancel(int fingerId) {
    if (auto* t = ForInjection()) t->Cancel(fingerId);
}

bool Input::GetBackDown() { return boundBack && boundBack->down() && !boundBack->held(); }
// Does not ask whether the key is held, so the holding layer gets the press that GetBackDown
// hides. Taking it clears it: a second call in the same frame returns false.
bool Input::TakeBack() {
    if (!boundBack || !boundBack->down()) return false;
    boundBack->Take();
    return true;
}

void Input::HoldBack() {
    if (boundBack) boundBack->Hold();
}
void Input::LetBack() {
    if (boundBack) boundBack->Let();
}

void Input::PressBack() {
    if (boundBack)
        boundBack->Press();
    else
        log::Error("input: no game is running to take the back button");
}

bool Input::HasFocus() { return !boundFocus || boundFocus->focused(); }
bool Input::FocusChanged() { return boundFocus && boundFocus->changed(); }

void Input::SetFocus(bool focused) {
    if (!boundFocus) {
        log::Error("input: no game is running to take the focus change");
        return;
    }
    focused ? boundFocus->Gain() : boundFocus->Lose();
}

}  // namespace engine
