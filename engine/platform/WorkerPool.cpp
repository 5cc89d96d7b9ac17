/*
 * Runs queued jobs on a fixed set of threads, each looping in Work: sleep on wake_, take the front
 * job, run it unlocked, then signal idle_ once nothing is queued or running. One mutex guards the
 * queue, the running count and the stop flag.
 */
#include "engine/platform/WorkerPool.h"

#include <algorithm>

namespace engine {

std::size_t WorkerPool::DefaultThreads() {
    // hardware_concurrency may return 0 when it cannot tell; 0 and 1 give one thread, 8 gives
    // seven.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::max<std::size_t>(1, cores > 1 ? cores - 1 : 1);
}

WorkerPool::WorkerPool(std::size_t threads) {
    for (std::size_t i = 0; i < std::max<std::size_t>(1, threads); ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

bool WorkerPool::Abandon(std::unique_ptr<WorkerPool> pool) {
    if (!pool) return false;
    bool busy = false;
    {
        std::lock_guard lock(pool->mutex_);
        pool->stopping_ = true;
        pool->jobs_.clear();
        // With stopping_ set under the same lock no further job can start, so the running count
        // can only fall.
        busy = pool->running_ > 0;
    }
    pool->wake_.notify_all();
    if (!busy) return false;  // the threads are on their way out: the destructor joins them at once
    // A thread of its own waits for the jobs under way and then lets the pool go.
    std::thread([leaving = pool.release()] { delete leaving; }).detach();
    return true;
}

void WorkerPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        // The job runs unlocked so that others can submit and take jobs meanwhile; running_ keeps
        // Wait from returning before it ends.
        lock.unlock();
        job();
        lock.lock();
        --running_;
        if (jobs_.empty() && running_ == 0) idle_.notify_all();
    }
}

}  // namespace engine
