/*
 * Turns animation event names into calls: the end of the start animation begins the level, and
 * CallShowStar is broadcast as ShowStar, the message MostrarEstrellasPanel answers.
 */
#include "game/levelrun/PanelEventAnimator.h"

#include "engine/core/Time.h"
#include "game/levelrun/GameController.h"

namespace game {

void PanelEventAnimator::FinAnimacionInicio() {
    if (GameController::instance) GameController::instance->InitLevel();
}

// From here scaled time stands still, which is why ResumeCountdown counts on unscaled time.
void PanelEventAnimator::FinAnimacionPausePanel() { engine::Time::SetTimeScale(0); }

void PanelEventAnimator::CallShowStar() { gameObject().BroadcastMessage("ShowStar"); }

bool PanelEventAnimator::ReceiveMessage(const std::string& name) {
    if (name == "FinAnimacionInicio")
        FinAnimacionInicio();
    else if (name == "FinAnimacionPausePanel")
        FinAnimacionPausePanel();
    else if (name == "FinAnimacionGamOverPanel")
        FinAnimacionGamOverPanel();
    else if (name == "CallShowStar")
        CallShowStar();
    else
        return false;
    return true;
}

}  // namespace game
