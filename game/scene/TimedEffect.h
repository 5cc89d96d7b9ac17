#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace game {

// An effect that a pickup starts for a time and that may be picked up again while
// it runs (the shield bonus, full power). Each pickup counts its own time from its
// own pickup; the effect lasts while any of them is still counting.
class TimedEffect {
public:
    // Counts `seconds` for one pickup on `owner`; `end` runs when the last pickup
    // still counting is done.
    void Add(engine::Component& owner, float seconds, std::function<void()> end);
    bool active() const { return counting_ > 0; }
    // The owner was deactivated and its countdowns with it: none counts any more.
    void Reset() { counting_ = 0; }

private:
    int counting_ = 0;
};

}  // namespace game
