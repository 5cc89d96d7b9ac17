// The sixty levels as a player meets them: five worlds of twelve, each world's
// own enemies met in its levels, new enemies one level at a time, and a shower
// of rocks somewhere in every world.
#include <gtest/gtest.h>

#include <set>

#include "content/art/WorldLook.h"
#include "content/levels/LevelLibrary.h"

namespace {

constexpr int kPerWorld = 12;

// Level numbers count from 1 while the library counts from 0. A number without data yields one
// shared empty level, so the reference stays valid and the test goes on to fail at the backdrop
// check.
const content::LevelData& LevelAt(const content::LevelLibrary& levels, int number) {
    static const content::LevelData none;
    const content::LevelData* data = levels.data(number - 1);
    return data ? *data : none;
}

// Rocks and arrow formations don't count as new enemies, so a level may bring them along with one
// new ship.
bool IsShip(const std::string& enemy) { return enemy != "Asteroid" && enemy != "ArrowFormation"; }

TEST(WorldRoster, EachWorldMeetsItsOwnEnemiesOneAtATime) {
    const content::LevelLibrary levels = content::LevelLibrary::Load(content::GameLevelDirectory());
    ASSERT_EQ(levels.count(), content::kMaxLevels);
    std::set<std::string> met;
    for (const content::WorldLook& world : content::WorldLooks()) {
        SCOPED_TRACE("world " + std::to_string(world.number));
        std::set<std::string> inWorld;
        bool shower = false;
        // World 2, for example, runs from level 13 to level 24.
        for (int number = (world.number - 1) * kPerWorld + 1; number <= world.number * kPerWorld; ++number) {
            const content::LevelData& level = LevelAt(levels, number);
            std::set<std::string> fresh;
            for (const content::WaveData& wave : level.waves) {
                inWorld.insert(wave.enemy);
                shower = shower || wave.showerDuration.has_value();
                if (IsShip(wave.enemy) && !met.count(wave.enemy)) fresh.insert(wave.enemy);
            }
            // Level 1 is let off, since nothing has been met before it and all its ships are new.
            if (number > 1) {
                EXPECT_LE(fresh.size(), 1u) << "level " << number << " brings several new enemies";
            }
            // Added after the waves are read, and kept from world to world: a ship seen in an
            // earlier world is not new again.
            met.insert(fresh.begin(), fresh.end());
            EXPECT_EQ(std::set<std::string>(level.backgroundSprites.begin(), level.backgroundSprites.end()),
                      std::set<std::string>(std::begin(world.nebula), std::end(world.nebula)))
                << "level " << number << " is not drawn over its world's clouds";
        }
        for (const std::string& own : world.enemies) EXPECT_TRUE(inWorld.count(own)) << own << " never flies";
        EXPECT_TRUE(shower) << "no asteroid shower";
    }
}

}  // namespace
