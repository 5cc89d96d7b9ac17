#include "game/pickups/Energy.h"

#include "engine/physics/Collider2D.h"
#include "game/levelrun/GameController.h"

namespace game {

void Energy::OnTriggerBegin(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (GameController::instance) GameController::instance->AddEnergy();
    gameObject().SetActive(false);
}

}  // namespace game
