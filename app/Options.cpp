#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <map>

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
    CLI::App cli{"Nebula Vanguard: a vertical-scrolling space shooter", "nebula-vanguard"};
    cli.set_version_flag("--version", std::string("nebula-vanguard ") + NV_VERSION);
    cli.add_flag("--headless", out.headless, "Run without a window or sound device");
    cli.add_option("--seed", out.seed, "Seed of the random generator (0: from the clock)");
    cli.add_option("--data-dir", out.dataDir, "Directory of the saved data (default: the user's data directory)");
    cli.add_option("--frames", out.frames, "Run this many frames, then exit with status 0")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--scene", out.scene, "Start in this scene (build index or name) instead of the start-up scene");
    cli.add_option("--level", out.level, "Start straight at this level (from 1), skipping the menus")
        ->check(CLI::PositiveNumber);
    cli.add_option("--weapon", out.weapon, "Start with this weapon mode (a gallery of the weapons)")
        ->check(CLI::IsMember({"laser", "swirling", "rocket", "ray"}));
    cli.add_option("--power", out.power, "Start with this weapon power")->check(CLI::Range(1, 4));
    cli.add_flag("--autoplay", out.autoplay,
                 "The autopilot plays; with --headless, print how the level ended and exit 0 on a win");
    cli.add_option("--lang", out.lang, "Language of the texts: en or es (default: the system's)")
        ->check(CLI::IsMember({"en", "es"}));
    cli.add_option("--log-level", out.logLevel, "Log level: trace, debug, info, warn, error, off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
    cli.add_option("--screenshot", out.screenshot,
                   "Write the frame given by --frames (default 1) as a PNG to this file, then exit");
    std::string windowSize;
    cli.add_option("--window-size", windowSize, "Window size in pixels, WIDTHxHEIGHT (default 540x960)");
    cli.add_flag("!--no-vsync", out.vsync, "Do not wait for the display between frames");
    const std::map<std::string, engine::NetworkMode> networkModes{
        {"auto", engine::NetworkMode::Auto}, {"on", engine::NetworkMode::On}, {"off", engine::NetworkMode::Off}};
    std::string network = "auto";
    cli.add_option("--network", network, "Network reachability: auto (look at the interfaces), on or off")
        ->check(CLI::IsMember({"auto", "on", "off"}));
    try {
        cli.parse(argc, argv);
        if (!windowSize.empty() && std::sscanf(windowSize.c_str(), "%dx%d", &out.windowWidth, &out.windowHeight) != 2)
            throw CLI::ValidationError("--window-size", "expected WIDTHxHEIGHT, got " + windowSize);
        if (out.windowWidth < 90 || out.windowHeight < 160 || out.windowWidth > 16384 || out.windowHeight > 16384)
            throw CLI::ValidationError("--window-size", "between 90x160 and 16384x16384");
        if (!out.screenshot.empty() && out.headless)
            throw CLI::ValidationError("--screenshot", "needs a window; it cannot be used with --headless");
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    out.network = networkModes.at(network);
    return std::nullopt;
}

}  // namespace app
