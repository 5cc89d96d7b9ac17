/*
 * Renders a score into one seamless loop. Synthesize checks the score and reads its patterns at
 * once, then stores a function in the clip that does the costly part later. That function lets one
 * VoiceRenderer per voice walk the steps, render each note through EffectSynth and add it to the
 * shared loop buffer. Tails that pass the end are added at the start, so the loop's second round
 * joins on without a gap.
 */
#include "engine/audio/synth/MusicSynth.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/synth/EffectSynth.h"
#include "engine/audio/synth/InRange.h"
#include "engine/audio/synth/NotePattern.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr double kMaxSeconds = 300;  // five minutes of loop, 50 MB of samples

struct Timing {
    double stepSeconds;
    int steps;
    std::size_t length;  // samples of one loop

    // Works from the step's number and not from the previous onset, so rounding never adds up. At
    // 120 beats and 4 steps per beat a step is 5512.5 samples: step 1 starts at 5513, step 2 at
    // 11025.
    std::size_t Onset(double step) const {
        return static_cast<std::size_t>(std::llround(step * stepSeconds * EffectSynth::kSampleRate));
    }
};

// Adds `note` into the loop from `onset` on, wrapping past the end to the start.
void AddWrapped(std::vector<float>& loop, const std::vector<float>& note, std::size_t onset, float gain) {
    // The loop must not be empty, which Synthesize ensures with a length of at least 1. In a loop
    // of 10, a note of 5 from onset 8 fills 8 and 9, then 0 to 2; a note longer than the loop goes
    // round more than once.
    std::size_t at = onset % loop.size();
    std::size_t i = 0;
    while (i < note.size()) {
        const std::size_t run = std::min(note.size() - i, loop.size() - at);
        for (std::size_t k = 0; k < run; ++k) loop[at + k] += note[i + k] * gain;
        i += run;
        at = 0;
    }
}

// A voice with its values brought in range and its pattern read, so that every
// message about the score comes when the clip is made, not when it is heard.
struct CheckedVoice {
    EffectParams instrument;
    int arpeggio;
    float volume;
    std::vector<PatternStep> pattern;

    CheckedVoice(const MusicVoice& voice, const std::string& clip) {
        const std::string where = clip + "/" + voice.name;
        instrument = EffectSynth::Checked(voice.instrument, where);
        const std::string owner = "music '" + where + "'";
        arpeggio = InRange(voice.arpeggio, 0, 16, "arpeggio", owner);
        volume = InRange(voice.volume, 0.0f, 1.0f, "volume", owner);
        pattern = ParsePattern(voice.pattern, where);
    }
};

class VoiceRenderer {
public:
    // Keeps references to `timing` and `loop`, so both have to outlive the renderer.
    VoiceRenderer(const CheckedVoice& voice, const Timing& timing, std::vector<float>& loop)
        : instrument_(voice.instrument),
          arpeggio_(voice.arpeggio),
          volume_(voice.volume),
          timing_(timing),
          loop_(loop) {}

    void Render(const std::vector<PatternStep>& pattern) {
        // An empty pattern would make the modulo below divide by zero.
        if (pattern.empty()) return;
        const auto at = [&](int step) -> const PatternStep& {
            return pattern[static_cast<std::size_t>(step) % pattern.size()];
        };
        for (int step = 0; step < timing_.steps; ++step) {
            const PatternStep& s = at(step);
            // Rests start nothing, and neither does a hold without pitches: its length was already
            // counted by the note before it.
            if (s.pitches.empty()) continue;
            // Counts the note's own step plus the holds behind it. Since `at` wraps, a note can be
            // held across the pattern's repeat, but not past the last step of the piece.
            int held = 1;
            while (step + held < timing_.steps && at(step + held).hold) ++held;
            if (arpeggio_ > 0)
                PlayArpeggio(s.pitches, step, held);
            else
                PlayNotes(s.pitches, step, held);
        }
    }

private:
    // Splits the held time into short notes and goes round the chord. Held for 2 steps at 4 per
    // step, a chord of three gives 8 notes of a quarter step: 0, 1, 2, 0, 1, 2, 0, 1.
    void PlayArpeggio(const std::vector<float>& pitches, int step, int held) {
        const int notes = held * arpeggio_;
        const double length = 1.0 / arpeggio_;
        for (int n = 0; n < notes; ++n)
            PlayNotes({&pitches[static_cast<std::size_t>(n) % pitches.size()], 1}, step + n * length, length);
    }

    // `pitches` sound together from `step` for `steps` steps; 0 is the instrument's own pitch.
    void PlayNotes(std::span<const float> pitches, double step, double steps) {
        pitches_.assign(pitches.begin(), pitches.end());
        for (float& p : pitches_)
            if (p <= 0) p = instrument_.frequency;
        EffectParams p = instrument_;
        const float seconds = static_cast<float>(steps * timing_.stepSeconds);
        // The attack is part of the note's length and the decay comes after it. A note of 0.5 s
        // with an attack of 0.1 sustains for 0.4, or less if the instrument says so; one shorter
        // than its attack sustains for 0.
        p.envelope.sustain = std::clamp(seconds - p.envelope.attack, 0.0f, p.envelope.sustain);
        EffectSynth::Render(p, pitches_, note_);
        AddWrapped(loop_, note_, timing_.Onset(step), volume_);
    }

    EffectParams instrument_;
    int arpeggio_;
    float volume_;
    const Timing& timing_;
    std::vector<float>& loop_;
    std::vector<float> pitches_;
    std::vector<float> note_;
};

}  // namespace

AudioClipPtr MusicSynth::Synthesize(std::string name, const MusicScore& score) {
    const std::string owner = "music '" + name + "'";
    const float tempo = InRange(score.tempo, 20.0f, 400.0f, "tempo", owner);
    const int perBeat = InRange(score.stepsPerBeat, 1, 16, "stepsPerBeat", owner);
    const int perBar = InRange(score.beatsPerBar, 1, 16, "beatsPerBar", owner);
    const double barSeconds = 60.0 / tempo * perBar;
    // The upper limit depends on the tempo: at 120 beats per minute and 4 beats per bar, a bar
    // lasts 2 s and 150 bars fit.
    const int bars = InRange(score.bars, 1, std::max(1, static_cast<int>(kMaxSeconds / barSeconds)), "bars", owner);
    Timing timing{60.0 / (tempo * perBeat), bars * perBar * perBeat, 0};
    // Set in a second step because Onset needs the step length first. The end of the last step is
    // the loop's length.
    timing.length = std::max<std::size_t>(timing.Onset(timing.steps), 1);

    std::vector<CheckedVoice> voices;
    for (const MusicVoice& voice : score.voices) voices.emplace_back(voice, name);
    const float volume = InRange(score.volume, 0.0f, 1.0f, "volume", owner);
    // Owns copies of all it needs, so the score may be gone when it runs.
    auto synth = [timing, voices = std::move(voices), volume] {
        std::vector<float> loop(timing.length, 0.0f);
        for (const CheckedVoice& voice : voices) VoiceRenderer(voice, timing, loop).Render(voice.pattern);
        // The mix volume comes before the limit, so a mix is only scaled down if it is still too
        // loud: a peak of 2 at volume 0.8 is 1.6 and is brought to 1.
        for (float& s : loop) s *= volume;
        EffectSynth::LimitPeak(loop);
        return loop;
    };
    return std::make_shared<const AudioClip>(std::move(name), timing.length, std::move(synth));
}

}  // namespace engine
