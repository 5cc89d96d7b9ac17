// An asteroid shower's lanes: rocks fall all over the field but never into the
// band kept clear, and that band moves slowly enough for a ship to stay in it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/runtime/Runtime.h"
#include "game/enemies/ShowerLanes.h"
#include "game/enemies/Wave.h"

using game::ShowerLanes;

namespace {

TEST(ShowerLanes, NoRockEntersTheClearBand) {
    const ShowerLanes lanes;
    float lowest = lanes.halfWidth, highest = -lanes.halfWidth;
    for (float t = 0; t < 30; t += 0.37f) {
        const float gap = lanes.GapAt(t);
        ASSERT_LE(std::abs(gap) + lanes.clearWidth / 2, lanes.halfWidth + 1e-4f) << "the band stays on the field";
        for (float where : {0.0f, 0.2f, 0.49f, 0.5f, 0.51f, 0.8f, 1.0f})
            for (float slant : {0.0f, 0.5f, 1.0f}) {
                const ShowerLanes::Lane lane = lanes.LaneFor(where, slant, gap);
                SCOPED_TRACE(testing::Message() << "t " << t << " where " << where << " slant " << slant);
                for (float x : {lane.start, lane.end}) {
                    EXPECT_GE(std::abs(x - gap), lanes.clearWidth / 2 - 1e-4f);
                    EXPECT_LE(std::abs(x), lanes.halfWidth + 1e-4f);
                }
                EXPECT_EQ(lane.start < gap, lane.end < gap) << "a rock keeps to its side of the band";
                EXPECT_LE(std::abs(lane.end - lane.start), lanes.drift + 1e-4f);
                lowest = std::min(lowest, lane.start);
                highest = std::max(highest, lane.start);
            }
    }
    EXPECT_LT(lowest, -lanes.halfWidth + 0.1f) << "rocks still fall all over the field";
    EXPECT_GT(highest, lanes.halfWidth - 0.1f);
}

TEST(ShowerLanes, TheBandSweepsSteadilyFromSideToSide) {
    const ShowerLanes lanes;
    const float reach = lanes.halfWidth - lanes.clearWidth / 2;
    EXPECT_FLOAT_EQ(lanes.GapAt(0), 0) << "it starts in the middle";
    float left = 0, right = 0;
    constexpr float kDt = 1.0f / 60;
    for (float t = 0; t < 40; t += kDt) {
        EXPECT_LE(std::abs(lanes.GapAt(t + kDt) - lanes.GapAt(t)), lanes.sweepSpeed * kDt + 1e-4f);
        left = std::min(left, lanes.GapAt(t));
        right = std::max(right, lanes.GapAt(t));
    }
    EXPECT_NEAR(left, -reach, 0.02f);
    EXPECT_NEAR(right, reach, 0.02f);
}

// The wave sends its first rock in its first frame, before the lanes' first
// frame: the path must lie off the band as soon as the shower is out.
TEST(ShowerLanes, TheFirstRockFallsOutsideTheBandToo) {
    engine::Runtime rt;
    engine::GameObject& shower = engine::CreateObject("Shower");
    const game::ShowerLanes* lanes = nullptr;
    {
        engine::Core::BuildScope scope;  // as a copy of the shower's template is made
        auto& wave = shower.AddComponent<game::Wave>();
        wave.AddPathPoint({0, 6, 0});
        wave.AddPathPoint({0, -6, 0});
        lanes = &shower.AddComponent<game::ShowerLanes>();
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const float x = shower.GetComponent<game::Wave>()->pathPoints[i]->transform().position().x;
        EXPECT_GE(std::abs(x - lanes->GapAt(0)), lanes->clearWidth / 2 - 1e-4f) << "point " << i;
    }
}

}  // namespace
