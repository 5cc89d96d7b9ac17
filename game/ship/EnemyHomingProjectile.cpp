/*
 * Turns the bullet's up axis toward the ship's position at activation, so the bullet must be
 * placed first; without a ship it keeps its rotation.
 */
#include "game/ship/EnemyHomingProjectile.h"

#include "game/levelrun/RunView.h"
#include "game/ship/Player.h"

namespace game {

void EnemyHomingProjectile::OnActivated() {
    const RunView* run = RunView::Current();
    Player* ship = run ? run->Ship() : nullptr;
    if (!ship) return;
    transform().SetUp(ship->transform().position() - transform().position());
}

}  // namespace game
