/*
 * Checks the static functions that turn a weapon power or a shot count into guns, angles and beam
 * widths. They are called directly, with no rig or running game, so the tables here fix the exact
 * values and, for the laser, the order of the shots.
 */
#include <gtest/gtest.h>

#include "game/ship/PlayerShooting.h"
#include "game/ship/ScatteringProjectilesCreator.h"

using game::PlayerShooting;
using Gun = PlayerShooting::Gun;

namespace {

TEST(FiringPattern, ShortLaserByPower) {
    struct Case {
        int power;
        std::vector<PlayerShooting::Shot> shots;
    };
    // Power 5 repeats the pattern of power 4, and power 0 gives no shots at all.
    const std::vector<Case> cases = {
        {1, {{Gun::Right, 0}, {Gun::Left, 0}}},
        {2, {{Gun::Central, 0}, {Gun::Right, -5}, {Gun::Left, 5}}},
        {3, {{Gun::Central, 0}, {Gun::Right, -5}, {Gun::Left, 5}, {Gun::Left, 15}, {Gun::Right, -15}}},
        {4,
         {{Gun::Central, -2}, {Gun::Central, 2}, {Gun::Right, -5}, {Gun::Left, 5}, {Gun::Left, 15}, {Gun::Right, -15}}},
        {5,
         {{Gun::Central, -2}, {Gun::Central, 2}, {Gun::Right, -5}, {Gun::Left, 5}, {Gun::Left, 15}, {Gun::Right, -15}}},
        {0, {}},
    };
    for (const Case& c : cases) {
        const auto got = PlayerShooting::LaserPattern(c.power);
        // Equal sizes must be asserted first, since the loop indexes both lists.
        ASSERT_EQ(got.size(), c.shots.size()) << "power " << c.power;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].gun, c.shots[i].gun) << "power " << c.power << " shot " << i;
            EXPECT_EQ(got[i].angle, c.shots[i].angle) << "power " << c.power << " shot " << i;
        }
    }
}

TEST(FiringPattern, RayWidthByPower) {
    // Indexed by power: 0 shares the width of 1, and 5 that of 4.
    const float widths[] = {0.25f, 0.25f, 0.3f, 0.35f, 0.4f, 0.4f};
    for (int power = 0; power <= 5; ++power) EXPECT_FLOAT_EQ(PlayerShooting::RayWidthFor(power), widths[power]);
}

TEST(ScatteringRing, AnglesStartDownAndStepInWholeDegrees) {
    EXPECT_EQ(game::ScatteringProjectilesCreator::RingAngles(4), (std::vector<float>{270, 360, 450, 540}));
    const auto seven = game::ScatteringProjectilesCreator::RingAngles(7);
    ASSERT_EQ(seven.size(), 7u);
    // 360 / 7 is about 51.43, and the step drops the fraction.
    EXPECT_EQ(seven[1] - seven[0], 51);
    EXPECT_TRUE(game::ScatteringProjectilesCreator::RingAngles(0).empty());
}

TEST(ScatteringRing, AFanOpensEvenlyAboutStraightDown) {
    using game::ScatteringProjectilesCreator;
    // Five shots leave four gaps, so the step is 60 / 4 = 15, starting at 180 - 30 = 150.
    EXPECT_EQ(ScatteringProjectilesCreator::FanAngles(5, 60), (std::vector<float>{150, 165, 180, 195, 210}));
    EXPECT_EQ(ScatteringProjectilesCreator::FanAngles(2, 30), (std::vector<float>{165, 195}));
    // One shot has no gap to spread over, so it goes straight down.
    EXPECT_EQ(ScatteringProjectilesCreator::FanAngles(1, 60), (std::vector<float>{180}));
    EXPECT_TRUE(ScatteringProjectilesCreator::FanAngles(0, 60).empty());
}

}  // namespace
