/*
 * Each second runs as a new routine that takes over finish: 1.5 seconds waits at 1.5, 0.5 and
 * -0.5, so finish runs after three.
 */
#include "game/scene/SecondCountdown.h"

namespace game {

engine::Routine SecondCountdown(engine::Component& owner, float secondsLeft, std::function<void()> finish) {
    co_await engine::Wait(1);
    if (secondsLeft > 0) {
        owner.StartRoutine(SecondCountdown(owner, secondsLeft - 1, std::move(finish)));
        co_return;
    }
    finish();
}

}  // namespace game
