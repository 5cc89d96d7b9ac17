// The credits (build index 6): who made the game and with what, rolling up the
// screen in the player's language; a tap or the back button ends them.
#pragma once

namespace content {

void BuildCreditsScene();

inline constexpr float kCreditsLength = 16;

}  // namespace content
