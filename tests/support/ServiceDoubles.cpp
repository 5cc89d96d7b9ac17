/*
 * Counts each hand-over to the main thread, then queues the callback with the engine.
 */
#include "support/ServiceDoubles.h"

#include "engine/platform/MainThread.h"

namespace testing_support {

void AdNetworkDouble::PostToMainThread(std::function<void()> callback) {
    ++posts;
    engine::MainThread::Post(std::move(callback));
}

}  // namespace testing_support
