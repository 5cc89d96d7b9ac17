// Every command-line option of the program, parsed in one place.
#pragma once

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/NetworkReachability.h"

namespace app {

struct Options {
    bool headless = false;       // no window, no sound device (the null audio backend)
    uint64_t seed = 0;           // 0: a seed from the clock
    std::string dataDir;         // empty: the user's data directory
    std::optional<long> frames;  // run this many frames, then exit 0
    std::string scene;           // build index or name to start in
    int level = 0;               // start straight at this level (from 1); 0: the usual way
    int wave = 0;                // with level: start at this wave of it (from 1); 0: the first
    bool boss = false;           // with level: start straight at its boss
    bool practice = false;       // with level: the run is practice, which pays and saves nothing
    bool bot = false;            // the support bot flies with the ship, as if bought
    bool autoplay = false;       // the autopilot plays
    std::string weapon;          // the ship's weapon mode at the start: laser, swirling, rocket or ray
    int power = 0;               // the ship's weapon power at the start, 1 to 4; 0: as usual
    std::optional<double> soak;  // seconds of the soak: every level in turn, headless, by the autopilot
    std::string lab;             // the level lab writes its report here; empty: no lab
    int labSeeds = 5;            // the lab's seeds for each autopilot skill
    std::vector<int> labLevels;  // the levels the lab plays; empty: all of them
    bool labQuick = false;       // the lab's quick run: one seed, the first and last level of each world
    int jobs = 0;                // the lab's processes at once; 0: one per core
    std::string lang;            // "en" or "es"; empty: the system's language
    std::string logLevel = "info";
    std::string replay;      // play this recorded run back, then exit
    std::string screenshot;  // write the last frame here as a PNG, then exit
    int windowWidth = 540, windowHeight = 960;
    bool vsync = true;
    bool fixedStep = false;    // a window steps fixed frames too, so that a seed gives the same run
    bool frameReport = false;  // at the end, the slowest frames and what each did
    engine::NetworkMode network = engine::NetworkMode::Auto;  // or forced on or off
    std::string ads;  // the house ad network: ok, fail, slow or off; empty: ok in a window, off headless
};

// The levels of `text`, a list of numbers and ranges ("1-12,24"), in order and
// each once; empty when it is not such a list or names a level outside 1 to `count`.
std::vector<int> ParseLevelList(const std::string& text, int count);
// The program's version, as --version prints it and replays record it.
const char* Version();

// Parses argv; `levels` is how many levels there are to start at. Returns the
// exit code to stop with (after --help, --version or a bad option, whose message
// goes to `errors`), or nothing to go on.
std::optional<int> ParseOptions(int argc, char** argv, Options& out, int levels, std::ostream& info = std::cout,
                                std::ostream& errors = std::cerr);

}  // namespace app
