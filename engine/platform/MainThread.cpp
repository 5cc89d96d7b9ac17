/*
 * Keeps one process-wide shared pointer to the running game's queue behind a mutex. Post takes its
 * own copy through Queue and posts after that lock is released, so a Bind from another thread
 * cannot destroy the queue mid-call.
 */
#include "engine/platform/MainThread.h"

#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::mutex bindMutex;
std::shared_ptr<MainThreadQueue> boundQueue;
}  // namespace

void MainThread::Bind(std::shared_ptr<MainThreadQueue> queue) {
    std::lock_guard lock(bindMutex);
    boundQueue = std::move(queue);
}

std::shared_ptr<MainThreadQueue> MainThread::Queue() {
    std::lock_guard lock(bindMutex);
    return boundQueue;
}

void MainThread::Post(std::function<void()> callback) {
    if (auto queue = Queue())
        queue->Post(std::move(callback));
    else
        log::Warn("platform: a callback for the main thread was dropped: no game is running");
}

}  // namespace engine
