// The animation state machines of the game scene: camera shakes, the ship's
// shield, the start overlay, the panels, the win panel's stars and the on/off
// icons of the settings.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace content::animations {

// Triggers "ShakeCameraDestruction" and "ShakeCameraImpact".
std::shared_ptr<engine::AnimatorController> CameraShakes();
// Trigger "Impact" blinks it; bool "BoosterShield" shows it.
std::shared_ptr<engine::AnimatorController> ShieldLook();
// Shows the overlay for `length` seconds, then fires FinAnimacionInicio and hides it.
std::shared_ptr<engine::AnimatorController> StartOverlay(float length);
// A panel popping open, firing `endEvent` when it is open.
std::shared_ptr<engine::AnimatorController> PanelOpen(const std::string& endEvent);
// Opens, calls for the stars (CallShowStar), then on integer "Start" = n pops the
// first n of the stars under `starsPath` ("Stars/Star0"...), each with an Effect,
// and hands the rewards over (RecivedRewardWinCoin, RecivedRewardWinEnergy).
std::shared_ptr<engine::AnimatorController> WinPanel(const std::string& starsPath, int stars);
// Children "On" and "Off" shown by the triggers of the settings icons.
std::shared_ptr<engine::AnimatorController> SwitchIcon();

}  // namespace content::animations
