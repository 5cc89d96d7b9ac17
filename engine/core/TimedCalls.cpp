/*
 * Keeps calls and destructions until their time comes. A pass takes its due calls out of the list
 * before it runs them, so a callback can add or cancel calls without disturbing the loop.
 */
#include "engine/core/TimedCalls.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Absorbs rounding in summed frame times: a call due at 1.0 still runs at 0.9999999999.
constexpr double kSlack = 1e-9;
}

void TimedCalls::Add(Component& target, std::function<void()> fn, double due) {
    calls_.push_back({Ref<Component>(target), std::move(fn), due});
}

void TimedCalls::Cancel(Component& target) {
    for (auto& c : calls_)
        if (c.target.get() == &target) c.cancelled = true;
}

void TimedCalls::RunDue(double now) {
    // Calls added while running wait at least until the next pass.
    std::vector<Call> due;
    for (auto& c : calls_) {
        if (c.cancelled || now + kSlack < c.due) continue;
        due.push_back(std::move(c));
        c.cancelled = true;  // NOLINT(bugprone-use-after-move): marks the emptied entry for the erase below
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
    // The target is tested again just before its call, since an earlier call of this pass may have
    // ended its life.
    for (auto& c : due)
        if (c.target) c.fn();
}

void TimedCalls::AddDestroy(GameObject& target, double due) { dooms_.push_back({Ref<GameObject>(target), due}); }

std::vector<GameObject*> TimedCalls::TakeDueDestroys(double now) {
    std::vector<GameObject*> out;
    for (auto& d : dooms_)
        if (now + kSlack >= d.due && d.target) out.push_back(d.target.get());
    std::erase_if(dooms_, [now](const Doom& d) { return !d.target || now + kSlack >= d.due; });
    return out;
}

}  // namespace engine
