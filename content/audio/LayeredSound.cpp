#include "content/audio/LayeredSound.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/synth/NotePattern.h"
#include "engine/core/Log.h"

namespace content {

namespace {

// The synthesiser's limits: a step of a score is at least 60 / (400 × 16) s.
constexpr float kMaxTempo = 400;
constexpr int kStepsPerBeat = 16;
constexpr float kShortest = 60 / kMaxTempo;  // one beat at the fastest tempo
// Onsets fall on the score's steps, up to half a step late; this keeps the
// latest tail inside the score.
constexpr float kMargin = 0.02f;

float Tail(const Layer& l) {
    const engine::Envelope& e = l.sound.envelope;
    return l.delay + std::max(e.attack, 0.001f) + e.sustain + std::max(e.decay, 0.001f);
}

}  // namespace

engine::MusicScore LayeredSound(const std::vector<Layer>& layers, float volume) {
    float length = kShortest;
    for (const Layer& l : layers) length = std::max(length, Tail(l) + kMargin);
    // One beat a bar, as many bars as the tempo allows: the finest grid of onsets.
    const int bars = std::max(1, static_cast<int>(length / kShortest));
    const int steps = bars * kStepsPerBeat;
    const float step = length / static_cast<float>(steps);

    engine::MusicScore score{.tempo = 60 * static_cast<float>(bars) / length,
                             .beatsPerBar = 1,
                             .stepsPerBeat = kStepsPerBeat,
                             .bars = bars,
                             .voices = {},
                             .volume = volume};
    for (const Layer& l : layers) {
        const int onset = std::clamp(static_cast<int>(std::lround(l.delay / step)), 0, steps - 1);
        // Held to the end: the instrument's own sustain decides how long it sounds.
        std::string pattern;
        for (int s = 0; s < steps; ++s) pattern += s < onset ? ". " : s == onset ? "x " : "- ";
        score.voices.push_back({.name = "layer" + std::to_string(score.voices.size() + 1),
                                .instrument = l.sound,
                                .pattern = std::move(pattern),
                                .volume = l.volume});
    }
    return score;
}

std::vector<Layer> Arpeggio(const engine::EffectParams& instrument, std::string_view notes, float spacing, float delay,
                            float volume) {
    std::vector<Layer> out;
    int index = 0;  // a token that is not a note leaves its place silent
    std::size_t pos = 0;
    while (pos < notes.size()) {
        const std::size_t end = std::min(notes.find(' ', pos), notes.size());
        const std::string_view note = notes.substr(pos, end - pos);
        pos = end + 1;
        if (note.empty()) continue;
        const float onset = delay + spacing * static_cast<float>(index++);
        const auto hz = engine::NoteFrequency(note);
        if (!hz) {
            engine::log::Warn("audio: '{}' is not a note; left out of the arpeggio", note);
            continue;
        }
        engine::EffectParams p = instrument;
        p.frequency = *hz;
        out.push_back({p, onset, volume});
    }
    return out;
}

std::vector<Layer> operator+(std::vector<Layer> layers, const std::vector<Layer>& more) {
    layers.insert(layers.end(), more.begin(), more.end());
    return layers;
}

}  // namespace content
