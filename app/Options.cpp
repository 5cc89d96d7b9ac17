/*
 * Builds the program's settings from argv with CLI11. Most options are bound straight to fields of
 * the caller's Options, so parsing fills them in place; a few that need converting land in local
 * variables first. Validators judge one value at a time, then the checks after the parse judge
 * combinations, and last come the settings that depend on several options at once. The later
 * checks throw the library's own error type, so they are reported and turned into an exit code
 * just as a malformed option is.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <sstream>

namespace app {

namespace {

// A whole number from `min` to `max`, written plainly: no sign, no fraction, no
// exponent. The message says what is allowed rather than what the parser tried.
template <class T>
CLI::Validator WholeNumber(T min, T max, const std::string& allowed) {
    // CLI11 takes an empty string from a validator as a pass and any other text as the error to
    // show, which is why `allowed` is returned as it stands. The lambda copies its captures
    // because the option keeps it after this function has returned.
    return CLI::Validator(
        [min, max, allowed](std::string& text) {
            T value{};
            const char* end = text.data() + text.size();
            // Parsing stops at the first character that does not fit, so the later test of `stop`
            // against `end` refuses "1.5", "1e3" and "12abc". A number too large for T comes back
            // as an error in `ec` rather than wrapped round.
            const auto [stop, ec] = std::from_chars(text.data(), end, value);
            // For a signed T the parser accepts a minus sign, and "-0" would then pass a range
            // that starts at 0, as that of --frames does.
            const bool plain = !text.empty() && text[0] != '-' && text[0] != '+';
            return plain && ec == std::errc() && stop == end && value >= min && value <= max ? std::string() : allowed;
        },
        "");
}

// A count of seconds above 0, said plainly (not as a range up to a 300-digit number).
CLI::Validator PositiveSeconds() {
    return CLI::Validator(
        [](std::string& text) {
            double value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, ec] = std::from_chars(text.data(), end, value);
            // The parser also reads "inf", which is above 0, so it takes the isfinite test to
            // refuse it. An exponent is welcome here: "1e3" is 1000 seconds.
            const bool fine = ec == std::errc() && stop == end && std::isfinite(value) && value > 0;
            return fine ? std::string() : std::string("a number of seconds above 0");
        },
        "");
}

// A check that the help leaves to the option's own words, rather than printing
// the parser's notation (TEXT:{en,es}) beside the option.
CLI::Validator Plain(CLI::Validator check) { return check.description(""); }

}  // namespace

// The set sorts the levels and drops repeats, so "3,1-2,2" gives 1, 2, 3. One bad part empties the
// whole result, which the caller takes as the sign of an error.
std::vector<int> ParseLevelList(const std::string& text, int count) {
    std::set<int> levels;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        int first = 0, last = 0;
        // The scan gives 1 for "7", which becomes the range 7 to 7, and 2 for "1-12". An empty
        // part, as in "1,,2", gives less than 1 and is refused below.
        const int read = std::sscanf(part.c_str(), "%d-%d", &first, &last);
        if (read == 1) last = first;
        // The scan forgives spaces, signs, leading zeros and trailing text. Writing the numbers
        // back and comparing them with the part refuses all of that: "07" comes back as "7", and
        // "1-2-3" as "1-2".
        const std::string plain =
            read == 1 ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
        // With `first` at least 1 and `last` not below it, comparing `last` with `count` bounds
        // the whole range: for 12 levels, "10-13" is refused.
        if (read < 1 || part != plain || first < 1 || last < first || last > count) return {};
        for (int l = first; l <= last; ++l) levels.insert(l);
    }
    return {levels.begin(), levels.end()};
}
const char* Version() { return NV_VERSION; }

// Fields whose options are not given keep the values `out` came with. When an exit code is
// returned, `out` may already be partly filled, and the settings derived at the end have not been
// made.
std::optional<int> ParseOptions(int argc, char** argv, Options& out, int levels, std::ostream& info,
                                std::ostream& errors) {
    CLI::App cli{"Nebula Vanguard: a vertical-scrolling space shooter", "nebula-vanguard"};
    cli.set_version_flag("--version", std::string("nebula-vanguard ") + NV_VERSION);
    cli.add_flag("--headless", out.headless, "Run without a window or sound device");
    cli.add_option("--seed", out.seed, "Seed of the random generator (0: from the clock)")
        ->type_name("S")
        ->check(WholeNumber<uint64_t>(0, UINT64_MAX, "a whole number, 0 or more"));
    cli.add_option("--data-dir", out.dataDir, "Directory of the saved data (default: the user's data directory)")
        ->type_name("DIR");
    cli.add_option("--frames", out.frames, "Run this many frames, then exit with status 0")
        ->type_name("N")
        ->check(WholeNumber<long>(0, std::numeric_limits<long>::max(), "a whole number, 0 or more"));
    cli.add_option("--scene", out.scene, "Start in this scene (build index or name) instead of the start-up scene")
        ->type_name("SCENE");
    // The same words serve the help and the error. With no levels the validator's range is 1 to 0,
    // which holds no number, so whatever is given to --level is refused with the message that no
    // level file was found.
    const std::string levelRange =
        levels > 0 ? "a whole number from 1 to " + std::to_string(levels) : "none: no level file was found";
    cli.add_option("--level", out.level, "Start straight at this level (" + levelRange + "), skipping the menus")
        ->type_name("N")
        ->check(WholeNumber(1, levels, levelRange));
    cli.add_option("--wave", out.wave, "With --level: start the level at its wave K (from 1), rather than --boss")
        ->type_name("K")
        ->check(WholeNumber(1, 1000, "a whole number from 1"));
    cli.add_flag("--boss", out.boss, "With --level: start the level straight at its boss or mini-boss");
    cli.add_flag("--practice", out.practice, "With --level: play it as practice, which pays and saves nothing");
    cli.add_flag("--bot", out.bot, "The support bot flies with the ship, as if bought in the hangar");
    cli.add_option("--weapon", out.weapon, "Start with this weapon mode (a gallery of the weapons)")
        ->type_name("MODE")
        ->check(Plain(CLI::IsMember({"laser", "swirling", "rocket", "ray"})));
    cli.add_option("--power", out.power, "Start with this weapon power, 1 to 4")
        ->type_name("P")
        ->check(WholeNumber(1, 4, "a whole number from 1 to 4"));
    cli.add_flag("--autoplay", out.autoplay,
                 "The autopilot plays; with --headless, print how the level ended and exit 0 on a win");
    cli.add_option("--soak", out.soak,
                   "Headless, the autopilot plays every level in turn for this many seconds, printing each "
                   "result and the resident memory every minute")
        ->type_name("SECONDS")
        ->check(PositiveSeconds());
    cli.add_option("--lab", out.lab,
                   "The level lab: headless, the autopilot plays every level on several seeds at two skills, and "
                   "a ship left alone too; writes a report, plots and a page into this directory and exits 1 when "
                   "a level cannot be won or a level file is refused")
        ->type_name("DIR");
    cli.add_option("--lab-seeds", out.labSeeds,
                   "The lab's seeds for each autopilot skill (default 5; four times as "
                   "many for the ship left alone)")
        ->type_name("N")
        ->check(WholeNumber(1, 1000, "a whole number from 1 to 1000"));
    // Kept as text because the list can only be checked against `levels` after the parse. Like the
    // other locals bound to options, it must stay alive until cli.parse has run.
    std::string labLevels;
    cli.add_option("--lab-levels", labLevels, "The levels the lab plays, as in 1-12,24 (default: all)")
        ->type_name("LIST");
    cli.add_flag("--lab-quick", out.labQuick,
                 "The lab's quick run: one seed, the first and the last level of each world");
    cli.add_option("--jobs", out.jobs, "The lab's processes at once (default: one per core)")
        ->type_name("N")
        ->check(WholeNumber(1, 1024, "a whole number from 1 to 1024"));
    cli.add_option("--lang", out.lang, "Language of the texts: en or es (default: the system's)")
        ->type_name("LANG")
        ->check(Plain(CLI::IsMember({"en", "es"})));
    cli.add_option("--log-level", out.logLevel, "Log level: trace, debug, info, warn, error, off")
        ->type_name("LEVEL")
        ->check(Plain(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"})));
    cli.add_option("--replay", out.replay,
                   "Play back a recorded run (a file of the replays folder beside the saves) and print how it ended")
        ->type_name("FILE");
    cli.add_option("--screenshot", out.screenshot,
                   "Write the frame given by --frames (default 1) as a PNG to this file, then exit")
        ->type_name("FILE");
    std::string windowSize;
    cli.add_option("--window-size", windowSize, "Window size in pixels, WIDTHxHEIGHT (default 540x960)")
        ->type_name("WxH");
    // The flag can only switch something on, while the field says the opposite, so it is gathered
    // here and inverted into out.vsync at the end.
    bool noVsync = false;
    cli.add_flag("--no-vsync", noVsync, "Do not wait for the display between frames");
    cli.add_flag("--fixed-step", out.fixedStep,
                 "In a window too, step fixed 1/60 s frames, no faster than the clock, so that the same seed and "
                 "touches give the same run");
    cli.add_flag("--frame-report", out.frameReport,
                 "At the end, print the slowest frames of the run and what each did for the first time (a picture "
                 "painted or uploaded, an atlas page made, a sound made)");
    // The names here and in the IsMember check of --network must stay the same: the lookup after
    // the parse uses at(), which throws for a name the map lacks, and it stands outside the try
    // block.
    const std::map<std::string, engine::NetworkMode> networkModes{
        {"auto", engine::NetworkMode::Auto}, {"on", engine::NetworkMode::On}, {"off", engine::NetworkMode::Off}};
    std::string network = "auto";
    cli.add_option("--network", network, "Network reachability: auto (look at the interfaces), on or off")
        ->type_name("MODE")
        ->check(Plain(CLI::IsMember({"auto", "on", "off"})));
    cli.add_option("--ads", out.ads,
                   "The house ad network: ok (ads load in a second), fail (every load fails), slow (ads load in "
                   "eight seconds) or off (no ads); default ok in a window, off with --headless")
        ->type_name("MODE")
        ->check(Plain(CLI::IsMember({"ok", "fail", "slow", "off"})));
    try {
        cli.parse(argc, argv);
        // Both numbers must be read; "800" alone gives 1 and is refused. Without the option the
        // scan is skipped and the default size stays.
        if (!windowSize.empty() && std::sscanf(windowSize.c_str(), "%dx%d", &out.windowWidth, &out.windowHeight) != 2)
            throw CLI::ValidationError("--window-size", "expected WIDTHxHEIGHT, got " + windowSize);
        // Both ends are allowed: 90x160 passes and 89x160 does not. The default size goes through
        // this test too.
        if (out.windowWidth < 90 || out.windowHeight < 160 || out.windowWidth > 16384 || out.windowHeight > 16384)
            throw CLI::ValidationError("--window-size", "between 90x160 and 16384x16384");
        // An empty argument would look the same as an option left out, which means the usual
        // directory. The count of uses tells the two apart.
        if (cli.count("--data-dir") > 0 && out.dataDir.empty())
            throw CLI::ValidationError("--data-dir", "names no directory; leave it out to use the usual one");
        if (out.wave > 0 && out.boss) throw CLI::ValidationError("--wave", "and --boss: one or the other");
        // The list is parsed and stored inside the condition: an empty result means a bad list.
        // When the option is not given nothing is parsed, and the empty vector keeps its meaning
        // of all levels.
        if (!labLevels.empty() && (out.labLevels = ParseLevelList(labLevels, levels)).empty())
            throw CLI::ValidationError("--lab-levels", "expected level numbers and ranges from 1 to " +
                                                           std::to_string(levels) + ", as in 1-12,24");
        if (cli.count("--lab") > 0 && out.lab.empty())
            throw CLI::ValidationError("--lab", "names no directory for the report");
        // Level and wave can be compared with 0 to see whether they were given, since their
        // validators start at 1. The error names one option only: --boss before --practice, and
        // --practice before --wave.
        if ((out.wave > 0 || out.boss || out.practice) && out.level == 0)
            throw CLI::ValidationError(out.boss       ? "--boss"
                                       : out.practice ? "--practice"
                                                      : "--wave",
                                       "needs --level N: which level to start");
        if (!out.replay.empty() && (out.level > 0 || !out.scene.empty() || out.autoplay || out.soak))
            throw CLI::ValidationError("--replay",
                                       "plays a recorded run as it started: leave out --level, --scene, "
                                       "--autoplay and --soak");
        if (!out.screenshot.empty() && out.headless)
            throw CLI::ValidationError("--screenshot", "needs a window; it cannot be used with --headless");
    } catch (const CLI::ParseError& e) {
        // --help and --version arrive here as well, since the library throws them as parse errors:
        // their text goes to `info` with code 0. This handler must come before the one for
        // std::exception, a base class that would otherwise catch them.
        return cli.exit(e, info, errors);
    } catch (const std::exception& e) {  // the parser lets a few conversions throw (a flag given a huge number)
        return cli.exit(CLI::ValidationError("command line", std::string("a value is out of range (") + e.what() + ")"),
                        info, errors);
    }
    out.vsync = !noVsync;
    out.network = networkModes.at(network);
    // This must come before the default of `ads` is chosen: --soak 60 alone makes the run
    // headless, and that in turn leaves the ads off. `soak` is an optional, so the test asks
    // whether it was given, not how long it is.
    if (out.soak || !out.lab.empty()) out.headless = true;
    // A lab's hundreds of runs would each log their start.
    if (!out.lab.empty() && cli.count("--log-level") == 0) out.logLevel = "warn";
    if (out.ads.empty()) out.ads = out.headless ? "off" : "ok";
    return std::nullopt;
}

}  // namespace app
