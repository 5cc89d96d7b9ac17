// The replay file: written and read back to the same inputs, bit for bit; and
// every way a file can be refused, each with the line at fault.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/ReplayLog.h"

using engine::ReplayFrame;
using engine::ReplayLog;

namespace {

// Fills a log with values that are hard to carry through text: fractions such as 1/7 and 1/60 have
// no exact binary or short decimal form. The refusal test edits the written form of this same log,
// so a change here moves its line numbers and search strings.
ReplayLog Sample() {
    ReplayLog log;
    log.build = "1.2.3";
    log.seed = 987654321;
    log.clock = {12.345678901234567, 1.0 / 60, 1.0 / 60, 13.0 / 7, 12.34, 0.005, 1, 777};
    log.screenWidth = 1080;
    log.screenHeight = 1920;
    // Fingers 0 and 3 are already down when the recording begins; their numbers need not be
    // consecutive.
    log.held = {{0, {540.5f, 1.0f / 7}}, {3, {0, 1919}}};
    log.start = {{"level", "2"}, {"TouchRatio", "1.5"}};
    log.result = "won, 3 stars, score 3900, 31 s";
    ReplayFrame a;
    a.seconds = 1.0 / 144;
    a.touches = {{'p', 0, {100.25f, 1.0f / 3}}, {'m', 1000, {5, 6}}};
    ReplayFrame b;
    b.seconds = 0.1;
    // Two of these touches leave their position at its default, and the third has one tiny
    // coordinate, which a fixed number of decimals would lose.
    b.touches = {{'R', 0, {}}, {'c', 3, {}}, {'r', 7, {1e-7f, 1919.5f}}};
    b.back = true;
    b.focus = -1;
    // A frame with no touches, and with its duration left at the default.
    ReplayFrame c;
    c.focus = 1;
    log.frames = {a, b, c};
    return log;
}

TEST(ReplayLog, ReadsBackExactlyWhatWasWritten) {
    const ReplayLog log = Sample();
    std::string error;
    // The version passed in has to equal the log's build, or parsing refuses the file.
    const auto read = ReplayLog::Parse(log.Write(), "1.2.3", error);
    // Stops here on failure, as the result is dereferenced from now on.
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, log.seed);
    EXPECT_EQ(read->clock, log.clock) << "every number of the clock, to the last bit";
    EXPECT_EQ(read->start, log.start);
    // Sizes are asserted before the loops, which index both lists together.
    ASSERT_EQ(read->held.size(), log.held.size());
    for (std::size_t i = 0; i < log.held.size(); ++i) {
        EXPECT_EQ(read->held[i].fingerId, log.held[i].fingerId);
        EXPECT_EQ(read->held[i].position, log.held[i].position) << "to the last bit";
    }
    EXPECT_EQ(read->result, log.result);
    EXPECT_EQ(read->StartValue("TouchRatio"), "1.5");
    // A name that was not recorded gives the fallback passed in.
    EXPECT_EQ(read->StartValue("missing", "x"), "x");
    ASSERT_EQ(read->frames.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ReplayFrame &got = read->frames[i], &want = log.frames[i];
        // Exact equality on purpose: a replay with slightly different frame times would drift from
        // the recorded run.
        EXPECT_EQ(got.seconds, want.seconds);
        EXPECT_EQ(got.back, want.back);
        EXPECT_EQ(got.focus, want.focus);
        ASSERT_EQ(got.touches.size(), want.touches.size());
        for (std::size_t t = 0; t < got.touches.size(); ++t) {
            EXPECT_EQ(got.touches[t].kind, want.touches[t].kind);
            EXPECT_EQ(got.touches[t].fingerId, want.touches[t].fingerId);
            EXPECT_EQ(got.touches[t].position, want.touches[t].position);
        }
    }
}

// Each case changes the text of a good file; the message names what and where.
TEST(ReplayLog, RefusesAnotherVersionOrADamagedFileSayingWhere) {
    const std::string good = Sample().Write();
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        // Changes the first occurrence. The searched text must be present: otherwise find returns
        // npos and replace throws std::out_of_range.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        const char* what;
        std::string text;
        std::string expected;
    } cases[] = {
        {"another game's file", "PNG\n", "line 1: not a replay of this game"},
        {"an earlier format", replaced("replay 2\n", "replay 1\n"),
         "line 1: a replay of format 1; this build reads format 2"},
        {"another build", replaced("build 1.2.3", "build 1.2.4"),
         "line 2: recorded by version 1.2.4; this is version 1.2.3"},
        {"a damaged seed", replaced("seed 987654321", "seed 98x"), "line 3: a seed must be a whole number"},
        {"a short clock", replaced("clock 12.345678901234567 ", "clock "), "line 4: a clock needs eight numbers"},
        {"a damaged frame", replaced("f 0.1\n", "f -0.1\n"), "line 15: not a frame"},
        {"an unknown touch", replaced("t m 1000", "t x 1000"), "line 14: not a frame"},
        {"a touch before any frame", replaced("frames 3\nf 0.006944444444444444\n", "frames 3\n"),
         "line 12: not a frame"},
        {"cut short", good.substr(0, good.size() - 4), "the replay stops before its end"},
        {"frames missing", replaced("frames 3", "frames 4"), "it holds 3 frames, not the 4 it announces"},
        {"an unknown header", replaced("result ", "outcome "), "line 10: unknown line 'outcome won"},
        {"a held finger without its place", replaced("held 3 0 1919", "held 3 0"),
         "line 7: a held finger needs its number and where it is"},
        {"a held finger of no number", replaced("held 3 ", "held -3 "),
         "line 7: a held finger needs its number and where it is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for each case, so a message left by the one before cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(ReplayLog::Parse(c.text, "1.2.3", error));
        // Looks for a part of the message, since some expected texts stop before the message does.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

}  // namespace
