/*
 * Fills in synthesiser settings for a small band and puts its players together into a score. Each
 * instrument is returned by value, so a caller can change its copy without touching the others.
 * The drums carry a frequency of their own; the melodic sounds set none and take their pitch from
 * the notes of a pattern. Drums pairs the kit with the patterns of a Beat, and Piece puts those
 * voices after the caller's and sets the overall level.
 */
#include "content/audio/Instruments.h"

namespace content::instruments {

using engine::EffectParams;
using engine::Wave;

EffectParams Kick() {
    return {.wave = Wave::Sine,
            .envelope = {.attack = 0.001f, .sustain = 0.03f, .punch = 0.7f, .decay = 0.16f},
            .frequency = 160,
            .slide = -7,
            .highPass = {.cutoff = 30},
            .volume = 0.9f};
}

EffectParams Snare() {
    return {.wave = Wave::Noise,
            .envelope = {.attack = 0.001f, .sustain = 0.02f, .punch = 0.5f, .decay = 0.14f},
            .frequency = 4000,
            .lowPass = {.cutoff = 7000},
            .highPass = {.cutoff = 900},
            .volume = 0.9f,
            .seed = 101};
}

// Lasts 0.001 + 0.01 + 0.07 = 0.081 s, about half the 0.161 s of Snare, so the tone is gone while
// the noise still fades.
EffectParams SnareBody() {
    return {.wave = Wave::Triangle,
            .envelope = {.attack = 0.001f, .sustain = 0.01f, .punch = 0.5f, .decay = 0.07f},
            .frequency = 200,
            .slide = -2,
            .highPass = {.cutoff = 80},
            .volume = 0.6f};
}

EffectParams Hat() {
    return {.wave = Wave::Noise,
            .envelope = {.attack = 0.001f, .sustain = 0, .decay = 0.03f},
            .frequency = 8000,
            .lowPass = {.cutoff = 10000},
            .highPass = {.cutoff = 7000},
            .volume = 1,
            .seed = 102};
}

EffectParams OpenHat() {
    EffectParams p = Hat();
    // Replaces the whole envelope, not just the fields named: a punch given to Hat would not carry
    // over, while a change to its filters or frequency would.
    p.envelope = {.attack = 0.002f, .sustain = 0.02f, .decay = 0.16f};
    // The noise sounds each have a seed of their own, 101 to 104.
    p.seed = 103;
    return p;
}

EffectParams Crash() {
    return {.wave = Wave::Noise,
            .envelope = {.attack = 0.002f, .sustain = 0.05f, .punch = 0.4f, .decay = 1.4f},
            .frequency = 8000,
            .lowPass = {.cutoff = 11000, .sweep = -0.8f},
            .highPass = {.cutoff = 3500},
            .volume = 1,
            .seed = 104};
}

EffectParams Tom() {
    return {.wave = Wave::Sine,
            .envelope = {.attack = 0.001f, .sustain = 0.03f, .punch = 0.5f, .decay = 0.25f},
            .frequency = 110,
            .slide = -2.5f,
            .highPass = {.cutoff = 40},
            .volume = 0.8f};
}

EffectParams PluckBass() {
    return {.wave = Wave::Square,
            .duty = 0.5f,
            .envelope = {.attack = 0.003f, .sustain = 0.12f, .decay = 0.06f},
            .lowPass = {.cutoff = 1400, .resonance = 0.35f, .sweep = -5},
            .highPass = {.cutoff = 35},
            .volume = 0.6f};
}

EffectParams SawBass() {
    return {.wave = Wave::Saw,
            .envelope = {.attack = 0.003f, .sustain = 1, .decay = 0.05f},
            .lowPass = {.cutoff = 800, .resonance = 0.3f, .sweep = -1.5f},
            .highPass = {.cutoff = 35},
            .volume = 0.6f};
}

// A sustain of 2 s outlasts a whole bar at 126 beats a minute (4 × 60 / 126 = 1.9 s), so a note
// held for a bar does not run out early.
EffectParams Lead() {
    return {.wave = Wave::Square,
            .duty = 0.25f,
            .envelope = {.attack = 0.008f, .sustain = 2, .decay = 0.1f},
            .vibrato = {.depth = 0.12f, .rate = 5.5f},
            .lowPass = {.cutoff = 3800, .resonance = 0.1f},
            .volume = 0.5f};
}

EffectParams SawLead() {
    return {.wave = Wave::Saw,
            .envelope = {.attack = 0.01f, .sustain = 2, .decay = 0.1f},
            .vibrato = {.depth = 0.15f, .rate = 5.5f},
            .lowPass = {.cutoff = 3000, .resonance = 0.3f},
            .volume = 0.5f};
}

EffectParams Pad() {
    return {.wave = Wave::Saw,
            .envelope = {.attack = 0.25f, .sustain = 8, .decay = 0.3f},
            .lowPass = {.cutoff = 1100, .resonance = 0.2f},
            .volume = 0.5f};
}

EffectParams Strings() {
    return {.wave = Wave::Saw,
            .envelope = {.attack = 0.15f, .sustain = 8, .decay = 0.3f},
            .vibrato = {.depth = 0.1f, .rate = 5},
            .lowPass = {.cutoff = 2200, .resonance = 0.2f},
            .volume = 0.5f};
}

// Over in 0.092 s, less than a sixteenth at 132 beats a minute (0.114 s), so quick steps stay
// apart.
EffectParams Arp() {
    return {.wave = Wave::Square,
            .duty = 0.125f,
            .envelope = {.attack = 0.002f, .sustain = 0.02f, .decay = 0.07f},
            .lowPass = {.cutoff = 4500},
            .volume = 0.5f};
}

EffectParams Keys() {
    return {.wave = Wave::Triangle,
            .envelope = {.attack = 0.003f, .sustain = 0.2f, .punch = 0.4f, .decay = 0.5f},
            .lowPass = {.cutoff = 3000},
            .volume = 0.5f};
}

EffectParams Bell() {
    return {.wave = Wave::Sine,
            .envelope = {.attack = 0.002f, .sustain = 0.02f, .punch = 0.4f, .decay = 0.9f},
            .volume = 0.5f};
}

// Snare and SnareBody read the same pattern, so one string in the Beat gives two voices. A beat of
// empty strings gives an empty vector.
std::vector<engine::MusicVoice> Drums(const Beat& beat, float level) {
    const struct {
        const char* name;
        EffectParams instrument;
        const std::string& pattern;
        // The balance within the kit: at a level of 0.5 the kick goes out at 0.34 × 0.5 = 0.17.
        float volume;
    } drums[] = {
        {"kick", Kick(), beat.kick, 0.34f},
        {"snare", Snare(), beat.snare, 0.6f},
        {"snareBody", SnareBody(), beat.snare, 0.75f},
        {"hat", Hat(), beat.hat, 0.6f},
        {"openHat", OpenHat(), beat.openHat, 0.5f},
        {"crash", Crash(), beat.crash, 0.45f},
        {"tom", Tom(), beat.tom, 0.3f},
    };
    std::vector<engine::MusicVoice> voices;
    for (const auto& d : drums)
        if (!d.pattern.empty())
            voices.push_back(
                {.name = d.name, .instrument = d.instrument, .pattern = d.pattern, .volume = d.volume * level});
    return voices;
}

engine::MusicScore Piece(float tempo, int bars, std::vector<engine::MusicVoice> voices, const Beat& beat, float volume,
                         int stepsPerBeat) {
    constexpr float kUnderEffects = 0.63f;  // 4 dB
    // The vector from Drums lives until the loop ends, so its voices can be moved out instead of
    // copied.
    for (engine::MusicVoice& drum : Drums(beat)) voices.push_back(std::move(drum));
    // Beats per bar stay at MusicScore's default. A piece asking for a volume of 0.475 goes out at
    // 0.475 × 0.63 = 0.299.
    return {.tempo = tempo,
            .stepsPerBeat = stepsPerBeat,
            .bars = bars,
            .voices = std::move(voices),
            .volume = volume * kUnderEffects};
}

}  // namespace content::instruments
