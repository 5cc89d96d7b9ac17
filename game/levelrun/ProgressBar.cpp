#include "game/levelrun/ProgressBar.h"

#include "engine/ui/Image.h"
#include "game/levelrun/GameController.h"
#include "game/progress/GalaxyManager.h"

namespace game {

void ProgressBar::InitCountDown(int max) {
    maximun = max;
    current = max;
    StartRoutine(TimeCountWaitAsecond());
}

void ProgressBar::GetCurrentFill() {
    currentOffset = static_cast<float>(current - minimun);
    maximunOffset = static_cast<float>(maximun - minimun);
    if (mask) mask->fillAmount = maximunOffset != 0 ? currentOffset / maximunOffset : 0;
    if (fill) fill->SetColor(color);
}

engine::Routine ProgressBar::TimeCountWaitAsecond() {
    co_await engine::Wait(1);
    if (GalaxyManager::instance && GalaxyManager::instance->IsRunning() && current > 0) {
        --current;
        GetCurrentFill();
        StartRoutine(TimeCountWaitAsecond());
    }
    if (current <= 0 && GameController::instance) GameController::instance->ActivateLaser(false);
}

}  // namespace game
