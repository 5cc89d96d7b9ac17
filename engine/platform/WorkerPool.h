// WorkerPool: threads that run jobs off the main thread, in the order given.
// Jobs must not touch the scene: they make things the main thread will ask for
// (pictures, sounds), which wait for a job under way rather than run it twice.
// Destroying the pool drops the jobs not yet started and waits for the others;
// Abandon does not wait.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    // One thread fewer than the machine has cores (the main thread keeps one), and at least one.
    static std::size_t DefaultThreads();

    explicit WorkerPool(std::size_t threads = DefaultThreads());
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Ends a pool without waiting: the jobs not yet started are dropped, and
    // those under way finish on their own, the pool going once they have.
    // True when some were under way: a process that ends now must end with
    // std::_Exit, since they may still read what its exit tears down.
    static bool Abandon(std::unique_ptr<WorkerPool> pool);

    void Submit(std::function<void()> job);
    // Blocks until every job given so far has run (tests, benchmarks).
    void Wait();

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    std::size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
