// PointerRouter: takes each frame's touches to the UI. A finger that goes
// down on a button presses it (the topmost element under the finger that
// takes touches decides, across all canvases); lifting that finger over the
// same button clicks it. Touches reach the game's own reading (Input) as well,
// whatever the UI did with them.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Button;
class Graphic;

class PointerRouter {
public:
    // The frame's input phase, after the touches were updated.
    void Update(const std::vector<Touch>& touches);

    // The topmost element taking touches at a screen point, or nullptr.
    static Graphic* Hit(Vector2 screenPoint);
    // The enabled button that a touch at this point would reach, or nullptr.
    static Button* ButtonAt(Vector2 screenPoint);

private:
    void Press(const Touch& touch);
    void Release(const Touch& touch, bool click);
    void ShowPressed(const std::vector<Touch>& touches);

    std::map<int, Ref<Button>> held_;  // finger id -> the button it pressed
    std::vector<Ref<Button>> shownPressed_;
};

}  // namespace engine
