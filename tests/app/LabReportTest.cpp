// The level lab's figures: what a level's runs add up to, what fails the lab,
// and that its tables read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/lab/LabReport.h"
#include "app/lab/LabRun.h"

namespace {

using app::lab::LabRun;
using app::lab::Skill;
using End = LabRun::End;

// Builds a run whose other figures follow from the arguments, so the tests can work out totals by
// hand: a win with one life lost earns 2 stars, and any other end earns none. The peak falls
// halfway through the run.
LabRun MakeRun(int level, Skill skill, uint64_t seed, End end, int seconds, int livesLost, long objects = 10) {
    LabRun r;
    r.job = {level, skill, seed};
    r.end = end;
    r.seconds = seconds;
    r.livesLost = livesLost;
    r.stars = end == End::Won ? 3 - livesLost : 0;
    r.score = 1000 * level;
    r.peakObjects = objects;
    r.peakAtSeconds = seconds / 2.0;
    r.slowestFrameMs = 0.5 * level;
    return r;
}

// Level 1 is won by everyone but a ship left alone; level 2 by nobody but a
// ship left alone; a run of level 3 crashed.
const std::vector<LabRun> kRuns = {
    MakeRun(1, Skill::Strong, 1, End::Won, 60, 0),   MakeRun(1, Skill::Strong, 2, End::Won, 120, 1),
    MakeRun(1, Skill::Slow, 1, End::Won, 90, 2),     MakeRun(1, Skill::Slow, 2, End::Lost, 30, 3, 40),
    MakeRun(1, Skill::Idle, 1, End::Lost, 20, 3),    MakeRun(1, Skill::Idle, 2, End::Undecided, 1200, 0),
    MakeRun(2, Skill::Strong, 1, End::Lost, 50, 3),  MakeRun(2, Skill::Slow, 1, End::Lost, 40, 3),
    MakeRun(2, Skill::Idle, 1, End::Won, 300, 0),    MakeRun(3, Skill::Strong, 1, End::Won, 30, 0),
    MakeRun(3, Skill::Strong, 2, End::Failed, 0, 0),
};

// The expected values show which runs each mean covers: seconds are taken over the wins, lives
// lost over all runs of that skill.
TEST(LabFigures, AddUpEachLevelBySkill) {
    const auto levels = app::lab::Summarise(kRuns);
    ASSERT_EQ(levels.size(), 3u);
    const auto& one = levels[0];
    EXPECT_EQ(one.level, 1);
    EXPECT_EQ(one.strong.wins, 2);
    EXPECT_DOUBLE_EQ(one.strong.seconds, 90);  // over the wins
    EXPECT_DOUBLE_EQ(one.strong.stars, 2.5);
    EXPECT_DOUBLE_EQ(one.slow.winRate, 0.5);
    EXPECT_DOUBLE_EQ(one.slow.seconds, 90);  // the lost run does not count
    // The lost run does count here: (2 + 3) / 2.
    EXPECT_DOUBLE_EQ(one.slow.livesLost, 2.5);
    EXPECT_EQ(one.idle.runs, 2);
    EXPECT_EQ(one.idle.wins, 0);
    // Slow's second run holds the peak, 40 objects against 10 elsewhere, at half of its 30
    // seconds.
    EXPECT_EQ(one.peakObjects, 40);
    EXPECT_DOUBLE_EQ(one.peakAtSeconds, 15);
    // Lives lost by both autopilots, (0 + 1 + 2 + 3) / 4, plus 1.5 minutes to win.
    EXPECT_DOUBLE_EQ(one.difficulty, 1.5 + 1.5);
    // Never won by an autopilot: every life lost, and no time to win.
    EXPECT_DOUBLE_EQ(levels[1].difficulty, 3);
}

// Level 2 is named twice, since both autopilots lose it and the idle ship wins it; level 3 is
// named for its failed run, although its other run was won.
TEST(LabFigures, TheVerdictNamesWhatFailsTheLab) {
    const auto levels = app::lab::Summarise(kRuns);
    const auto clean = app::lab::Judge(levels, kRuns, {});
    EXPECT_EQ(clean.neverWon, std::vector<int>{2});
    EXPECT_EQ(clean.wonIdle, std::vector<int>{2});
    EXPECT_EQ(clean.failedRuns, std::vector<int>{3});
    EXPECT_FALSE(clean.passed());

    // The first six runs are all of level 1, which both autopilots can win and the idle ship does
    // not.
    const std::vector<LabRun> good(kRuns.begin(), kRuns.begin() + 6);
    EXPECT_TRUE(app::lab::Judge(app::lab::Summarise(good), good, {}).passed());
    // The same good runs fail once the third argument reports a problem with a level file.
    EXPECT_FALSE(app::lab::Judge(app::lab::Summarise(good), good, {"level-02.json: /: is missing"}).passed());
}

TEST(LabFigures, ARunCrossesToTheLabAndBackAsOneLine) {
    // The seed needs more than 32 bits, so a narrower type on the way would change it.
    LabRun r = MakeRun(7, Skill::Slow, 123456789012345ull, End::Undecided, 1200, 2, 97);
    r.slowestFrameMs = 1.25;
    r.frameP99Ms = 0.5;
    r.meanFrameMs = 0.125;
    const std::string line = app::lab::Encode(r);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto back = app::lab::Decode(line);
    ASSERT_TRUE(back);
    // Comparing the encoded lines checks all the encoded fields at once; the two enums are also
    // checked by value below.
    EXPECT_EQ(app::lab::Encode(*back), line);
    EXPECT_EQ(back->job.skill, Skill::Slow);
    EXPECT_EQ(back->end, End::Undecided);
    // Nothing at all, a line cut short, an unknown skill and an unknown end must each be refused.
    for (const char* broken : {"", "7 slow", "7 clumsy 1 won 3 0 10 0 5 1 1 1 1", "7 slow 1 drawn 3 0 10 0 5 1 1 1 1"})
        EXPECT_FALSE(app::lab::Decode(broken)) << broken;
}

TEST(LabFigures, TheLevelTableReadsBack) {
    // The process id keeps test processes running side by side out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("nv-lab-report-" + std::to_string(getpid()));
    const auto levels = app::lab::Summarise(kRuns);
    app::lab::WriteReport(dir, kRuns, levels, app::lab::Judge(levels, kRuns, {}), "a test");
    const auto back = app::lab::ReadLevelFigures(dir / "levels.csv");
    ASSERT_EQ(back.size(), levels.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].level, levels[i].level);
        // The table holds the difficulty as text, so a small rounding difference is allowed.
        EXPECT_NEAR(back[i].difficulty, levels[i].difficulty, 1e-3);
    }
    std::ifstream report(dir / "report.txt");
    const std::string text((std::istreambuf_iterator<char>(report)), {});
    EXPECT_NE(text.find("Never won by the strong autopilot: 2"), std::string::npos) << text;
    EXPECT_NE(text.find("FAILED"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "index.html"));
    // A file that is not the level table reads as no levels.
    EXPECT_TRUE(app::lab::ReadLevelFigures(dir / "report.txt").empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
