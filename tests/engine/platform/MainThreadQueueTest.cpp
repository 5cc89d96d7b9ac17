/*
 * Posts callbacks from worker threads and checks where, when and in what order they run: on the
 * thread that drains, in posting order, and not before the drain. Four tests call Drain on a queue
 * of their own; the others go through MainThread, whose queue is there while a Runtime lives and
 * is drained by its Step. The plain variables the callbacks write need no lock, because draining
 * keeps those writes on the test's thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

struct Delivery {
    int value;
    std::thread::id thread;
};

TEST(MainThreadQueue, CallbacksFromAnotherThreadRunInOrderOnTheMainThreadWhenDrained) {
    MainThreadQueue queue;
    std::vector<Delivery> got;  // only ever touched by the callbacks, on the main thread
    std::thread worker([&] {
        for (int i = 0; i < 200; ++i) queue.Post([&got, i] { got.push_back({i, std::this_thread::get_id()}); });
    });
    // Joining first puts all 200 posts in the queue, so the exact counts below don't depend on
    // timing.
    worker.join();
    EXPECT_TRUE(got.empty()) << "nothing runs before the drain";
    EXPECT_EQ(queue.pending(), 200u);
    EXPECT_EQ(queue.Drain(), 200u);
    ASSERT_EQ(got.size(), 200u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(got[static_cast<std::size_t>(i)].value, i);
        EXPECT_EQ(got[static_cast<std::size_t>(i)].thread, std::this_thread::get_id());
    }
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueue, PostsFromManyThreadsAtOnceAllArrive) {
    MainThreadQueue queue;
    std::atomic<bool> go{false};
    int sum = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            while (!go) std::this_thread::yield();
            // The sum can be a plain int: the workers only post, and the increments run inside
            // Drain on the test's thread.
            for (int i = 0; i < 500; ++i) queue.Post([&sum] { ++sum; });
        });
    go = true;
    std::size_t drained = 0;
    while (drained < 2000) drained += queue.Drain();  // drains while the workers still post
    // The loop ends once 4 x 500 = 2000 callbacks have run, but a std::thread destroyed while
    // still joinable ends the program.
    for (auto& w : workers) w.join();
    EXPECT_EQ(sum, 2000);
}

TEST(MainThreadQueue, WhatACallbackPostsWaitsForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<std::string> got;
    queue.Post([&] {
        got.push_back("first");
        queue.Post([&] { got.push_back("posted from a callback"); });
    });
    queue.Drain();
    // A callback posted during a drain stays queued, so one that posts itself again can't keep a
    // single drain going forever.
    EXPECT_EQ(got, std::vector<std::string>{"first"});
    queue.Drain();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "posted from a callback"}));
}

TEST(MainThreadQueue, DrainingFromAnotherThreadRunsNothing) {
    MainThreadQueue queue;
    bool ran = false;
    queue.Post([&] { ran = true; });
    log::Capture logs;
    std::thread([&] { EXPECT_EQ(queue.Drain(), 0u); }).join();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(logs.Contains("drained from another thread"));
    // The refused drain left the callback queued, so it is still counted and run here.
    EXPECT_EQ(queue.Drain(), 1u);
}

struct FrameNote : Component {
    std::vector<std::string>* journal = nullptr;
    void OnFirstFrame() override { journal->push_back("first frame"); }
    void OnFrame() override { journal->push_back("frame"); }
};

TEST(MainThreadQueue, TheRuntimeDeliversEarlyInTheFrameBeforeAnyHook) {
    Runtime rt;
    std::vector<std::string> journal;
    CreateObject("o").AddComponent<FrameNote>().journal = &journal;
    std::thread([&] { MainThread::Post([&] { journal.push_back("callback"); }); }).join();
    EXPECT_TRUE(journal.empty());
    rt.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"callback", "first frame", "frame"}));
}

TEST(MainThreadQueue, PostingWithNoGameRunningIsDroppedWithAWarning) {
    std::shared_ptr<MainThreadQueue> kept;
    {
        Runtime rt;
        // Sharing ownership keeps the queue alive after the Runtime is gone.
        kept = MainThread::Queue();
        ASSERT_EQ(kept.get(), &rt.mainThread());
    }
    EXPECT_EQ(MainThread::Queue(), nullptr);
    log::Capture logs;
    bool ran = false;
    MainThread::Post([&] { ran = true; });
    EXPECT_TRUE(logs.Contains("dropped"));
    kept->Post([] {});  // a client still holding the old queue posts into it harmlessly
    EXPECT_FALSE(ran);
}

}  // namespace
