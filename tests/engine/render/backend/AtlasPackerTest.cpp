/*
 * Checks that the packer gives pictures separate places inside a square page, refuses what does
 * not fit, and has the whole page free again after a clear.
 */
#include "engine/render/backend/AtlasPacker.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace engine;

namespace {

bool Overlap(const PixelRect& a, const PixelRect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(AtlasPacker, PlacesPicturesOfMixedSizesApartInsideThePageUntilItIsFull) {
    AtlasPacker packer(256);
    // A fixed seed repeats the same sizes from run to run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(3, 70);
    std::vector<PixelRect> placed;
    int refused = 0;
    for (int i = 0; i < 200; ++i) {
        const int w = side(random), h = side(random);
        const auto at = packer.Place(w, h);
        if (!at) {
            // A refusal does not end the loop, because a smaller picture may still fit later.
            ++refused;
            continue;
        }
        EXPECT_EQ(at->w, w);
        EXPECT_EQ(at->h, h);
        EXPECT_TRUE(at->x >= 0 && at->y >= 0 && at->x + w <= 256 && at->y + h <= 256) << "inside the page";
        for (const PixelRect& other : placed) ASSERT_FALSE(Overlap(*at, other)) << "picture " << i;
        placed.push_back(*at);
    }
    EXPECT_GT(refused, 0) << "200 pictures of up to 70 x 70 cannot all fit on 256 x 256";
    long area = 0;
    for (const PixelRect& r : placed) area += static_cast<long>(r.w) * r.h;
    // More than 32768 of the 65536 pixels must be used.
    EXPECT_GT(area, 256L * 256 / 2) << "shelves fitted to the heights fill most of the page";

    packer.Clear();
    EXPECT_EQ(packer.Place(256, 256), (PixelRect{0, 0, 256, 256})) << "a cleared page has all its room again";
}

TEST(AtlasPacker, RefusesWhatCannotFit) {
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{257, 10}, Case{10, 257}, Case{0, 5}, Case{5, -1}}) {
        AtlasPacker packer(256);
        EXPECT_FALSE(packer.Place(c.w, c.h)) << c.w << " x " << c.h;
    }
    AtlasPacker packer(64);
    ASSERT_TRUE(packer.Place(64, 40));
    // 64 - 40 leaves 24 rows, too few for 30. The refusal must not use them up, since the next
    // picture needs all 24.
    EXPECT_FALSE(packer.Place(10, 30)) << "the page has 24 rows left";
    EXPECT_TRUE(packer.Place(64, 24));
}

}  // namespace
