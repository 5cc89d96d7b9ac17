/*
 * Checks that a ClipBank makes a clip once per name and description and finds it again by name,
 * and that describing a name anew is logged and replaces the clip.
 */
#include <gtest/gtest.h>

#include "engine/audio/ClipBank.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

TEST(ClipBank, EachClipIsMadeOnceAndFoundByName) {
    ClipBank bank;
    const EffectParams coin{.frequency = 990, .jump = {.semitones = 7, .time = 0.05f}};
    auto first = bank.Effect("coin", coin);
    EXPECT_EQ(bank.Effect("coin", coin), first) << "asked again, the bank hands out the same clip";
    const MusicScore menu{.bars = 1, .voices = {{.name = "bass", .pattern = "C3 E3 G3 C4"}}};
    auto music = bank.Music("MenuMusic", menu);
    EXPECT_EQ(bank.Music("MenuMusic", menu), music);
    EXPECT_EQ(bank.Find("coin"), first);
    EXPECT_EQ(bank.Find("MenuMusic"), music);
    EXPECT_EQ(bank.Find("nothing"), nullptr);
    // Four requests and three lookups leave two clips, so neither a repeat nor a failed lookup
    // adds an entry.
    EXPECT_EQ(bank.size(), 2u);
}

TEST(ClipBank, ANameDescribedTwiceDifferentlyIsReported) {
    ClipBank bank;
    auto low = bank.Effect("beep", {.frequency = 440});
    log::Capture logs;
    auto high = bank.Effect("beep", {.frequency = 880});
    EXPECT_TRUE(logs.Contains("clip 'beep' is described twice"));
    // Different samples show that the second description was really synthesized, not answered with
    // the first clip.
    EXPECT_NE(low->samples(), high->samples());
    EXPECT_EQ(bank.Find("beep"), high);
}

}  // namespace
