/*
 * Plays game levels without a player at the controls and measures how each run went. PlayAll gives
 * each job a child process through Launch, the child calls Play and sends its result up a pipe as
 * one line of text, and Collect turns that line back into a run once the child has exited. The
 * result slots start out as failed and are overwritten only by a line that decodes, so a crash
 * costs one run and not the batch. Encode and Decode must agree on the order of the fields.
 */
#include "app/lab/LabRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <numeric>
#include <sstream>

#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/autopilot/Autopilot.h"
#include "game/levelrun/GameController.h"
#include "game/ship/Player.h"

namespace app::lab {

namespace {

using content::RunOutcome;

// A slower pilot looks at the field about two and a half times a second.
constexpr float kSlowReaction = 0.4f;
// The start of a level loads its scene and fills its pools: not play.
constexpr double kWarmUpSeconds = 1;

struct SkillEntry {
    Skill skill;
    const char* name;
};
// Read in both directions, by SkillName and SkillFromName. Encode separates fields with spaces, so
// a name here must not contain one.
constexpr SkillEntry kSkills[] = {{Skill::Strong, "strong"}, {Skill::Slow, "slow"}, {Skill::Idle, "idle"}};

constexpr std::pair<LabRun::End, const char*> kEnds[] = {{LabRun::End::Won, "won"},
                                                         {LabRun::End::Lost, "lost"},
                                                         {LabRun::End::Undecided, "undecided"},
                                                         {LabRun::End::Failed, "failed"}};

// Gives 0 when there is no controller or no player script, so a missing ship counts the same as
// one with no lives left.
int Lives() {
    const game::GameController* run = game::GameController::instance.get();
    return run && run->playerScript ? run->playerScript->health : 0;
}

LabRun::End EndOf(RunOutcome::End end) {
    switch (end) {
        case RunOutcome::End::Won:
            return LabRun::End::Won;
        case RunOutcome::End::Lost:
            return LabRun::End::Lost;
        // Still running here means that Play used up its frames, which counts as undecided.
        case RunOutcome::End::Running:
            break;
    }
    return LabRun::End::Undecided;
}

}  // namespace

long ObjectsInPlay() {
    long n = 0;
    for (const char* tag : {"Enemy", "Asteroides", "BossEnemy", "MiniBossEnemy", "Projectile", "Rocket", "Bonus"})
        n += static_cast<long>(engine::FindAllWithTag(tag).size());
    return n;
}

const char* SkillName(Skill skill) {
    for (const SkillEntry& e : kSkills)
        if (e.skill == skill) return e.name;
    return "?";
}

std::optional<Skill> SkillFromName(const std::string& name) {
    for (const SkillEntry& e : kSkills)
        if (name == e.name) return e.skill;
    return std::nullopt;
}

const char* EndName(LabRun::End end) {
    for (const auto& [e, name] : kEnds)
        if (e == end) return name;
    return "?";
}

// The stream's default precision keeps six significant digits, so 1234.5678 ms arrives as 1234.57.
std::string Encode(const LabRun& r) {
    std::ostringstream out;
    out << r.job.level << ' ' << SkillName(r.job.skill) << ' ' << r.job.seed << ' ' << EndName(r.end) << ' ' << r.stars
        << ' ' << r.score << ' ' << r.seconds << ' ' << r.livesLost << ' ' << r.peakObjects << ' ' << r.slowestFrameMs
        << ' ' << r.frameP99Ms << ' ' << r.meanFrameMs << ' ' << r.peakAtSeconds;
    return out.str();
}

std::optional<LabRun> Decode(const std::string& line) {
    std::istringstream in(line);
    LabRun r;
    std::string skill, end;
    in >> r.job.level >> skill >> r.job.seed >> end >> r.stars >> r.score >> r.seconds >> r.livesLost >>
        r.peakObjects >> r.slowestFrameMs >> r.frameP99Ms >> r.meanFrameMs >> r.peakAtSeconds;
    const auto s = SkillFromName(skill);
    const auto e = std::find_if(std::begin(kEnds), std::end(kEnds), [&](const auto& p) { return end == p.second; });
    // One test of the stream covers all the fields, since a failed extraction makes the later ones
    // fail too. Empty or cut-off text and unknown names therefore give nothing.
    if (!in || !s || e == std::end(kEnds)) return std::nullopt;
    r.job.skill = *s;
    r.end = e->first;
    return r;
}

LabRun Play(const LabJob& job) {
    LabRun run;
    run.job = job;
    engine::RuntimeOptions options;
    options.seed = job.seed;
    engine::Runtime runtime(std::move(options));
    runtime.SetBuildList(content::BuildList());
    // The run still has its default end, Failed, and goes back to the parent as an ordinary line.
    if (!content::StartAtLevel(runtime, job.level)) return run;
    if (job.skill != Skill::Idle) game::Autopilot::Spawn(job.skill == Skill::Slow ? kSlowReaction : 0);

    using Clock = std::chrono::steady_clock;
    const long frames = static_cast<long>(kLongestRun / runtime.frameTime());
    const long warmUp = static_cast<long>(kWarmUpSeconds / runtime.frameTime());
    int startLives = -1;
    std::vector<double> timed;  // ms a frame in play
    RunOutcome outcome = content::CurrentOutcome();
    // The outcome is read before the loop and after each step, so play stops on the frame that
    // decides the level.
    for (long i = 0; i < frames && outcome.end == RunOutcome::End::Running; ++i) {
        const Clock::time_point start = Clock::now();
        runtime.Step();
        // The clock is read before the objects are counted, which keeps the lab's own work out of
        // the frame time.
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // Read once, after the first step; -1 means not read yet.
        if (startLives < 0) startLives = Lives();
        if (i >= warmUp) timed.push_back(ms);
        // Only a strictly higher count replaces the peak, so a tie keeps the earlier time.
        if (const long objects = ObjectsInPlay(); objects > run.peakObjects) {
            run.peakObjects = objects;
            run.peakAtSeconds = static_cast<double>(i) * runtime.frameTime();
        }
        outcome = content::CurrentOutcome();
    }
    run.end = EndOf(outcome.end);
    run.stars = outcome.stars;
    run.score = outcome.score;
    run.seconds = outcome.seconds;
    // A lost run counts as having no lives left: starting with 3, a loss gives 3, and a win with 1
    // left gives 2. Lives gained beyond the start give 0, not a negative number.
    run.livesLost = std::max(0, startLives - (run.end == LabRun::End::Lost ? 0 : Lives()));
    // A run that ends within the warm-up has no timed frames and keeps zeros here.
    if (!timed.empty()) {
        run.meanFrameMs = std::accumulate(timed.begin(), timed.end(), 0.0) / static_cast<double>(timed.size());
        // With 200 timed frames this is index 198, the 199th fastest; with one frame it is index
        // 0. The index stays below the size, so it can be dereferenced.
        const auto p99 = timed.begin() + static_cast<std::ptrdiff_t>(timed.size() * 99 / 100);
        std::nth_element(timed.begin(), p99, timed.end());
        run.frameP99Ms = *p99;
        run.slowestFrameMs = *std::max_element(timed.begin(), timed.end());
    }
    return run;
}

namespace {

struct Child {
    // Index into both the jobs and the runs, which share one order.
    std::size_t job;
    int pipe;  // the read end: the child writes its run there
};

// Starts a process that plays `job` and writes its run to a pipe; nothing when
// no process or pipe could be had.
std::optional<std::pair<pid_t, int>> Launch(const LabJob& job) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    std::fflush(nullptr);  // the child must not write the parent's buffered output again
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string line = Encode(Play(job)) + "\n";
        const bool written = write(fds[1], line.data(), line.size()) == static_cast<ssize_t>(line.size());
        // Leaves without the exit handlers and static destructors inherited from the parent.
        _exit(written ? 0 : 1);
    }
    // The parent must drop its copy of the write end, or the read in Collect would never see the
    // end of the data.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return std::nullopt;
    }
    return std::pair{pid, fds[0]};
}

