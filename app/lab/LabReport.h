// What the level lab makes of its runs: the figures of each level by skill,
// a difficulty measure, and the report (tables, plots and a page that shows
// them).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/lab/LabRun.h"

namespace app::lab {

struct SkillFigures {
    int runs = 0, wins = 0;
    double winRate = 0;
    double seconds = 0, stars = 0;  // over the won runs
    double livesLost = 0, score = 0;
};

struct LevelFigures {
    int level = 0;
    SkillFigures strong, slow, idle;
    long peakObjects = 0;
    double peakAtSeconds = 0;   // in the run with the most objects
    double slowestFrameMs = 0;  // of every run
    double frameP99Ms = 0;      // the worst run's 99th percentile
    // The lives the two autopilots lose on average, plus the minutes the strong
    // one takes to win: 0 for a level nobody is ever touched in and that ends at once.
    double difficulty = 0;
};

// Levels in a world, and the world of a level (counted from 1).
constexpr int kLevelsPerWorld = 12;
inline int WorldOf(int level) { return (level - 1) / kLevelsPerWorld + 1; }

std::vector<LevelFigures> Summarise(const std::vector<LabRun>& runs);

struct Verdict {
    std::vector<std::string> refusedFiles;  // a line each: the file and what is wrong
    std::vector<int> neverWon;              // by the strong autopilot, with any seed
    std::vector<int> wonIdle;               // by a ship left alone on more than a tenth of its seeds
    std::vector<int> failedRuns;            // levels with a run that crashed or never started
    bool passed() const { return refusedFiles.empty() && neverWon.empty() && failedRuns.empty(); }
};

Verdict Judge(const std::vector<LevelFigures>& levels, const std::vector<LabRun>& runs,
              std::vector<std::string> refusedFiles);

// Writes runs.csv, levels.csv, report.txt, the plots and index.html into `dir`.
// Plots need gnuplot; without it the page says so and the rest is written.
void WriteReport(const std::filesystem::path& dir, const std::vector<LabRun>& runs,
                 const std::vector<LevelFigures>& levels, const Verdict& verdict, const std::string& how);

// levels.csv read back: the level and its difficulty (what tests check).
std::vector<LevelFigures> ReadLevelFigures(const std::filesystem::path& csv);

}  // namespace app::lab
