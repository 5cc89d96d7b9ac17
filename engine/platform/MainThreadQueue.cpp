/*
 * Collects callbacks under a mutex and runs them in batches on the thread that built the queue.
 */
#include "engine/platform/MainThreadQueue.h"

#include "engine/core/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> callback) {
    if (!callback) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(callback));
}

std::size_t MainThreadQueue::Drain() {
    if (!OnMainThread()) {
        log::Error("platform: the main-thread queue was drained from another thread; nothing ran");
        return 0;
    }
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping the batch out releases the lock before the callbacks run, so one of them may
        // call Post without deadlocking on the mutex.
        batch.swap(queue_);
    }
    for (auto& callback : batch) callback();
    return batch.size();
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
