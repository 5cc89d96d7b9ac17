// ReplayLog: the inputs of one run, enough to play it again exactly on the same
// build: the seed and the clock it started from, the fingers already down,
// what it started with (named values the game gives), and each frame's time step, finger events, back
// presses and focus changes; and how the run ended, to check a playback
// against. Kept as a small text file. A file of another format or build is
// refused with a message that says so; a damaged one with the line at fault.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/TouchTracker.h"

namespace engine {

struct ReplayFrame {
    double seconds = 0;
    std::vector<TouchTracker::Queued> touches;
    bool back = false;
    int focus = 0;  // -1 the focus went, +1 it came back, 0 neither
};

struct ReplayLog {
    // 2: the fingers already down when the recording started.
    static constexpr int kFormat = 2;

    std::string build;  // the version of the game that recorded it
    uint64_t seed = 0;
    Clock::State clock;
    int screenWidth = 0, screenHeight = 0;                   // pixels of the view the touches were made on
    std::vector<TouchTracker::HeldFinger> held;              // fingers down as it started
    std::vector<std::pair<std::string, std::string>> start;  // what the run started with, in order
    std::string result;                                      // how it ended, in the game's words
    std::vector<ReplayFrame> frames;

    // The value of `key` among the start values; `fallback` when there is none.
    std::string StartValue(const std::string& key, const std::string& fallback = "") const;

    std::string Write() const;
    // The log in `text`, recorded by `expectedBuild`; nothing, with the reason
    // in `error`, when it cannot be played back.
    static std::optional<ReplayLog> Parse(std::string_view text, std::string_view expectedBuild, std::string& error);
};

}  // namespace engine
