/*
 * Compares the pattern strings built by the helpers with the exact text expected, spaces and bar
 * lines included.
 */
#include <gtest/gtest.h>

#include "content/audio/Patterns.h"

using namespace content;

namespace {

TEST(Patterns, FollowFillsTheTemplateForEachChord) {
    const std::vector<Chord> chords = {{"A1", "A3+C4+E4"}, {"G1", "G3+B3+D4"}};
    // R stands for the chord's first string, O for that string an octave up (A1 to A2), C for the
    // second.
    EXPECT_EQ(Follow(chords, "R . O C"), "A1 . A2 A3+C4+E4 | G1 . G2 G3+B3+D4");
    EXPECT_EQ(OctaveUp("C#2"), "C#3");
    EXPECT_EQ(OctaveUp("x"), "x");
}

TEST(Patterns, PhrasesKeepTheLengthOfTheirBars) {
    EXPECT_EQ(OnceEvery("x . . .", 3), "x . . . | . . . . | . . . .");
    EXPECT_EQ(OnceEvery("x . . . . . . .", 2), "x . . . . . . . | . . . . . . . .");
    EXPECT_EQ(EndingWith("x .", 3, "x x"), "x . | x . | x x");
    EXPECT_EQ(Repeat("x .", 2), "x . | x .");
}

}  // namespace
