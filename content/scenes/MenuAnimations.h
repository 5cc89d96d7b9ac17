// The animation state machines of level select and the hangar.
#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content::animations {

// The halo of the current level, pulsing for ever.
std::shared_ptr<engine::AnimatorController> LevelHalo();
// A ship of the hangar: its child "Craft" bobs at rest, swells on the trigger
// "PowerUp", and on "Despegar" crouches and flies off the top of the screen
// with its engine flame "Craft/Flame" lit, while its name and handling "Info"
// slide away, raising SoundOnAnimIn, SoundOnAnimOut and
// at the end OnCompleteAnimacion.
std::shared_ptr<engine::AnimatorController> HangarShip();
// The hangar's controls: with the bool "Despegar" its child "Top" slides up
// and "Bottom" down, out of the way of the take-off.
std::shared_ptr<engine::AnimatorController> HangarMenu();

inline constexpr float kTakeOffSeconds = 1.2f;

}  // namespace content::animations
