/*
 * Synthesizes layered sounds from one short 440 Hz blip and measures loudness and pitch of the
 * samples in windows given in seconds, so each window has to fall inside a note or a gap.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/audio/LayeredSound.h"
#include "engine/audio/synth/MusicSynth.h"
#include "engine/core/Log.h"
#include "support/SynthProbe.h"

using namespace content;
using engine::EffectParams;
using engine::Wave;
using synth_probe::PitchBetween;
using synth_probe::RmsBetween;

namespace {

const EffectParams kBlip{.wave = Wave::Sine,
                         .envelope = {.attack = 0.002f, .sustain = 0.05f, .decay = 0.01f},
                         .frequency = 440,
                         .volume = 0.5f};

TEST(LayeredSound, LayersSoundAtTheirDelaysAndTheLastDiesOutBeforeTheEnd) {
    EffectParams late = kBlip;
    late.envelope.decay = 0.4f;  // the longest tail belongs to the latest layer
    const auto clip = engine::MusicSynth::Synthesize("layers", LayeredSound({{kBlip, 0}, {late, 0.3f}}));
    const auto& s = clip->samples();
    // End of the late layer: its delay, attack, sustain and decay make 0.752 s, while the first
    // layer is over at 0.062 s.
    const double tail = 0.3 + 0.002 + 0.05 + 0.4;
    EXPECT_GE(clip->length(), tail);
    EXPECT_LT(clip->length(), tail + 0.05) << "no long silence after the sound";
    EXPECT_EQ(s.front(), 0) << "nothing rings round into the start";
    EXPECT_GT(RmsBetween(s, 0.005, 0.05), 0.1);
    EXPECT_LT(RmsBetween(s, 0.08, 0.28), 1e-4) << "quiet between the layers";
    EXPECT_GT(RmsBetween(s, 0.31, 0.35), 0.1) << "the second layer starts on time";
}

TEST(LayeredSound, ArpeggioPlaysEachNoteInTurnAndLeavesABadOneSilent) {
    engine::log::Capture logs;
    const auto layers = Arpeggio(kBlip, "A4 H9 A5", 0.1f, 0.05f);
    EXPECT_TRUE(logs.Contains("'H9' is not a note"));
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_FLOAT_EQ(layers[0].delay, 0.05f);
    // Notes start 0.1 s apart after a lead of 0.05 s, so H9 would have had 0.15 s and A5 gets 0.05
    // + 2 * 0.1.
    EXPECT_FLOAT_EQ(layers[1].delay, 0.25f) << "the bad note keeps its place in time";
    const auto s = engine::MusicSynth::Synthesize("arp", LayeredSound(layers))->samples();
    EXPECT_NEAR(PitchBetween(s, 0.06, 0.1), 440, 30);
    // A4 has died out by 0.112 s and A5 has not begun, so this window covers just the slot of H9.
    EXPECT_LT(RmsBetween(s, 0.17, 0.24), 1e-4);
    EXPECT_NEAR(PitchBetween(s, 0.26, 0.3), 880, 30);
}

}  // namespace
