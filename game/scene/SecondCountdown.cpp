#include "game/scene/SecondCountdown.h"

namespace game {

engine::Routine SecondCountdown(engine::Component& owner, float& secondsLeft, std::function<void()> finish) {
    co_await engine::Wait(1);
    if (secondsLeft > 0) {
        --secondsLeft;
        owner.StartRoutine(SecondCountdown(owner, secondsLeft, std::move(finish)));
        co_return;
    }
    finish();
}

}  // namespace game
