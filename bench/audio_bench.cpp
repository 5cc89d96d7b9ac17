// Synthesis at start-up: a set of clips the size of the game's (25 effects and
// 8 music loops of 8 to 16 bars with six or seven voices), rendered on one core.
#include <benchmark/benchmark.h>

#include "engine/audio/ClipBank.h"
#include "engine/audio/synth/EffectSynth.h"
#include "engine/audio/synth/MusicSynth.h"

using namespace engine;

namespace {

// Five kinds of effect in five pitches each, 25 in all. Settings not named keep the defaults of
// EffectParams.
std::vector<EffectParams> Effects() {
    std::vector<EffectParams> out;
    for (int i = 0; i < 5; ++i) {
        // Runs from 1.0 to 1.6, so the first kind comes at 1200, 1380, 1560, 1740 and 1920. Only
        // the frequency changes; envelopes and filters stay the same within a kind.
        const float f = 1.0f + 0.15f * static_cast<float>(i);
        out.push_back({.wave = Wave::Square,
                       .duty = 0.3f,
                       .dutySweep = 0.5f,
                       .envelope = {.sustain = 0.05f, .punch = 0.4f, .decay = 0.15f},
                       .frequency = 1200 * f,
                       .slide = -4});
        // The longest envelope of the five kinds, 0.95 for sustain and decay together against 0.2
        // for the square above, and the only one with a low-pass filter.
        out.push_back({.wave = Wave::Noise,
                       .envelope = {.sustain = 0.15f, .punch = 0.6f, .decay = 0.8f},
                       .frequency = 100 * f,
                       .slide = -1,
                       .lowPass = {.cutoff = 3000, .resonance = 0.3f, .sweep = -2}});
        out.push_back({.wave = Wave::Square,
                       .envelope = {.sustain = 0.06f, .decay = 0.25f},
                       .frequency = 900 * f,
                       .jump = {.semitones = 7, .time = 0.06f}});
        // Vibrato, repeat and the high-pass filter are used by this kind alone, so dropping it
        // would leave them out of the effects' figure.
        out.push_back({.wave = Wave::Saw,
                       .envelope = {.attack = 0.02f, .sustain = 0.4f, .decay = 0.3f},
                       .frequency = 300 * f,
                       .slide = 2,
                       .vibrato = {.depth = 0.5f, .rate = 12},
                       .repeat = 0.12f,
                       .highPass = {.cutoff = 200}});
        out.push_back({.wave = Wave::Sine,
                       .envelope = {.sustain = 0.1f, .decay = 0.2f},
                       .frequency = 600 * f,
                       .slide = 1,
                       .deltaSlide = 4});
    }
    return out;
}

// One score for each variant: the voices are the same, and only tempo and length differ.
MusicScore Loop(int variant) {
    // Lead, bass, pad and arp set no frequency, as their patterns name the notes. The drums below
    // set one, as their patterns hold only x and dots.
    const EffectParams lead{.wave = Wave::Square,
                            .duty = 0.25f,
                            .envelope = {.attack = 0.005f, .sustain = 1, .decay = 0.15f},
                            .vibrato = {.depth = 0.2f, .rate = 6},
                            .lowPass = {.cutoff = 5000}};
    const EffectParams bass{.wave = Wave::Triangle, .envelope = {.sustain = 1, .decay = 0.1f}};
    const EffectParams pad{
        .wave = Wave::Saw, .envelope = {.attack = 0.05f, .sustain = 4, .decay = 0.5f}, .lowPass = {.cutoff = 1500}};
    // Short notes, 0.08 in sustain and decay, against the pad's 4.5: the two voices play similar
    // chords at opposite extremes of length.
    const EffectParams arp{.wave = Wave::Square, .duty = 0.125f, .envelope = {.sustain = 0.03f, .decay = 0.05f}};
    const EffectParams kick{.wave = Wave::Sine,
                            .envelope = {.sustain = 0.02f, .punch = 0.5f, .decay = 0.15f},
                            .frequency = 160,
                            .slide = -8};
    const EffectParams snare{.wave = Wave::Noise,
                             .envelope = {.sustain = 0.02f, .decay = 0.12f},
                             .frequency = 3000,
                             .highPass = {.cutoff = 800}};
    const EffectParams hat{.wave = Wave::Noise,
                           .envelope = {.sustain = 0, .decay = 0.04f},
                           .frequency = 8000,
                           .highPass = {.cutoff = 6000}};
    // Variants 0 to 7 run from tempo 100 to 156. Odd ones have 16 bars and even ones 8, so the set
    // of eight comes to 96 bars. Patterns differ in length too: 4 steps for the hat, 16 for the
    // kick, 32 for the lead. A plus joins the notes of a chord, and only the arp sets an arpeggio
    // on its chords.
    return {
        .tempo = 100.0f + 8.0f * static_cast<float>(variant),
        .bars = variant % 2 ? 16 : 8,
        .voices = {
            {.name = "lead",
             .instrument = lead,
             .pattern = "E5 - - G5 | A5 - G5 - | E5 - D5 - | C5 - - - | D5 - E5 - | G5 - - - | A5 - B5 - | C6 - - -",
             .volume = 0.5f},
            {.name = "bass",
             .instrument = bass,
             .pattern = "A2 . A2 A3 | . A2 G2 . | F2 . F2 F3 | . G2 E2 .",
             .volume = 0.7f},
            {.name = "arp",
             .instrument = arp,
             .pattern = "A4+C5+E5 - - - F4+A4+C5 - - - G4+B4+D5 - - - E4+G4+B4 - - -",
             .volume = 0.3f,
             .arpeggio = 2},
            {.name = "pad",
             .instrument = pad,
             .pattern = "A3+C4+E4 - - - - - - - - - - - - - - - F3+A3+C4 - - - - - - - - - - - - - - -",
             .volume = 0.25f},
            {.name = "kick", .instrument = kick, .pattern = "x . . . . . . . x . x . . . . .", .volume = 0.9f},
            {.name = "snare", .instrument = snare, .pattern = ". . . . x . . . . . . . x . . .", .volume = 0.5f},
            {.name = "hat", .instrument = hat, .pattern = "x . x x", .volume = 0.3f},
        }};
}

void SynthesizeEffects25(benchmark::State& state) {
    // Built before the timed loop, so that only synthesis is counted.
    const auto effects = Effects();
    // Asking for the samples is what makes a clip render, so without that call the loop would time
    // little more than creating clips. Each pass makes new clips and so does the work again.
    for (auto _ : state)
        for (const auto& e : effects) benchmark::DoNotOptimize(EffectSynth::Synthesize("fx", e)->samples());
    // Counts clips, 25 a pass, so the report's items per second are clips per second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(effects.size()));
}
BENCHMARK(SynthesizeEffects25)->Unit(benchmark::kMillisecond);

void SynthesizeMusic8(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        // Set back to zero each pass, so the counter gives the length of one set of eight loops
        // however many passes are run.
        seconds = 0;
        for (int v = 0; v < 8; ++v) {
            const engine::AudioClipPtr clip = MusicSynth::Synthesize("music", Loop(v));
            clip->samples();  // synthesised when first asked for
            seconds += clip->length();
        }
    }
    // Length of the music made in a pass; set against the time per pass, it tells how much faster
    // than playback the synthesis is.
    state.counters["music_seconds"] = seconds;
}
BENCHMARK(SynthesizeMusic8)->Unit(benchmark::kMillisecond);

// What start-up pays: every clip once into a bank; asking again costs a look-up.
void StartUpClipBank(benchmark::State& state) {
    const auto effects = Effects();
    for (auto _ : state) {
        // A new bank each pass, or from the second pass on every request would be a mere look-up.
        // Its destruction falls inside the timing as well.
        ClipBank bank;
        // Every clip needs a name of its own, fx0 to fx24 and music0 to music7, because a repeated
        // name would find the earlier clip.
        for (std::size_t i = 0; i < effects.size(); ++i) bank.Effect("fx" + std::to_string(i), effects[i]);
        for (int v = 0; v < 8; ++v) bank.Music("music" + std::to_string(v), Loop(v));
        benchmark::DoNotOptimize(bank.size());
    }
}
BENCHMARK(StartUpClipBank)->Unit(benchmark::kMillisecond);

}  // namespace
