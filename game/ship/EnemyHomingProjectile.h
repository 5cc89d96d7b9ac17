// An enemy bullet that, when activated, turns to face the ship — once; it does
// not follow the ship afterwards.
#pragma once

#include "game/ship/Projectile.h"

namespace game {

class EnemyHomingProjectile : public Projectile {
public:
    void OnActivated() override;
};

}  // namespace game
