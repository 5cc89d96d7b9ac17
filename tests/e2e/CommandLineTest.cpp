// The program as a user starts it: command lines that once crashed it or were
// taken the wrong way are refused with a message, or run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/XvfbDisplay.h"

namespace {

struct Result {
    int status;
    std::string output;
};

// `env`: more variables for the game, "NAME=value " each.
Result RunGame(const std::string& args, const std::string& env = "") {
    // Saves go to a folder of the test, never to the user's own.
    const std::string data = (std::filesystem::path(::testing::TempDir()) / "command-line-home").string();
    const std::string command =
        "XDG_DATA_HOME=" + data + " " + env + "timeout 300 " + std::string(NV_GAME_BINARY) + " " + args + " 2>&1";
    Result r{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

TEST(CommandLine, ValuesOutOfRangeAreRefusedWithAMessage) {
    const struct {
        const char* args;
        const char* said;
    } cases[] = {
        {"--frames 99999999999999999999", "--frames"},
        {"--frames -1", "--frames"},
        {"--data-dir ''", "--data-dir: names no directory"},
    };
    for (const auto& c : cases) {
        const Result r = RunGame(std::string("--headless ") + c.args);
        EXPECT_NE(r.status, 0) << c.args;
        EXPECT_LT(r.status, 128) << c.args << " crashed:\n" << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << c.args << ":\n" << r.output;
    }
}

// A flag given a number too large for any integer once threw out of the parser.
TEST(CommandLine, AFlagGivenAHugeNumberDoesNotCrash) {
    const Result r = RunGame("--headless --frames 2 --no-vsync=99999999999999999999");
    EXPECT_LT(r.status, 128) << r.output;
    EXPECT_EQ(r.output.find("terminate called"), std::string::npos) << r.output;
}

// A data directory the disk cannot hold (a name over 255 bytes) costs the
// saves of this session, said in the log, not the game.
TEST(CommandLine, ADataDirectoryTheDiskCannotHoldStillPlays) {
    const std::string dir = (std::filesystem::path(::testing::TempDir()) / std::string(300, 'x')).string();
    const Result r = RunGame("--headless --frames 3 --data-dir " + dir);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("cannot save to"), std::string::npos) << r.output;
}

// Only a window keeps pictures in the cache folder: a headless run paints
// none and leaves the folder alone.
TEST(CommandLine, OnlyAWindowKeepsItsPicturesInTheCacheFolder) {
    // Its own folder: the test suites of other checkouts may run at the same time.
    const std::filesystem::path cache =
        std::filesystem::path(::testing::TempDir()) / ("command-line-cache-" + std::to_string(getpid()));
    std::filesystem::remove_all(cache);
    const std::string env = "XDG_CACHE_HOME=" + cache.string() + " ";
    Result r = RunGame("--headless --level 1 --frames 30", env);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(std::filesystem::exists(cache)) << r.output;
    std::string why;
    if (!testing_support::XvfbDisplay::ForThisRun(why)) GTEST_SKIP() << "no X server for the window: " << why;
    // The X and GL libraries keep a few blocks to the end, which the leak
    // checker would count against the window's run: this test is about the folder.
    // A second of frames, for the workers to finish some pictures: a quit does
    // not wait for those under way.
    r = RunGame("--frames 60 --fixed-step", env + "ASAN_OPTIONS=detect_leaks=0 ");
    EXPECT_EQ(r.status, 0) << r.output;
    const std::filesystem::path art = cache / "nebula-vanguard" / "art";
    ASSERT_TRUE(std::filesystem::exists(art)) << r.output;
    EXPECT_FALSE(std::filesystem::is_empty(art));
    std::filesystem::remove_all(cache);
}

}  // namespace
