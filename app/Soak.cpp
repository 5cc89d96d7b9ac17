/*
 * Plays level after level in one process until the wall clock passes the time asked for. Each
 * round launches a level, steps the runtime until the run is decided, tries one revival after a
 * loss and prints the result. Memory samples are taken from inside the stepping, so they keep
 * coming during a long level.
 */
#include "app/Soak.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "app/SoakPlayer.h"
#include "content/levels/LevelLibrary.h"
#include "content/scenes/DirectStart.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLongestLevel = 30 * 60;  // seconds of game time

// The second number of statm is the resident size in pages; with 4096-byte pages, 1000 of them are
// 4000 KiB.
long ResidentKiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The first playable level after `number` (counted from 1), round the end.
int NextPlayable(const content::LevelLibrary& levels, int number) {
    // With 5 levels, the step after 5 is (5 + 1 - 1) % 5 + 1 = 1. The last step comes back to
    // `number` itself, so a lone playable level repeats; 0 means there is none.
    for (int step = 1; step <= levels.count(); ++step) {
        const int next = (number + step - 1) % levels.count() + 1;
        if (levels.playable(next - 1)) return next;
    }
    return 0;
}

}  // namespace

int Soak(engine::Runtime& runtime, double seconds, double sampleEvery) {
    const content::LevelLibrary& levels = content::LevelLibrary::Game();
    const Clock::time_point start = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    double nextSample = 0;
    int played = 0, won = 0;
    auto sample = [&] {
        std::printf("soak: %4.0f s, %d levels played, %d won, resident %ld KiB\n", elapsed(), played, won,
                    ResidentKiB());
        std::fflush(stdout);
        nextSample += sampleEvery;
    };
    sample();
    const auto playUntilDecided = [&] {
        runtime.RunUntil(
            [&] {
                if (elapsed() >= nextSample) sample();
                return content::CurrentOutcome().end != content::RunOutcome::End::Running;
            },
            kLongestLevel);
        return content::CurrentOutcome();
    };
    // The time is looked at between levels only, so a level already started is played on past it.
    for (int number = NextPlayable(levels, 0); elapsed() < seconds; number = NextPlayable(levels, number)) {
        // Through the hangar as a player goes; straight in when it cannot pay the take-off.
        if (number == 0 || (!LaunchFromHangar(runtime, number, played) && !content::StartAtLevel(runtime, number))) {
            std::printf("soak: no level can be played\n");
            return 1;
        }
        content::RunOutcome outcome = playUntilDecided();
        if (outcome.end == content::RunOutcome::End::Lost && ReviveWithVideo(runtime)) {
            std::printf("soak: level %d lost; the life video brings the ship back\n", number);
            outcome = playUntilDecided();
        }
        ++played;
        won += outcome.end == content::RunOutcome::End::Won;
        std::printf("soak: level %d %s\n", number, outcome.Describe().c_str());
        std::fflush(stdout);
        // Still running after kLongestLevel of game time counts as stuck and ends the soak.
        if (outcome.end == content::RunOutcome::End::Running) return 1;
    }
    sample();
    return 0;
}

}  // namespace app
