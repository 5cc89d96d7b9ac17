// BossMove: the boss between attacks, sliding toward the ship.
#pragma once

#include "game/enemies/BossChase.h"

namespace game {

class BossMove : public BossChase {};

}  // namespace game
