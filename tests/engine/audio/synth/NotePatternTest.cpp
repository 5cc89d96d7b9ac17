/*
 * Checks how pattern text becomes music: NoteFrequency turns one note name into hertz, and
 * ParsePattern splits a voice's pattern into steps and logs the tokens it can't read under the
 * voice's name.
 */
#include <gtest/gtest.h>

#include "engine/audio/synth/NotePattern.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

TEST(NotePattern, NoteNamesGiveEqualTemperedPitches) {
    // The octave number belongs to the letter before the accidental moves it, so B#3 is the same
    // pitch as C4.
    const std::pair<const char*, float> cases[] = {
        {"A4", 440.0f},    {"A3", 220.0f},    {"a5", 880.0f},    {"C4", 261.626f}, {"C#4", 277.183f},
        {"Db4", 277.183f}, {"Bb2", 116.541f}, {"B#3", 261.626f}, {"C0", 16.352f},  {"G9", 12543.85f},
    };
    for (auto [name, hz] : cases) {
        auto f = NoteFrequency(name);
        ASSERT_TRUE(f) << name;
        // The tolerance is relative, about 0.0016 Hz at C0 and 1.25 Hz at G9.
        EXPECT_NEAR(*f, hz, hz * 1e-4) << name;
    }
    for (const char* bad : {"", "H4", "C", "Cx4", "C10", "4C", "C#", "x"}) EXPECT_FALSE(NoteFrequency(bad)) << bad;
}

TEST(NotePattern, TokensBecomeStepsAndBarLinesTakeNone) {
    // A hold and a rest both come without pitches, so only the hold flag tells them apart.
    const auto steps = ParsePattern("  C4 - . |\n x  E4+G4+B4\t| ", "lead");
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].pitches.size(), 1u);
    EXPECT_TRUE(steps[1].hold);
    EXPECT_TRUE(steps[1].pitches.empty());
    EXPECT_FALSE(steps[2].hold);
    EXPECT_TRUE(steps[2].pitches.empty());
    EXPECT_EQ(steps[3].pitches, std::vector<float>{0.0f}) << "a hit at the instrument's own pitch";
    EXPECT_EQ(steps[4].pitches.size(), 3u);
    EXPECT_TRUE(ParsePattern("", "empty").empty());
}

TEST(NotePattern, AWrongTokenIsReportedAndRests) {
    log::Capture logs;
    const auto steps = ParsePattern("C4 Q7 E4+ G4", "bass");
    ASSERT_EQ(steps.size(), 4u) << "a wrong token still takes its step, so the rest stays in time";
    EXPECT_TRUE(steps[1].pitches.empty());
    // One missing note spoils the whole chord: the E4 before the plus is not played either.
    EXPECT_TRUE(steps[2].pitches.empty());
    EXPECT_EQ(steps[3].pitches.size(), 1u);
    EXPECT_TRUE(logs.Contains("voice 'bass': step 2 'Q7'"));
    EXPECT_TRUE(logs.Contains("voice 'bass': step 3 'E4+'"));
}

}  // namespace
