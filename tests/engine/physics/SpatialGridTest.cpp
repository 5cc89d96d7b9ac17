/*
 * Tests a grid of boxes against a plain loop over the same boxes. Build files the boxes under
 * their indices, after which Query reports those that touch a rectangle and Trace offers those
 * along a ray. Query has to be exact and free of repeats, while Trace may offer too much but must
 * not leave out a box that the ray really hits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/SpatialGrid.h"
#include "engine/physics/TriggerShape.h"

using namespace engine;

namespace {

// A field of small boxes with a few far-off strays, the way bullets that were
// never recycled end up.
std::vector<Rect> Field(Rng& rng, int count) {
    std::vector<Rect> boxes;
    for (int i = 0; i < count; ++i) {
        const Vector2 c{rng.Range(-3.0f, 3.0f), rng.Range(-5.0f, 5.0f)};
        // Half sizes, doubled below. They may come close to 0, so very thin boxes are part of the
        // field.
        const Vector2 h{rng.Range(0.0f, 0.6f), rng.Range(0.0f, 0.6f)};
        boxes.push_back(Rect::FromCentre(c, h * 2));
    }
    // The strays take the last two indices: with a count of 300 they are 300 and 301.
    boxes.push_back(Rect::FromCentre({1e5f, -2e5f}, {0.2f, 0.2f}));
    boxes.push_back(Rect::FromCentre({-40, 3}, {0.2f, 0.2f}));
    return boxes;
}

TEST(SpatialGrid, QueryFindsExactlyTheOverlappingBoxesOnce) {
    Rng rng(7);
    const auto boxes = Field(rng, 300);
    // Boxes are up to 1.2 wide, so at 0.25 one box can cover several cells, and at 3 many boxes
    // can share one.
    for (float cell : {0.25f, 1.0f, 3.0f}) {
        SpatialGrid grid(cell);
        grid.Build(boxes);
        for (int q = 0; q < 200; ++q) {
            // A half size of 1e6 takes in even the stray at (1e5, -2e5), so such a query must
            // return every box.
            const float half = q % 10 == 0 ? 1e6f : rng.Range(0.0f, 2.0f);  // now and then, a huge query
            const Rect query = Rect::FromCentre({rng.Range(-4.0f, 4.0f), rng.Range(-6.0f, 6.0f)}, {2 * half, 2 * half});
            // A multiset keeps repeats, so a box reported twice makes the comparison fail.
            std::multiset<uint32_t> found;
            grid.Query(query, [&](uint32_t id) { found.insert(id); });
            std::multiset<uint32_t> expected;
            for (uint32_t i = 0; i < boxes.size(); ++i)
                if (boxes[i].Touches(query)) expected.insert(i);
            ASSERT_EQ(found, expected) << "cell " << cell << ", query " << q;
        }
    }
}

TEST(SpatialGrid, TraceOffersEveryBoxTheRayCrosses) {
    Rng rng(11);
    const auto boxes = Field(rng, 300);
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (float cell : {0.25f, 1.0f}) {
        SpatialGrid grid(cell);
        grid.Build(boxes);
        for (int r = 0; r < 200; ++r) {
            const Vector2 origin{rng.Range(-8.0f, 8.0f), rng.Range(-8.0f, 8.0f)};
            const float angle = rng.Range(0.0f, 2 * kPi);
            const Vector2 dir{std::cos(angle), std::sin(angle)};
            // Every fourth ray has no end, so the walk must stop by itself once it has passed the
            // boxes.
            const float reach = r % 4 == 0 ? kInf : rng.Range(0.0f, 12.0f);
            // A plain set, since a box may be offered more than once here.
            std::set<uint32_t> offered;
            grid.Trace(origin, dir, reach, [&](uint32_t id) {
                offered.insert(id);
                return kInf;  // never satisfied: walk the whole ray
            });
            for (uint32_t i = 0; i < boxes.size(); ++i) {
                float t;
                const TriggerShape box = TriggerShape::Box(boxes[i].centre(), boxes[i].size());
                // The exact ray test decides which boxes must have been offered; extra offers are
                // not checked.
                if (box.Raycast(origin, dir, reach, t)) {
                    ASSERT_TRUE(offered.count(i)) << "ray " << r << " box " << i;
                }
            }
        }
    }
}

// Building from no boxes must leave a grid that both kinds of lookup can use without calling back.
TEST(SpatialGrid, EmptyGridFindsNothing) {
    SpatialGrid grid;
    grid.Build({});
    int calls = 0;
    grid.Query(Rect{{-1, -1}, {1, 1}}, [&](uint32_t) { ++calls; });
    grid.Trace({0, 0}, {1, 0}, 10, [&](uint32_t) { return float(++calls); });
    EXPECT_EQ(calls, 0);
}

}  // namespace
