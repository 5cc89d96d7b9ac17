// The game's one-second countdowns (shields, full power, a timed power-up): wait
// a second; while time is left, take a second off and start afresh; once none is
// left, finish. A countdown of T seconds so ends ceil(T) + 1 seconds after it
// starts. Each countdown keeps its own time: a second one never shortens the first.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// Runs on `owner`: it ends with the owner.
engine::Routine SecondCountdown(engine::Component& owner, float secondsLeft, std::function<void()> finish);

}  // namespace game
