/*
 * Gives readers the current GameController as a const RunView.
 */
#include "game/levelrun/RunView.h"

#include "game/levelrun/GameController.h"

namespace game {

const RunView* RunView::Current() { return GameController::instance.get(); }

}  // namespace game
