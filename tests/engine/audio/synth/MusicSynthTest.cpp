/*
 * Renders short scores with MusicSynth::Synthesize and judges the samples of the clip that comes
 * back. Some tests render two scores that spell the same music in different ways and compare them
 * sample by sample. Others measure loudness in windows of time where a note must sound or a rest
 * must be silent, with At turning seconds into a sample index. The instruments below make up a
 * full mix in Typical, while the narrower tests define their own with envelopes that make the
 * expected timing plain.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/synth/MusicSynth.h"
#include "engine/core/Log.h"
#include "support/SynthProbe.h"

using namespace engine;
using namespace synth_probe;

namespace {

const EffectParams kLead{.wave = Wave::Square,
                         .duty = 0.25f,
                         .envelope = {.attack = 0.005f, .sustain = 1, .decay = 0.15f},
                         .vibrato = {.depth = 0.2f, .rate = 6},
                         .lowPass = {.cutoff = 5000}};
const EffectParams kBass{.wave = Wave::Triangle, .envelope = {.sustain = 1, .decay = 0.1f}};
const EffectParams kPad{
    .wave = Wave::Saw, .envelope = {.attack = 0.05f, .sustain = 2, .decay = 0.4f}, .lowPass = {.cutoff = 1500}};
// The drums are played with x, which names no note, so the pitch of a hit is the frequency set in
// the instrument.
const EffectParams kKick{
    .wave = Wave::Sine, .envelope = {.sustain = 0.02f, .punch = 0.5f, .decay = 0.15f}, .frequency = 160, .slide = -8};
const EffectParams kSnare{.wave = Wave::Noise,
                          .envelope = {.sustain = 0.02f, .decay = 0.12f},
                          .frequency = 3000,
                          .highPass = {.cutoff = 800}};
const EffectParams kHat{
    .wave = Wave::Noise, .envelope = {.sustain = 0, .decay = 0.04f}, .frequency = 8000, .highPass = {.cutoff = 6000}};

// A piece shaped like the game's: lead, bass, an arpeggio, a pad and drums.
MusicScore Typical(float volume = 0.8f) {
    // At sixteen steps a bar the four bars hold 64 steps, but the lead's pattern has 32, the
    // bass's 16 and the hat's 4. A pattern shorter than the piece starts over until the bars are
    // full, and since these lengths divide 64 the voices finish a round exactly at the loop point.
    return {
        .tempo = 132,
        .bars = 4,
        .voices =
            {
                {.name = "lead",
                 .instrument = kLead,
                 .pattern =
                     "E5 - - G5 | A5 - G5 - | E5 - D5 - | C5 - - - | D5 - E5 - | G5 - - - | A5 - B5 - | C6 - - -",
                 .volume = 0.5f},
                {.name = "bass",
                 .instrument = kBass,
                 .pattern = "A2 . A2 A3 | . A2 G2 . | F2 . F2 F3 | . G2 E2 .",
                 .volume = 0.7f},
                {.name = "arp",
                 .instrument = {.wave = Wave::Square, .duty = 0.125f, .envelope = {.sustain = 0.03f, .decay = 0.05f}},
                 .pattern = "A4+C5+E5 - - - F4+A4+C5 - - - G4+B4+D5 - - - E4+G4+B4 - - -",
                 .volume = 0.3f,
                 .arpeggio = 2},
                {.name = "pad",
                 .instrument = kPad,
                 .pattern = "A3+C4+E4 - - - - - - - - - - - - - - - F3+A3+C4 - - - - - - - - - - - - - - -",
                 .volume = 0.25f},
                {.name = "kick", .instrument = kKick, .pattern = "x . . . . . . . x . x . . . . .", .volume = 0.9f},
                {.name = "snare", .instrument = kSnare, .pattern = ". . . . x . . . . . . . x . . .", .volume = 0.5f},
                {.name = "hat", .instrument = kHat, .pattern = "x . x x", .volume = 0.3f},
            },
        .volume = volume};
}

TEST(MusicSynth, LengthIsTheBarsAtTheTempo) {
    const struct {
        float tempo;
        int beatsPerBar, stepsPerBeat, bars;
    } cases[] = {{120, 4, 4, 4}, {90, 3, 4, 8}, {150, 4, 2, 2}};
    for (const auto& c : cases) {
        // The pattern is a single step, so the length can only come from the bars, not from the
        // notes written.
        MusicScore score{.tempo = c.tempo,
                         .beatsPerBar = c.beatsPerBar,
                         .stepsPerBeat = c.stepsPerBeat,
                         .bars = c.bars,
                         .voices = {{.name = "bass", .instrument = kBass, .pattern = "C2"}}};
        // The cases give 0.5 s * 4 * 4 = 8 s, 0.667 s * 3 * 8 = 16 s and 0.4 s * 4 * 2 = 3.2 s.
        // Steps per beat only divide a beat and don't enter the length.
        const double seconds = 60.0 / c.tempo * c.beatsPerBar * c.bars;
        EXPECT_EQ(MusicSynth::Synthesize("m", score)->frames(), static_cast<std::size_t>(std::llround(seconds * kRate)))
            << c.tempo << " bpm";
    }
}

TEST(MusicSynth, TypicalPieceIsAudibleInRangeAndTheSameEachTime) {
    auto clip = MusicSynth::Synthesize("world1", Typical());
    EXPECT_GT(Rms(clip->samples()), 0.05);
    EXPECT_LE(Peak(clip->samples()), 1.0f);
    // The comparison is exact although the snare and the hat are made of noise, so the noise must
    // repeat from one call to the next for the same name and score.
    EXPECT_EQ(clip->samples(), MusicSynth::Synthesize("world1", Typical())->samples());
    auto loud = MusicSynth::Synthesize("loud", Typical(1));
    EXPECT_LE(Peak(loud->samples()), 1.0f) << "a full mix is scaled down, never clipped";
}

TEST(MusicSynth, LoopEndJoinsItsStartWithoutAClick) {
    // Played twice in a row, the piece is the same music as one twice as long.
    MusicScore once = Typical(0.3f);
    once.tempo = 120;  // a whole number of samples per bar, so both place their notes alike
    MusicScore twice = once;
    twice.bars *= 2;
    auto loop = MusicSynth::Synthesize("once", once);
    auto longer = MusicSynth::Synthesize("twice", twice);
    const auto& s = loop->samples();
    const auto& l = longer->samples();
    // Scaling would break the comparison below, because the two clips could then be turned down by
    // different factors.
    ASSERT_LT(Peak(l), 1.0f) << "quiet enough that neither is scaled down";
    const std::size_t n = s.size();
    ASSERT_EQ(l.size(), 2 * n);
    // The start of the loop is compared with the start of the second round in the longer piece,
    // where the tails of the first round are still sounding. It matches only if the loop carries
    // the tails that run past its end back to its beginning.
    for (std::size_t i = 0; i < At(0.5); ++i) {
        ASSERT_NEAR(s[i], l[n + i], 1e-5) << "start, " << i;
        // The last half second is compared with the end of the longer piece's first round,
        // counting backwards from the joint.
        ASSERT_NEAR(s[n - 1 - i], l[n - 1 - i], 1e-5) << "end, " << i;
    }
    // When the clip loops, the last sample is followed directly by the first, so their difference
    // is the step heard at the seam.
    const float seam = std::fabs(s.front() - s.back());
    EXPECT_LT(seam, 4 * Roughness(s)) << "the seam steps no further than the music does from one sample to the next";
}

TEST(MusicSynth, TailsOfTheLastNotesRingOnOverTheStart) {
    // Sustain is longer than a step, so the note is let go when its step ends and then decays for
    // half a second.
    const EffectParams ringing{.wave = Wave::Sine, .envelope = {.sustain = 1, .decay = 0.5f}};
    // By default a bar is 2 s of sixteen steps of 0.125 s. The note starts at 1.875 s, is let go
    // at 2 s and rings until about 2.5 s, which lands on the first 0.5 s of the loop. The window
    // from 1.0 to 1.5 s lies beyond that tail and before the note.
    MusicScore score{
        .bars = 1, .voices = {{.name = "bell", .instrument = ringing, .pattern = ". . . . . . . . . . . . . . . A4"}}};
    auto clip = MusicSynth::Synthesize("bell", score);
    const auto& s = clip->samples();
    EXPECT_GT(Rms(s, 0, At(0.1)), 0.05) << "the first step is a rest: what sounds there is the last note's decay";
    EXPECT_LT(Rms(s, At(1.0), At(1.5)), 1e-6);
}

TEST(MusicSynth, HoldsLengthenNotesAndRestsStaySilent) {
    // A sustain of 10 s outlasts the whole bar, so only the pattern decides where a note ends. The
    // decay of 5 ms is short against a step of 125 ms.
    const EffectParams organ{.wave = Wave::Sine, .envelope = {.sustain = 10, .decay = 0.005f}};
    auto render = [&](const char* pattern) {
        MusicScore score{.bars = 1, .voices = {{.name = "organ", .instrument = organ, .pattern = pattern}}};
        return MusicSynth::Synthesize("organ", score)->samples();
    };
    const double step = 60.0 / 120 / 4;
    const auto held = render("A4 - - . . . . . . . . . . . . .");
    const auto short_ = render("A4 . . . . . . . . . . . . . . .");
    // The third step is still part of the held note. The window stops at 2.9 steps to stay clear
    // of the release.
    EXPECT_GT(Rms(held, At(2 * step), At(2.9 * step)), 0.1);
    // Silence is measured from 0.2 steps, or 25 ms, after the note's end, which leaves room for
    // the 5 ms decay.
    EXPECT_LT(Rms(short_, At(1.2 * step), At(2.9 * step)), 1e-6);
    EXPECT_LT(Rms(held, At(3.2 * step), At(16 * step)), 1e-6);
}

TEST(MusicSynth, ArpeggioPlaysChordNotesInTurn) {
    auto voice = [](const char* pattern, int arpeggio) {
        return MusicVoice{.name = "arp",
                          .instrument = {.wave = Wave::Square, .envelope = {.sustain = 1, .decay = 0.01f}},
                          .pattern = pattern,
                          .arpeggio = arpeggio};
    };
    // Two notes per step of 0.125 s last 62.5 ms each, so the chord and its hold give C4 G4 C4 G4.
    // The spelled score has steps of that very length, and exact equality means that each turn
    // starts its note afresh, as a written note does.
    MusicScore chord{.stepsPerBeat = 4, .bars = 1, .voices = {voice("C4+G4 - . .", 2)}};
    MusicScore spelled{.stepsPerBeat = 8, .bars = 1, .voices = {voice("C4 G4 C4 G4 . . . .", 0)}};
    EXPECT_EQ(MusicSynth::Synthesize("a", chord)->samples(), MusicSynth::Synthesize("a", spelled)->samples());
}

TEST(MusicSynth, AChordSoundsAsItsNotesPlayedByVoicesOfTheirOwn) {
    const EffectParams reed{.wave = Wave::Saw,
                            .envelope = {.attack = 0.01f, .sustain = 1, .decay = 0.2f},
                            .vibrato = {.depth = 0.3f, .rate = 5},
                            .lowPass = {.cutoff = 1200, .resonance = 0.5f}};
    MusicScore chord{.bars = 1, .voices = {{.name = "pad", .instrument = reed, .pattern = "C4+E4+G4 - - - . . . ."}}};
    // Three voices at the same volume add up to the chord, so a chord is not made quieter for
    // having more notes, and vibrato and filter act on its notes as they do on a single one.
    MusicScore apart{.bars = 1,
                     .voices = {{.name = "c", .instrument = reed, .pattern = "C4 - - - . . . ."},
                                {.name = "e", .instrument = reed, .pattern = "E4 - - - . . . ."},
                                {.name = "g", .instrument = reed, .pattern = "G4 - - - . . . ."}}};
    auto together = MusicSynth::Synthesize("chord", chord);
    auto separate = MusicSynth::Synthesize("apart", apart);
    ASSERT_EQ(together->frames(), separate->frames());
    for (std::size_t i = 0; i < together->frames(); ++i)
        ASSERT_NEAR(together->samples()[i], separate->samples()[i], 1e-5) << i;
}

TEST(MusicSynth, ScoreValuesOutOfRangeAreReportedAndBroughtIn) {
    // A tempo of 0 would leave the length, 60 / tempo per beat, without a finite value, and
    // negative bars would make it negative.
    MusicScore bad{
        .tempo = 0, .bars = -3, .voices = {{.name = "v", .instrument = {.frequency = 0}, .pattern = "x", .volume = 4}}};
    // The capture has to exist before the synthesis whose messages it is to collect.
    log::Capture logs;
    auto clip = MusicSynth::Synthesize("broken", bad);
    // Messages about the score carry the music's name, those about a voice add the voice's name
    // after a slash, and those about its instrument speak of a clip under that same joined name.
    EXPECT_TRUE(logs.Contains("music 'broken': tempo"));
    EXPECT_TRUE(logs.Contains("music 'broken': bars"));
    EXPECT_TRUE(logs.Contains("music 'broken/v': volume"));
    EXPECT_TRUE(logs.Contains("clip 'broken/v': frequency"));
    EXPECT_GT(clip->frames(), 0u);
    EXPECT_LE(Peak(clip->samples()), 1.0f);

    // At 20 beats a minute a bar of 16 beats takes 48 s, so already a seventh bar would pass the
    // limit of 300 s.
    MusicScore endless{.tempo = 20, .beatsPerBar = 16, .bars = 100000, .voices = {{.name = "v", .pattern = "."}}};
    EXPECT_LE(MusicSynth::Synthesize("endless", endless)->length(), 300.0f) << "a loop never grows past five minutes";
    EXPECT_TRUE(logs.Contains("music 'endless': bars = 100000"));
}

}  // namespace
