#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/WidestExtent.h"

using namespace engine;

namespace {

// Shapes of a few sizes come and go, the widest too, and the set empties now and
// then: the widest half-size on each axis always matches a walk over the set.
TEST(WidestExtent, MatchesTheSetAsShapesComeAndGo) {
    Rng rng(11);
    const float sizes[] = {0, 0.08f, 0.3f, 0.4f, 1.5f};
    auto size = [&] { return sizes[rng.Range(0, 5)]; };
    WidestExtent widest;
    std::vector<TriggerShape> set;
    for (int step = 0; step < 2000; ++step) {
        const bool add = set.empty() || (step / 250 % 2 == 0 ? rng.Value() < 0.6f : rng.Value() < 0.4f);
        if (add) {
            set.push_back(TriggerShape::Box({0, 0}, {2 * size(), 2 * size()}));
            widest.Add(set.back().extent);
        } else {
            const std::size_t k = static_cast<std::size_t>(rng.Range(0, static_cast<int>(set.size())));
            widest.Remove(set[k].extent);
            set[k] = set.back();
            set.pop_back();
        }
        if (step % 3 != 0) continue;  // asked now and then, as a step does
        Vector2 expect{0, 0};
        for (const TriggerShape& s : set) expect = {std::max(expect.x, s.extent.x), std::max(expect.y, s.extent.y)};
        ASSERT_EQ(widest.Of(set), expect) << "step " << step << ", " << set.size() << " shapes";
    }
}

}  // namespace
