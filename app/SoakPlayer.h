// What the soak does as a player around the levels it plays: it goes through
// the hangar, where it watches a video for coins or energy when one is offered,
// buys a booster and the next ship when it can afford them, and takes off; and
// when its ship is lost, it watches the life video once, when offered, to fly
// on. So that a long run, and the kill -9 harness, cover every way the game
// changes what the player holds.
#pragma once

#include "engine/runtime/Runtime.h"

namespace app {

// Opens the hangar for level `number` (counted from 1), shops there as the
// `visit`-th visit does (the kinds of video and booster go round), and takes
// off. False, with nothing left open, when the take-off could not be paid.
bool LaunchFromHangar(engine::Runtime& runtime, int number, int visit);

// On the game-over panel: watches the life video if it is offered. True once
// the ship flies again.
bool ReviveWithVideo(engine::Runtime& runtime);

}  // namespace app
