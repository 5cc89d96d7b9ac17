/*
 * Chooses the levels, lays out one job for each level, skill and seed, has them played in parallel
 * and turns the runs into a report and an exit code. Level files that were refused do not stop the
 * lab: their errors travel along to the verdict, and the levels that can be played still are.
 */
#include "app/lab/Lab.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "app/lab/LabReport.h"
#include "app/lab/LabRun.h"
#include "content/levels/LevelLibrary.h"

namespace app::lab {

namespace {

// With 12 levels to a world, a count of 30 gives 1, 12, 13, 24, 25: the last world is cut short,
// so its closing level is left out.
std::vector<int> QuickLevels(int count) {
    std::vector<int> levels;
    for (int first = 1; first <= count; first += kLevelsPerWorld)
        for (int level : {first, first + kLevelsPerWorld - 1})
            if (level <= count) levels.push_back(level);
    return levels;
}

std::vector<int> EveryLevel(int count) {
    std::vector<int> levels(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) levels[static_cast<std::size_t>(i)] = i + 1;
    return levels;
}

// Seeds count from 1 and are the same for each level and skill, so results can be compared. The
// jobs of a level stay together, which Judge relies on to name a failed level once.
std::vector<LabJob> Plan(const std::vector<int>& levels, int seeds, int idleSeeds) {
    std::vector<LabJob> jobs;
    for (int level : levels) {
        for (Skill skill : {Skill::Strong, Skill::Slow})
            for (int s = 1; s <= seeds; ++s) jobs.push_back({level, skill, static_cast<uint64_t>(s)});
        for (int s = 1; s <= idleSeeds; ++s) jobs.push_back({level, Skill::Idle, static_cast<uint64_t>(s)});
    }
    return jobs;
}

}  // namespace

int RunLab(const LabOptions& options) {
    const content::LevelLibrary& library = content::LevelLibrary::Game();
    std::vector<int> levels = options.levels;
    if (levels.empty()) levels = options.quick ? QuickLevels(library.count()) : EveryLevel(library.count());
    std::vector<std::string> refused;
    for (const content::ContentError& e : library.errors()) refused.push_back(e.Describe());
    std::vector<int> playable;
    for (int level : levels)
        if (library.playable(level - 1)) playable.push_back(level);

    const int seeds = options.quick ? 1 : std::max(options.seeds, 1);
    // With 5 seeds a level gets 5 strong, 5 slow and 20 idle runs, 30 in all.
    const int idleSeeds = options.quick ? 1 : 4 * seeds;
    // hardware_concurrency may return 0 when the number of cores is unknown, hence the floor of 1.
    const int jobs =
        options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const std::vector<LabJob> plan = Plan(playable, seeds, idleSeeds);
    std::printf("lab: %zu levels, %d seeds a skill and %d for the ship left alone: %zu runs, %d at once\n",
                playable.size(), seeds, idleSeeds, plan.size(), jobs);
    std::fflush(stdout);
    std::size_t done = 0;
    const std::vector<LabRun> runs = PlayAll(plan, jobs, [&](const LabRun&) {
        const std::size_t before = done++;
        // Prints only when the finished tenth changes: of 30 runs, the third moves it from 0 to 1.
        if (done * 10 / plan.size() != before * 10 / plan.size()) {
            std::printf("lab: %zu of %zu runs\n", done, plan.size());
            std::fflush(stdout);
        }
    });
    const std::vector<LevelFigures> figures = Summarise(runs);
    const Verdict verdict = Judge(figures, runs, refused);
    const std::string how = std::to_string(playable.size()) + " levels, " + std::to_string(seeds) +
                            " seeds for the strong and the slow autopilot, " + std::to_string(idleSeeds) +
                            " for a ship left alone";
    WriteReport(options.dir, runs, figures, verdict, how);
    std::printf("lab: report in %s/index.html\n", options.dir.c_str());
    if (!refused.empty()) std::printf("lab: %zu errors in level files\n", refused.size());
    for (int level : verdict.neverWon) std::printf("lab: level %d was never won by the strong autopilot\n", level);
    for (int level : verdict.failedRuns) std::printf("lab: a run of level %d failed\n", level);
    for (int level : verdict.wonIdle) std::printf("lab: level %d is won by a ship left alone\n", level);
    return verdict.passed() ? 0 : 1;
}

}  // namespace app::lab
