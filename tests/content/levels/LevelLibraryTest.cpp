#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "content/levels/LevelLibrary.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/levelrun/LevelController.h"
#include "support/ScratchDir.h"

using content::LevelLibrary;
namespace fs = std::filesystem;

namespace {

TEST(GameLevels, EveryShippedLevelLoadsClean) {
    const LevelLibrary levels = LevelLibrary::Load(content::ContentDirectory() + "/levels");
    for (const auto& e : levels.errors()) ADD_FAILURE() << e.Describe();
    ASSERT_EQ(levels.count(), content::kMaxLevels);
    for (int i = 0; i < levels.count(); ++i) EXPECT_TRUE(levels.playable(i)) << "level " << i + 1;
}

// The levels teach their ships one at a time: no level brings two ships the
// player has not met before (formations, rocks and bosses aside), and the first
// level brings a single kind.
TEST(GameLevels, NewShipsComeOneAtATime) {
    const LevelLibrary levels = LevelLibrary::Load(content::ContentDirectory() + "/levels");
    std::set<std::string> met;
    for (int i = 0; i < levels.count(); ++i) {
        const content::LevelData* level = levels.data(i);
        ASSERT_NE(level, nullptr) << "level " << i + 1;
        std::set<std::string> fresh;
        for (const content::WaveData& w : level->waves) {
            const bool ships = !w.boss && !w.showerDuration && w.enemyGroup == 1;  // one ship a spawn
            if (ships && !met.contains(w.enemy)) fresh.insert(w.enemy);
        }
        EXPECT_LE(fresh.size(), 1u) << "level " << i + 1 << " brings " << fresh.size() << " new ships";
        if (i == 0) {
            EXPECT_EQ(fresh.size(), 1u) << "the first level brings one kind of ship";
        }
        met.insert(fresh.begin(), fresh.end());
    }
}

const fs::path shipped = content::ContentDirectory() + "/levels";

// A broken file is refused on its own: the levels around it keep their numbers and play.
TEST(GameLevels, ABrokenFileIsRefusedAndTheOthersStillPlay) {
    const testing_support::ScratchDir scratch{"levels"};
    const fs::path& dir = scratch.path();
    fs::copy_file(shipped / "level-01.json", dir / "level-01.json");
    fs::copy_file(shipped / "level-02.json", dir / "level-03.json");
    std::ofstream(dir / "level-02.json") << R"({ "waves": [ { "enemy": "Nobody" } ] })";

    engine::log::Capture logs;
    const LevelLibrary levels = LevelLibrary::Load(dir.string());
    EXPECT_EQ(levels.count(), 3);
    EXPECT_TRUE(levels.playable(0));
    EXPECT_FALSE(levels.playable(1));
    EXPECT_TRUE(levels.playable(2));
    ASSERT_FALSE(levels.errors().empty());
    EXPECT_NE(levels.errors()[0].file.find("level-02.json"), std::string::npos);
    EXPECT_TRUE(logs.Contains("level refused:"));

    engine::Runtime rt;
    auto& refused = engine::CreateObject("Level2").AddComponent<game::LevelController>();
    levels.Configure(refused, 1);
    EXPECT_TRUE(refused.enemyWaves.empty()) << "a refused level is set up as an empty one";
}

// A file named for a level out of range is left out with one line, and
// neither gaps nor huge numbers make the library grow.
TEST(GameLevels, FileNamesOutOfRangeAreIgnoredWithOneLineEach) {
    const testing_support::ScratchDir scratch{"names"};
    const fs::path& dir = scratch.path();
    fs::copy_file(shipped / "level-01.json", dir / "level-01.json");
    const char* const outOfRange[] = {"level-99999999999.json", "level-2000000000.json", "level-100000.json",
                                      "level-61.json", "level-0.json"};
    for (const char* name : outOfRange) std::ofstream(dir / name) << "{}";

    engine::log::Capture logs;
    const LevelLibrary levels = LevelLibrary::Load(dir.string());
    EXPECT_EQ(levels.count(), 1);
    EXPECT_TRUE(levels.errors().empty());
    for (const char* name : outOfRange) {
        const auto lines = logs.lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) {
                                    return l.find(name) != std::string::npos &&
                                           l.find("level numbers run from 1 to 60") != std::string::npos;
                                }),
                  1)
            << name;
    }
    EXPECT_LE(logs.lines().size(), 6u);
}

// A gap in the numbers is a missing level, named as its file would be.
TEST(GameLevels, AMissingLevelIsReportedByItsFileName) {
    const testing_support::ScratchDir scratch{"gap"};
    const fs::path& dir = scratch.path();
    fs::copy_file(shipped / "level-01.json", dir / "level-01.json");
    fs::copy_file(shipped / "level-03.json", dir / "level-03.json");
    const LevelLibrary levels = LevelLibrary::Load(dir.string());
    EXPECT_FALSE(levels.playable(1));
    ASSERT_EQ(levels.errors().size(), 1u);
    EXPECT_EQ(levels.errors()[0].file, (dir / "level-02.json").string());
    EXPECT_EQ(levels.errors()[0].what, "is missing");
}

}  // namespace
