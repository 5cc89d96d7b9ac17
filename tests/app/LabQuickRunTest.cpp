// On the figures of the lab's quick run (ctest runs it first and names its
// folder in NV_LAB_REPORT): each world's last level is harder than its first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "app/lab/LabReport.h"

namespace {

TEST(LabQuickRun, DifficultyRisesAcrossEachWorld) {
    const char* dir = std::getenv("NV_LAB_REPORT");
    if (!dir) GTEST_SKIP() << "run by ctest after the lab's quick run";
    const auto levels = app::lab::ReadLevelFigures(std::filesystem::path(dir) / "levels.csv");
    ASSERT_FALSE(levels.empty());
    std::map<int, std::pair<app::lab::LevelFigures, app::lab::LevelFigures>> worlds;  // first and last played
    for (const auto& l : levels) {
        auto [it, added] = worlds.try_emplace(app::lab::WorldOf(l.level), l, l);
        if (l.level < it->second.first.level) it->second.first = l;
        if (l.level > it->second.second.level) it->second.second = l;
    }
    for (const auto& [world, ends] : worlds) {
        if (ends.first.level == ends.second.level) continue;
        EXPECT_LT(ends.first.difficulty, ends.second.difficulty)
            << "world " << world << ": level " << ends.first.level << " against level " << ends.second.level;
    }
}

}  // namespace
