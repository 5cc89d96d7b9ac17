/*
 * Checks textures that get their bytes from a paint function instead of holding them from the
 * start. The first request for pixels runs the function, and later ones, from other threads too,
 * share its result. A result of the wrong length is fitted to the size given.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/platform/WorkerPool.h"
#include "engine/render/sprite/Texture.h"

using namespace engine;

namespace {

TEST(Texture, OnePaintedOnDemandIsPaintedOnceByWhicheverThreadAsksFirst) {
    // Atomic, because the painter may run on a worker thread.
    std::atomic<int> paints{0};
    const Texture t(
        2, 1,
        [&] {
            ++paints;
            return std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8};
        },
        "lazy");
    EXPECT_FALSE(t.painted());
    EXPECT_EQ(t.width(), 2) << "its size is known before it is painted";
    {
        WorkerPool workers(4);
        for (int i = 0; i < 16; ++i) workers.Submit([&] { t.pixels(); });
    }
    t.pixels();
    EXPECT_EQ(paints.load(), 1);
    EXPECT_TRUE(t.painted());
    EXPECT_EQ(t.pixels(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Texture, APainterThatGivesTheWrongCountIsCutOrPaddedClear) {
    // One by two pixels need 8 bytes; the 4 missing ones become zero, a clear pixel.
    const Texture shortOne(
        1, 2,
        [] {
            return std::vector<uint8_t>{9, 9, 9, 9};
        },
        "short");
    EXPECT_EQ(shortOne.pixels(), (std::vector<uint8_t>{9, 9, 9, 9, 0, 0, 0, 0}));
    const Texture longOne(
        1, 1, [] { return std::vector<uint8_t>(12, 5); }, "long");
    EXPECT_EQ(longOne.pixels(), (std::vector<uint8_t>(4, 5)));
}

}  // namespace
