/*
 * Gives reporters the current GameController, seen only as RunEvents.
 */
#include "game/levelrun/RunEvents.h"

#include "game/levelrun/GameController.h"

namespace game {

RunEvents* RunEvents::Current() { return GameController::instance.get(); }

}  // namespace game
