// Input: the game's touch reading, as on a phone.
//
// Positions are screen pixels of the game view with the origin at the
// bottom-left corner and y up (the window's letterbox bars are outside it, so
// a finger there reads below 0 or beyond Screen::width()/height()). The mouse
// acts as finger 0. Touches are listed in the order their fingers went down.
//
// The back button (Escape on the desktop) reads as down for the one frame after
// it was pressed; PressBack injects a press the same way.
//
// HasFocus tells whether the player is with the game (the window focused and
// shown, the app in the foreground); FocusChanged holds for the one frame in
// which that changed. SetFocus injects a change the same way.
//
// Press / MoveTo / Release / Cancel inject fingers for headless runs (tests,
// the autopilot); like real fingers they take effect at the next frame's input
// phase, so a press injected now reads as Began during the next Step.
#pragma once

#include "engine/input/Touch.h"

namespace engine {

class AppFocus;
class BackKey;
class TouchTracker;

class Input {
public:
    static int touchCount();
    // The touch at `index` (0 .. touchCount() - 1); out of range: logged, and a
    // touch that has already ended is returned.
    static Touch GetTouch(int index);

    static void Press(int fingerId, Vector2 position);
    static void MoveTo(int fingerId, Vector2 position);
    static void Release(int fingerId);
    static void Cancel(int fingerId);

    // Down, unless a layer over the screen holds the back button.
    static bool GetBackDown();
    // For the layer that holds it: whether it is down; a press read so is
    // spent, and reads as up for the rest of the frame.
    static bool TakeBack();
    static void PressBack();
    // A layer over the whole screen takes the back button while it shows; each
    // hold is let go once.
    static void HoldBack();
    static void LetBack();

    static bool HasFocus();
    static bool FocusChanged();
    static void SetFocus(bool focused);

    // The running game's tracker (the Runtime binds its own).
    static void Bind(TouchTracker* tracker, BackKey* back = nullptr, AppFocus* focus = nullptr);
    static TouchTracker* tracker();
};

}  // namespace engine
