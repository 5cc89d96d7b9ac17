#include "game/enemies/Asteroides.h"

#include "game/levelrun/GameController.h"

namespace game {

void Asteroides::FinLluviaAsteroides() {
    if (GameController::instance) GameController::instance->FinalizaAsteroides();
}

bool Asteroides::ReceiveMessage(const std::string& name) {
    if (name != "FinLluviaAsteroides") return false;
    FinLluviaAsteroides();
    return true;
}

}  // namespace game
