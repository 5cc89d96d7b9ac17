/*
 * Checks the static rules of GameController with plain numbers, without a scene: stars, rewards,
 * and the pool group and music chosen by level index.
 */
#include <gtest/gtest.h>

#include "game/levelrun/GameController.h"

using game::GameController;

namespace {

// A level of 4 waves at 120 s each: T = 480 s.
TEST(Rating, StarTableAtItsBoundaries) {
    struct Case {
        int lives, seconds, stars;
    };
    // Lives cap the stars while time lasts, then the limits are 480 s for three, 490 s for two and
    // 510 s for one.
    const Case cases[] = {
        {3, 480, 3}, {3, 481, 2}, {2, 490, 2}, {2, 491, 1}, {1, 510, 1}, {3, 511, 0}, {1, 511, 0}, {1, 0, 1}, {0, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameController::StarsFor(c.lives, c.seconds, 480), c.stars)
            << c.lives << " lives, " << c.seconds << " s";
}

TEST(Rating, RewardIsPickedUpPlusPerStarAndLife) {
    // 12 + 20 * (2 + 2) = 92.
    EXPECT_EQ(GameController::RewardFor(12, 20, 2, 2), 92);
    EXPECT_EQ(GameController::RewardFor(0, 1, 2, 2), 4);
}

TEST(LevelTables, PoolGroupAndMusicAreCutAtDifferentPlaces) {
    struct Case {
        int index, group, world;
    };
    // Music changes at index 12, the pool group one later at 13. Index 60 still has group 4 but no
    // music world (0); 61 has neither.
    const Case cases[] = {{0, 0, 1},  {11, 0, 1}, {12, 0, 2}, {13, 1, 2}, {24, 1, 3}, {25, 2, 3}, {36, 2, 4},
                          {37, 3, 4}, {48, 3, 5}, {49, 4, 5}, {59, 4, 5}, {60, 4, 0}, {61, -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameController::PoolGroupFor(c.index), c.group) << "level index " << c.index;
        EXPECT_EQ(GameController::MusicWorldFor(c.index), c.world) << "level index " << c.index;
    }
}

}  // namespace
