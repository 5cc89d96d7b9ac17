// Abandoning the worker pool, as a quit does: it returns at once, drops the
// jobs not yet started, and a job under way still finishes on its own.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

#include "engine/platform/WorkerPool.h"

using engine::WorkerPool;

namespace {

TEST(WorkerPoolAbandon, LeavesTheJobUnderWayAndDropsTheRest) {
    auto pool = std::make_unique<WorkerPool>(1);
    std::promise<void> started, release, finished;
    std::atomic<bool> laterRan = false;
    pool->Submit([&] {
        started.set_value();
        release.get_future().wait();
        finished.set_value();
    });
    pool->Submit([&] { laterRan = true; });
    started.get_future().wait();

    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(WorkerPool::Abandon(std::move(pool))) << "a job was under way";
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500)) << "it did not wait for it";

    release.set_value();
    EXPECT_EQ(finished.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(laterRan) << "the job not yet started was dropped";
}

TEST(WorkerPoolAbandon, AnIdlePoolEndsAtOnce) {
    auto pool = std::make_unique<WorkerPool>(2);
    pool->Submit([] {});
    pool->Wait();
    EXPECT_FALSE(WorkerPool::Abandon(std::move(pool)));
    EXPECT_FALSE(WorkerPool::Abandon(nullptr));
}

}  // namespace
