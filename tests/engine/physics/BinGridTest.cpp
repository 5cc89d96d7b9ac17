/*
 * Compares the grid's answers with a plain check of every pair of shapes. Build sorts one set into
 * cells, given its widest extent and the shapes that will look, and ForEachNear then offers the
 * binned shapes near a looking one. The grid may offer shapes that do not touch, but it may not
 * miss one that does or offer any twice. Build can also refuse a set, and then nothing is offered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BinGrid.h"

using namespace engine;

namespace {

// Sizes start at zero, so circles and boxes that are mere points or lines can turn up too.
TriggerShape Shape(Rng& rng, float largest) {
    const Vector2 c{rng.Range(-3.0f, 3.0f), rng.Range(-5.0f, 5.0f)};
    if (rng.Value() < 0.5f) return TriggerShape::Circle(c, rng.Range(0.0f, largest));
    return TriggerShape::Box(c, {rng.Range(0.0f, 2 * largest), rng.Range(0.0f, 2 * largest)});
}

// Every binned shape a looking one touches is offered once, whatever the sizes
// of the two sides and of the cells; binned shapes also sit on the very edges of
// the looking ones, and off the grid on every side.
TEST(BinGrid, OffersEveryTouchedShapeOnce) {
    struct Case {
        float lookingSize, binnedSize;
        int looking;
    };
    const Case cases[] = {{0.4f, 0.08f, 60}, {0.08f, 0.4f, 200}, {0.6f, 0.3f, 300},
                          {3.0f, 0.1f, 10},  {0.0f, 0.0f, 100},  {0.3f, 0.3f, 1}};
    // A fixed seed gives the same shapes on every run, so a failure can be repeated.
    Rng rng(17);
    for (const Case& c : cases) {
        std::vector<TriggerShape> looking;
        for (int i = 0; i < c.looking; ++i) looking.push_back(Shape(rng, c.lookingSize));
        std::vector<TriggerShape> binned;
        for (int i = 0; i < 500; ++i) binned.push_back(Shape(rng, c.binnedSize));
        for (const TriggerShape& l : looking) {  // on the very edges of what they may touch
            // The shift equals the radius, so the circle's leftmost point lies on the upper right
            // corner of the looking shape's extent.
            binned.push_back(TriggerShape::Circle(l.centre + l.extent + Vector2{c.binnedSize, 0}, c.binnedSize));
            binned.push_back(
                TriggerShape::Box(l.centre - l.extent - Vector2{0, c.binnedSize}, {0.1f, 2 * c.binnedSize}));
        }
        // Random centres stay within 3 across and 5 up, so these four lie beyond them on each
        // side.
        for (const Vector2 far : {Vector2{-9, 0}, Vector2{9, 0}, Vector2{0, -12}, Vector2{0, 12}})
            binned.push_back(TriggerShape::Circle(far, c.binnedSize));

        // Taken for each axis on its own and after the edge shapes are added, so that no binned
        // shape is wider than what Build is told.
        Vector2 widest{0, 0};
        for (const TriggerShape& b : binned) widest = {std::max(widest.x, b.extent.x), std::max(widest.y, b.extent.y)};

        BinGrid grid;
        ASSERT_TRUE(grid.Build(binned, widest, looking)) << "case of " << c.looking;
        for (std::size_t l = 0; l < looking.size(); ++l) {
            std::map<uint32_t, int> offered;
            grid.ForEachNear(looking[l], [&](const BinGrid::Binned& b) {
                ++offered[b.index];
                EXPECT_EQ(b.shape.centre, binned[b.index].centre) << "offered with its own shape";
            });
            for (uint32_t b = 0; b < binned.size(); ++b) {
                const int times = offered.count(b) ? offered[b] : 0;
                ASSERT_LE(times, 1) << "offered twice";
                // Only a touching pair must be offered; for the others, once or not at all is
                // fine.
                if (looking[l].Touches(binned[b])) {
                    ASSERT_EQ(times, 1) << "case of " << c.looking << ", looking " << l << ", binned " << b;
                }
            }
        }
    }
}

TEST(BinGrid, RefusesSetsThatMakeAPoorGrid) {
    Rng rng(3);
    std::vector<TriggerShape> looking, binned;
    for (int i = 0; i < 50; ++i) looking.push_back(Shape(rng, 0.3f));
    for (int i = 0; i < 400; ++i) binned.push_back(Shape(rng, 0.1f));
    BinGrid grid;
    // The same shapes build well before the far one is added, so the refusal below is due to that
    // one alone.
    EXPECT_TRUE(grid.Build(binned, {0.1f, 0.1f}, looking));
    looking.push_back(TriggerShape::Circle({1e5f, -2e5f}, 0.1f));
    EXPECT_FALSE(grid.Build(binned, {0.1f, 0.1f}, looking)) << "a looking shape far from the rest";
    int calls = 0;
    // Asks after a refusal that followed a good build: the earlier contents must not show through.
    grid.ForEachNear(looking[0], [&](const BinGrid::Binned&) { ++calls; });
    EXPECT_EQ(calls, 0) << "a refused grid finds nothing";
    // Takes the place of the far shape and is distant along x only, so the set is stretched on one
    // axis.
    looking.back() = TriggerShape::Circle({1e5f, 0}, 0.1f);
    EXPECT_FALSE(grid.Build(binned, {0.1f, 0.1f}, looking)) << "a long thin set";

    // An empty set on either side is accepted, not refused, and there is then nothing to offer.
    EXPECT_TRUE(grid.Build({}, {}, looking));
    EXPECT_TRUE(grid.Build(binned, {0.1f, 0.1f}, {}));
    grid.ForEachNear(looking[0], [&](const BinGrid::Binned&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

}  // namespace
