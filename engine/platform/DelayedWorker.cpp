/*
 * Runs jobs on its own thread from a map sorted by due time; the mutex guards the map and the stop
 * flag, and each change to them is followed by a wake-up.
 */
#include "engine/platform/DelayedWorker.h"

namespace engine {

DelayedWorker::DelayedWorker() : thread_([this] { Work(); }) {}

DelayedWorker::~DelayedWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void DelayedWorker::After(std::chrono::milliseconds delay, std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.emplace(Clock::now() + delay, std::move(job));
    }
    wake_.notify_all();
}

void DelayedWorker::Work() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        const auto due = jobs_.begin()->first;
        if (Clock::now() < due) {
            // An earlier job or a stop may arrive meanwhile, so the loop looks at everything
            // afresh after waking.
            wake_.wait_until(lock, due);
            continue;
        }
        std::function<void()> job = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
        // Unlocked while the job runs, so that it can itself call After.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace engine
