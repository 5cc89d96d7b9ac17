/*
 * Adds a coin to the run when the player touches it, then deactivates the object instead of
 * destroying it.
 */
#include "game/pickups/Coin.h"

#include "engine/physics/Collider2D.h"
#include "game/levelrun/GameController.h"

namespace game {

void Coin::OnTriggerBegin(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (GameController::instance) GameController::instance->AddCoin();
    gameObject().SetActive(false);
}

}  // namespace game
