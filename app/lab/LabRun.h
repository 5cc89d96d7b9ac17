// One run of the level lab: a level played from its start by the autopilot at
// one skill, or by a ship left alone, on one seed; and the same for many runs,
// each in a process of its own, as many at once as there are workers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app::lab {

enum class Skill { Strong, Slow, Idle };

const char* SkillName(Skill skill);
std::optional<Skill> SkillFromName(const std::string& name);

struct LabJob {
    int level = 0;  // counted from 1
    Skill skill = Skill::Strong;
    uint64_t seed = 1;
};

struct LabRun {
    LabJob job;
    enum class End { Won, Lost, Undecided, Failed } end = End::Failed;  // Failed: the run crashed or never started
    int stars = 0;
    int score = 0;
    int seconds = 0;  // the level clock
    int livesLost = 0;
    long peakObjects = 0;       // live objects of the scene, at the busiest frame
    double slowestFrameMs = 0;  // wall time of the slowest frame in play (everything but drawing)
    double frameP99Ms = 0;      // 99 frames in 100 take at most this long
    double meanFrameMs = 0;
    double peakAtSeconds = 0;  // game time of the busiest frame
};

const char* EndName(LabRun::End end);

// What the field holds at this moment: ships, rocks, shots and pickups.
long ObjectsInPlay();

// A run as one line of text and back (how a worker process hands it over).
std::string Encode(const LabRun& run);
std::optional<LabRun> Decode(const std::string& line);

// How long a run may last, in seconds of game; longer is undecided.
constexpr double kLongestRun = 20 * 60;

// Plays `job` in this process, on a runtime of its own.
LabRun Play(const LabJob& job);
// Plays every job, each in a child process, at most `workers` at once; the
// results are in the order of `jobs`. `progress` is told of each run that ends.
std::vector<LabRun> PlayAll(const std::vector<LabJob>& jobs, int workers,
                            const std::function<void(const LabRun&)>& progress = {});

}  // namespace app::lab
