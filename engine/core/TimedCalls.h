// Timed calls and timed destruction: things due after a delay of game time that,
// unlike routines, go on when their object is deactivated. They belong to their
// object's life: a pooled copy put back and reused is not called or destroyed by
// what its earlier use asked for.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

class TimedCalls {
public:
    void Add(Component& target, std::function<void()> fn, double due);
    void Cancel(Component& target);
    // Runs, in the order they were asked for, the calls due at `now`.
    void RunDue(double now);

    void AddDestroy(GameObject& target, double due);
    // The objects whose timed destruction is due at `now`, still alive.
    std::vector<GameObject*> TakeDueDestroys(double now);

private:
    struct Call {
        Ref<Component> target;
        std::function<void()> fn;
        double due;
        bool cancelled = false;
    };
    struct Doom {
        Ref<GameObject> target;
        double due;
    };
    std::vector<Call> calls_;
    std::vector<Doom> dooms_;
};

}  // namespace engine
