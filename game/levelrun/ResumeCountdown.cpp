/*
 * Acts only on frames where the focus changes: a loss goes to Leave, a return may start CountDown.
 * Two flags link them: pausedByLeaving_ marks a pause that Leave opened, and counting_ marks a
 * countdown that another loss must stop.
 */
#include "game/levelrun/ResumeCountdown.h"

#include <cmath>
#include <string>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/levelrun/GameController.h"

namespace game {

void ResumeCountdown::OnFirstFrame() { ShowDigits(false); }

void ResumeCountdown::OnFrame() {
    if (!engine::Input::FocusChanged()) return;
    if (!engine::Input::HasFocus()) {
        Leave();
        return;
    }
    GameController* run = GameController::instance.get();
    // The flag tells that Leave opened a pause, the active panel that a pause is still open;
    // without both, no countdown starts.
    if (!pausedByLeaving_ || !run || !run->pausePanel || !run->pausePanel->activeSelf()) return;
    pausedByLeaving_ = false;
    counting_ = true;
    countdown_ = StartRoutine(CountDown());
}

void ResumeCountdown::Leave() {
    GameController* run = GameController::instance.get();
    if (!run) return;
    if (counting_) {
        // Gone again before the count ended: back to the pause panel.
        StopRoutine(countdown_);
        counting_ = false;
        ShowDigits(false);
    } else if (!run->gameIsActive || !run->Playing()) {
        return;  // not in play: already paused, starting, or over
    }
    run->OpenPauseMenu();
    pausedByLeaving_ = true;
}

// Counts on real time: the pause froze game time.
engine::Routine ResumeCountdown::CountDown() {
    GameController* run = GameController::instance.get();
    if (run && run->pausePanel) run->pausePanel->SetActive(false);
    ShowDigits(true);
    // The digits round up: 2.4 seconds left shows 3, 0.3 shows 1, and 0 is never shown.
    for (double left = kSeconds; left > 0; left -= engine::Time::unscaledDeltaTime()) {
        if (digits) digits->text = std::to_string(static_cast<int>(std::ceil(left)));
        co_await engine::NextFrame();
    }
    ShowDigits(false);
    counting_ = false;
    // Looked up again, since the run may have gone during the frames waited.
    if (GameController* now = GameController::instance.get()) now->ContinueLevel();
}

void ResumeCountdown::ShowDigits(bool shown) {
    if (digits) digits->gameObject().SetActive(shown);
}

}  // namespace game
