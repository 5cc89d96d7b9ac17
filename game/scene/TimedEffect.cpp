/*
 * Overlapping pickups share one count: two raise it to 2, the first to finish leaves 1, and the
 * second runs its end. The callbacks hold this, so the effect must outlive its countdowns and not
 * move.
 */
#include "game/scene/TimedEffect.h"

#include "game/scene/SecondCountdown.h"

namespace game {

void TimedEffect::Add(engine::Component& owner, float seconds, std::function<void()> end) {
    ++counting_;
    owner.StartRoutine(SecondCountdown(owner, seconds, [this, end = std::move(end)] {
        if (counting_ > 0 && --counting_ == 0) end();
    }));
}

}  // namespace game
