/*
 * Synthesizes effects from EffectParams and measures the samples, since nothing can listen to them
 * here. Length, loudness, peak, pitch, offset and roughness are compared with values worked out
 * from the parameters, using the helpers of SynthProbe. A table of typical and extreme sounds
 * serves the general checks, and the other tests build parameters that bring out one property at a
 * time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/synth/EffectSynth.h"
#include "engine/core/Log.h"
#include "support/SynthProbe.h"

using namespace engine;
using namespace synth_probe;

namespace {

// The tests unpack this as [name, params], by position, so the order of the fields matters.
struct Named {
    const char* name;
    EffectParams params;
};

// Sounds of the kinds a shooter needs, and a few pushed to the limits.
const Named kEffects[] = {
    {"laser",
     {.wave = Wave::Square,
      .duty = 0.3f,
      .dutySweep = 0.5f,
      .envelope = {.sustain = 0.05f, .punch = 0.4f, .decay = 0.12f},
      .frequency = 1400,
      .slide = -4}},
    {"explosion",
     {.wave = Wave::Noise,
      .envelope = {.sustain = 0.1f, .punch = 0.6f, .decay = 0.6f},
      .frequency = 120,
      .slide = -1,
      .lowPass = {.cutoff = 3000, .sweep = -2}}},
    {"coin",
     {.wave = Wave::Square,
      .envelope = {.sustain = 0.05f, .decay = 0.2f},
      .frequency = 990,
      .jump = {.semitones = 7, .time = 0.06f}}},
    {"powerUp",
     {.wave = Wave::Saw,
      .envelope = {.attack = 0.02f, .sustain = 0.3f, .decay = 0.2f},
      .frequency = 300,
      .slide = 2,
      .vibrato = {.depth = 0.5f, .rate = 12},
      .repeat = 0.12f}},
    {"hum",
     {.wave = Wave::Triangle,
      .envelope = {.sustain = 0.2f, .decay = 0.1f},
      .frequency = 220,
      .highPass = {.cutoff = 100, .sweep = 3}}},
    {"loudest",
     {.wave = Wave::Saw,
      .envelope = {.sustain = 0.2f, .punch = 1, .decay = 0.1f},
      .frequency = 80,
      .lowPass = {.cutoff = 400, .resonance = 1},
      .volume = 1}},
    {"fall",
     {.wave = Wave::Sine,
      .envelope = {.sustain = 0.3f, .decay = 0.1f},
      .frequency = 3000,
      .slide = -3,
      .deltaSlide = -20}},
};

TEST(EffectSynth, EverySoundHasItsLengthIsAudibleAndStaysInRange) {
    for (const auto& [name, params] : kEffects) {
        auto clip = EffectSynth::Synthesize(name, params);
        const auto& e = params.envelope;
        // Attack and decay last at least 1 ms even when set to 0 or left out, and punch adds no
        // time. The explosion comes to 0.001 + 0.1 + 0.6 = 0.701 s.
        EXPECT_NEAR(clip->length(), std::max(e.attack, 0.001f) + e.sustain + std::max(e.decay, 0.001f), 1e-3) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GT(Rms(clip->samples()), 0.02) << name << " is silent";
        EXPECT_LE(Peak(clip->samples()), 1.0f) << name << " clips";
        // The first sample must be exactly 0, while the last may be off by less than 0.001. A jump
        // at either end would be heard as a click.
        EXPECT_EQ(clip->samples().front(), 0) << name << " starts with a click";
        EXPECT_LT(std::fabs(clip->samples().back()), 1e-3) << name << " ends with a click";
    }
}

TEST(EffectSynth, SameParametersGiveTheSameSamples) {
    for (const auto& [name, params] : kEffects)
        EXPECT_EQ(EffectSynth::Synthesize(name, params)->samples(), EffectSynth::Synthesize(name, params)->samples())
            << name;
    // The two noises differ in nothing but the seed, so different samples prove that it reaches
    // the generator. The equality above shows that noise is still repeatable for a fixed seed.
    EffectParams noise{.wave = Wave::Noise, .frequency = 2000, .seed = 1};
    EffectParams other = noise;
    other.seed = 2;
    EXPECT_NE(EffectSynth::Synthesize("a", noise)->samples(), EffectSynth::Synthesize("b", other)->samples());
}

TEST(EffectSynth, PitchFollowsSlideJumpAndRepeat) {
    // With the 1 ms minimum attack the sound lasts about 1.011 s, which keeps the late window, 0.9
    // to 1.0 s, inside the steady part and clear of the decay.
    const Envelope second{.sustain = 1, .decay = 0.01f};
    struct Case {
        const char* what;
        EffectParams params;
        double early, late;  // expected pitch around 0.05 s and around 0.95 s
    };
    // Slide counts octaves per second, so the pitch at time t is 440 * 2^t: 455 Hz at 0.05 s and
    // 850 Hz at 0.95 s. A jump of 12 semitones doubles 440 to 880. With a repeat every 0.5 s, 0.95
    // s is only 0.45 s into the second round, giving 440 * 2^0.45 = 601 Hz.
    const Case cases[] = {
        {"steady", {.wave = Wave::Sine, .envelope = second, .frequency = 440}, 440, 440},
        {"an octave up per second", {.wave = Wave::Sine, .envelope = second, .frequency = 440, .slide = 1}, 455, 850},
        {"jump of an octave at 0.5 s",
         {.wave = Wave::Sine, .envelope = second, .frequency = 440, .jump = {.semitones = 12, .time = 0.5f}},
         440,
         880},
        {"slide starting over every 0.5 s",
         {.wave = Wave::Sine, .envelope = second, .frequency = 440, .slide = 1, .repeat = 0.5f},
         455,
         601},
    };
    for (const Case& c : cases) {
        auto clip = EffectSynth::Synthesize(c.what, c.params);
        // The 6 % margin allows for the pitch moving within the window. It is too wide to tell 455
        // from 440, so the late window is what separates a slide from a steady tone.
        EXPECT_NEAR(PitchBetween(clip->samples(), 0.0, 0.1), c.early, 0.06 * c.early) << c.what;
        EXPECT_NEAR(PitchBetween(clip->samples(), 0.9, 1.0), c.late, 0.06 * c.late) << c.what;
    }
}

TEST(EffectSynth, EveryWaveIsCentredOnZero) {
    // Uneven duties are the hard case: a square that simply switched between 1 and -1 would
    // average -0.8 at duty 0.1 and 0.75 at 0.875, far outside the limit of 0.02.
    const std::pair<Wave, float> waves[] = {{Wave::Square, 0.1f}, {Wave::Square, 0.5f}, {Wave::Square, 0.875f},
                                            {Wave::Saw, 0.5f},    {Wave::Sine, 0.5f},   {Wave::Triangle, 0.5f},
                                            {Wave::Noise, 0.5f}};
    for (auto [wave, duty] : waves) {
        auto clip = EffectSynth::Synthesize(
            "w", {.wave = wave, .duty = duty, .envelope = {.sustain = 0.5f}, .frequency = 330, .volume = 1});
        double sum = 0;
        for (float s : clip->samples()) sum += s;
        EXPECT_LT(std::fabs(sum / double(clip->frames())), 0.02)
            << "wave " << int(wave) << ", duty " << duty << ": an offset thumps where notes start and stop";
        // Guards against passing by silence, which is centred on zero as well.
        EXPECT_GT(Rms(clip->samples()), 0.2);
    }
}

TEST(EffectSynth, LowPassTakesTheHissOutOfNoise) {
    EffectParams noise{.wave = Wave::Noise, .envelope = {.sustain = 0.3f}, .frequency = 4000, .volume = 1};
    EffectParams dull = noise;
    // Only the cutoff differs between the two noises, so the drop in roughness to under a quarter
    // is the filter's doing.
    dull.lowPass.cutoff = 300;
    const double plain = Roughness(EffectSynth::Synthesize("plain", noise)->samples());
    EXPECT_LT(Roughness(EffectSynth::Synthesize("dull", dull)->samples()), plain / 4);
    EffectParams hum{.wave = Wave::Sine, .envelope = {.sustain = 0.3f}, .frequency = 100, .volume = 1};
    EffectParams cut = hum;
    // The cutoff is forty times the 100 Hz of the tone, so less than a tenth of its level may
    // remain.
    cut.highPass.cutoff = 4000;
    EXPECT_LT(Rms(EffectSynth::Synthesize("cut", cut)->samples()),
              Rms(EffectSynth::Synthesize("hum", hum)->samples()) / 10)
        << "a high-pass far above a low tone leaves little of it";
}

TEST(EffectSynth, ValuesOutOfRangeAreReportedAndBroughtIn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Six fields are wrong, too high, too low or not a number, and the loop below expects a report
    // for each of the six. NaN needs care because it compares false with any limit, so a simple
    // range comparison may let it through.
    EffectParams bad{.duty = 7, .envelope = {.sustain = -1, .punch = 5, .decay = nan}, .frequency = -50, .volume = 9};
    log::Capture logs;
    auto clip = EffectSynth::Synthesize("broken", bad);
    for (const char* field : {"duty", "envelope.sustain", "envelope.punch", "envelope.decay", "frequency", "volume"})
        EXPECT_TRUE(logs.Contains(std::string("clip 'broken': ") + field)) << field;
    // The negative sustain and the NaN decay both feed the length, so this shows that they were
    // replaced before the samples were counted.
    EXPECT_GT(clip->frames(), 0u);
    EXPECT_LE(Peak(clip->samples()), 1.0f);
    // ASSERT stops at the first bad sample, where EXPECT would print a failure for thousands of
    // them.
    for (float s : clip->samples()) ASSERT_TRUE(std::isfinite(s));
}

}  // namespace
