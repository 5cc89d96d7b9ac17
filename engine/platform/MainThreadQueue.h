// MainThreadQueue: callbacks handed over from any thread (service clients call
// back from their own) and run on the main thread, in the order they came, when
// the Runtime drains the queue early in each frame.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // The thread that makes the queue is its main thread.
    MainThreadQueue() : main_(std::this_thread::get_id()) {}

    // Any thread.
    void Post(std::function<void()> callback);
    // Main thread only: runs what was posted before the call. What those
    // callbacks post waits for the next drain. Returns how many ran.
    std::size_t Drain();

    std::size_t pending() const;
    bool OnMainThread() const { return std::this_thread::get_id() == main_; }

private:
    const std::thread::id main_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
