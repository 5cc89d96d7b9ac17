#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/audio/EffectSounds.h"
#include "content/audio/FrontEndMusic.h"
#include "content/audio/WorldMusic.h"

using namespace content;

namespace {

std::vector<NamedSound> Scores() {
    std::vector<NamedSound> all = FrontEndMusic();
    for (NamedSound& s : WorldMusic()) all.push_back(std::move(s));
    return all;
}

// Steps of each bar of `pattern`, bars split at "|".
std::vector<int> BarLengths(const std::string& pattern) {
    std::vector<int> bars{0};
    std::istringstream tokens(pattern);
    for (std::string token; tokens >> token;) {
        if (token == "|")
            bars.push_back(0);
        else
            ++bars.back();
    }
    return bars;
}

// A step too many or too few in one bar shifts every later note off the beat,
// and a pattern that does not fit its loop a whole number of times breaks off
// where the loop starts again.
TEST(MusicScores, EveryBarIsWholeAndEveryPatternFitsItsLoop) {
    for (const NamedSound& piece : Scores()) {
        const auto& score = std::get<engine::MusicScore>(piece.recipe);
        const int perBar = score.beatsPerBar * score.stepsPerBeat;
        for (const engine::MusicVoice& voice : score.voices) {
            const std::vector<int> bars = BarLengths(voice.pattern);
            int steps = 0;
            for (std::size_t b = 0; b < bars.size(); ++b) {
                EXPECT_EQ(bars[b], perBar) << piece.name << "/" << voice.name << ", bar " << b + 1;
                steps += bars[b];
            }
            ASSERT_GT(steps, 0) << piece.name << "/" << voice.name;
            EXPECT_EQ(score.bars * perBar % steps, 0) << piece.name << "/" << voice.name;
        }
    }
}

}  // namespace
