// The HUD band: the strip along the top of the game screen that holds the score,
// the coins, the lives, the power and the pause button. What the fight throws up
// (floating scores) stays below it.
#pragma once

namespace content::ui {

inline constexpr float kHudBandHeight = 250;  // canvas units, of the 1920 of the screen's height
// The band's height in the world, where the game camera shows 10 units of height.
inline constexpr float kHudBandWorldHeight = kHudBandHeight / 1920 * 10;

}  // namespace content::ui