// What a finished child wrote, if it ended well.
std::optional<LabRun> Collect(int pipe, int status) {
    std::string text;
    char buffer[512];
    // The child has already exited, and its short line waits in the pipe's buffer until it is read
    // here.
    for (ssize_t n; (n = read(pipe, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(pipe);
    // A child killed by a signal fails the first test, whatever it managed to write.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Decode(text) : std::nullopt;
}

}  // namespace

std::vector<LabRun> PlayAll(const std::vector<LabJob>& jobs, int workers,
                            const std::function<void(const LabRun&)>& progress) {
    std::vector<LabRun> runs(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) runs[i].job = jobs[i];  // failed until played
    std::map<pid_t, Child> running;
    std::size_t next = 0;
    bool launching = true;
    while ((launching && next < jobs.size()) || !running.empty()) {
        // Free places are filled before any waiting is done, and a worker count of zero or less is
        // taken as one.
        if (launching && next < jobs.size() && static_cast<int>(running.size()) < std::max(workers, 1)) {
            if (const auto child = Launch(jobs[next])) {
                running[child->first] = {next++, child->second};
            } else {
                engine::log::Error("lab: no process for another run ({}); the runs left are counted as failed",
                                   std::strerror(errno));
                // The children already started are still waited for and collected; the jobs left
                // over keep their failed entries and are not reported to progress.
                launching = false;
            }
            continue;
        }
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) break;
        const auto it = running.find(pid);
        // Waiting on -1 can also return a child that was not started here; it is skipped.
        if (it == running.end()) continue;
        LabRun& run = runs[it->second.job];
        if (const auto played = Collect(it->second.pipe, status)) run = *played;
        run.job = jobs[it->second.job];
        running.erase(it);
        // Called in the order the children finish, which need not be the order of the jobs, and
        // for failed runs too.
        if (progress) progress(run);
    }
    return runs;
}

}  // namespace app::lab
