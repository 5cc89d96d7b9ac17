#include "game/ship/EnemyHomingProjectile.h"

#include "game/levelrun/GameController.h"
#include "game/ship/Player.h"

namespace game {

void EnemyHomingProjectile::OnActivated() {
    GameController* run = GameController::instance.get();
    if (!run || !run->playerScript) return;
    transform().SetUp(run->playerScript->transform().position() - transform().position());
}

}  // namespace game
