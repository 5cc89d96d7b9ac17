/*
 * Checks a grid that is built once from a set of filed shapes and then, given only a probe's
 * centre, offers the indices of the shapes near it. Random shapes go through Build together with a
 * reach, and each offer is compared with a direct Touches test on the same pair. The other test
 * feeds Build sets that are too spread out and expects it to return false and leave the grid
 * finding nothing.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/ProbeGrid.h"

using namespace engine;

namespace {

// A box gets full sides up to twice `largest`, so its half extents have the same upper bound as a
// circle's radius. A size of 0 makes every shape a point.
TriggerShape Shape(Rng& rng, float largest) {
    const Vector2 c{rng.Range(-3.0f, 3.0f), rng.Range(-5.0f, 5.0f)};
    if (rng.Value() < 0.5f) return TriggerShape::Circle(c, rng.Range(0.0f, largest));
    return TriggerShape::Box(c, {rng.Range(0.0f, 2 * largest), rng.Range(0.0f, 2 * largest)});
}

// Every filed shape a probe touches is offered once, whatever the sizes of the
// shapes, the probes and the cells; probes also land on cell edges and corners.
TEST(ProbeGrid, OffersEveryTouchedShapeOnce) {
    struct Case {
        float filedSize, probeSize;
        int filed;
    };
    const Case cases[] = {{0.4f, 0.08f, 60}, {0.08f, 0.4f, 200}, {0.6f, 0.3f, 300},
                          {3.0f, 0.1f, 10},  {0.0f, 0.0f, 100},  {0.3f, 0.3f, 1}};
    Rng rng(17);
    for (const Case& c : cases) {
        std::vector<TriggerShape> filed;
        for (int i = 0; i < c.filed; ++i) filed.push_back(Shape(rng, c.filedSize));
        std::vector<TriggerShape> probes;
        for (int i = 0; i < 500; ++i) probes.push_back(Shape(rng, c.probeSize));
        for (const TriggerShape& f : filed)  // on the very edges of what they may touch
            probes.push_back(TriggerShape::Circle(f.centre + f.extent + Vector2{c.probeSize, 0}, c.probeSize));
        // The lookup gets no probe size, so Build must be told the largest half extents of the
        // probes beforehand, taken per axis.
        Vector2 reach{0, 0};
        for (const TriggerShape& p : probes) reach = {std::max(reach.x, p.extent.x), std::max(reach.y, p.extent.y)};

        ProbeGrid grid;
        ASSERT_TRUE(grid.Build(filed, reach)) << "case of " << c.filed;
        for (std::size_t p = 0; p < probes.size(); ++p) {
            std::map<uint32_t, int> offered;
            grid.ForEachNear(probes[p].centre, [&](uint32_t f) { ++offered[f]; });
            for (uint32_t f = 0; f < filed.size(); ++f) {
                // A shape that the probe does not touch may still be offered, so 0 and 1 both pass
                // here; a touched one must have exactly 1.
                const int times = offered.count(f) ? offered[f] : 0;
                ASSERT_LE(times, 1) << "offered twice";
                if (probes[p].Touches(filed[f])) {
                    ASSERT_EQ(times, 1) << "case of " << c.filed << ", probe " << p;
                }
            }
        }
    }
}

TEST(ProbeGrid, RefusesSetsThatMakeAPoorGrid) {
    Rng rng(3);
    std::vector<TriggerShape> filed;
    for (int i = 0; i < 50; ++i) filed.push_back(Shape(rng, 0.3f));
    ProbeGrid grid;
    EXPECT_TRUE(grid.Build(filed, {0.1f, 0.1f}));
    filed.push_back(TriggerShape::Circle({1e5f, -2e5f}, 0.1f));
    EXPECT_FALSE(grid.Build(filed, {0.1f, 0.1f})) << "a shape far from the rest";
    int calls = 0;
    // The first Build succeeded with this same shape in the set, so a call here would mean the
    // refused Build had left old contents behind.
    grid.ForEachNear(filed[0].centre, [&](uint32_t) { ++calls; });
    EXPECT_EQ(calls, 0) << "a refused grid finds nothing";
    filed.back() = TriggerShape::Circle({1e5f, 0}, 0.1f);
    EXPECT_FALSE(grid.Build(filed, {0.1f, 0.1f})) << "a long thin set";

    EXPECT_TRUE(grid.Build({}, {0.1f, 0.1f}));
    grid.ForEachNear({0, 0}, [&](uint32_t) { ++calls; });
    EXPECT_EQ(calls, 0);
}

}  // namespace
