/*
 * Invokes onBack in a frame where the input reports the back button pressed.
 */
#include "game/frontend/BackButton.h"

#include "engine/input/Input.h"

namespace game {

void BackButton::OnFrame() {
    if (engine::Input::GetBackDown()) onBack.Invoke();
}

}  // namespace game
