// What service clients call to reach the main thread of the running game, from
// any thread. A client that outlives the game posts into a queue nobody drains.
#pragma once

#include <functional>
#include <memory>

#include "engine/platform/MainThreadQueue.h"

namespace engine {

struct MainThread {
    static void Bind(std::shared_ptr<MainThreadQueue> queue);
    // The running game's queue; empty when no game runs.
    static std::shared_ptr<MainThreadQueue> Queue();
    // Runs `callback` on the main thread early in a coming frame; with no game
    // running it is dropped, with a warning.
    static void Post(std::function<void()> callback);
};

}  // namespace engine
