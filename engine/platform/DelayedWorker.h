// DelayedWorker: one thread that runs each job once its delay has passed, in
// the order they fall due. For service clients that wait on something slow (a
// network) off the main thread; jobs reach the game through MainThread::Post.
// Destroying the worker drops the jobs not yet due and waits for the one running.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

class DelayedWorker {
public:
    DelayedWorker();
    ~DelayedWorker();
    DelayedWorker(const DelayedWorker&) = delete;
    DelayedWorker& operator=(const DelayedWorker&) = delete;

    // Any thread.
    void After(std::chrono::milliseconds delay, std::function<void()> job);

private:
    using Clock = std::chrono::steady_clock;
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<Clock::time_point, std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
