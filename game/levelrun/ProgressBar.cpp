#include "game/levelrun/ProgressBar.h"

#include "engine/ui/Image.h"
#include "game/levelrun/GameController.h"
#include "game/progress/GalaxyManager.h"

namespace game {

void ProgressBar::InitCountDown(int max) {
    maximun = max;
    current = max;
    StopRoutine(countdown_);  // one countdown: a second would take two steps a second
    countdown_ = StartRoutine(TimeCountWaitAsecond());
}

void ProgressBar::GetCurrentFill() {
    currentOffset = static_cast<float>(current - minimun);
    maximunOffset = static_cast<float>(maximun - minimun);
    if (mask) mask->fillAmount = maximunOffset != 0 ? currentOffset / maximunOffset : 0;
    if (fill) fill->SetColor(color);
}

// The step that empties the bar ends the laser, once: a further step would end
// it again and take away whatever weapon the ship picked up meanwhile.
engine::Routine ProgressBar::TimeCountWaitAsecond() {
    for (;;) {
        co_await engine::Wait(1);
        const bool running = GalaxyManager::instance && GalaxyManager::instance->IsRunning();
        if (running && current > 0) {
            --current;
            GetCurrentFill();
        }
        if (current <= 0) {
            if (GameController::instance) GameController::instance->ActivateLaser(false);
            co_return;
        }
        if (!running) co_return;  // game over or win: it does not resume
    }
}

}  // namespace game
