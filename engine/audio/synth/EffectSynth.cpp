/*
 * Turns effect parameters into samples. Synthesize checks the values at once and leaves the
 * rendering to a function stored in the clip; Render picks the loop for the wave and writes the
 * sum of the pitches. That loop moves pitch, duty and filter cutoffs once per block and the
 * envelope's gain per sample. Render itself checks no ranges and may exceed [-1, 1], so Checked
 * has to come before it and LimitPeak after it.
 */
#include "engine/audio/synth/EffectSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/HighPassFilter.h"
#include "engine/audio/synth/InRange.h"
#include "engine/audio/synth/LowPassFilter.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr float kRate = static_cast<float>(EffectSynth::kSampleRate);
// Pitch, sweeps and duty move once per block; the waves themselves per sample.
constexpr int kBlock = 32;
constexpr float kMinEdge = 0.001f;  // seconds of attack and decay at the least
constexpr float kMinHz = 20;
constexpr float kMaxHz = 0.45f * kRate;

// Rounds to the nearest sample: the shortest edge, 0.001 s, is 44.1 samples and so becomes 44.
int Samples(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// Attack, sustain with punch, decay: straight stretches of gain over the samples.
class Shape {
public:
    struct Stretch {
        float gain;   // at the sample asked about
        float slope;  // per sample from there
        int end;      // first sample past the stretch
    };

    // Attack and decay get at least one sample, so the divisions in At never meet a zero.
    explicit Shape(const Envelope& e)
        : attack_(std::max(Samples(std::max(e.attack, kMinEdge)), 1)),
          sustain_(Samples(e.sustain)),
          decay_(std::max(Samples(std::max(e.decay, kMinEdge)), 1)),
          punch_(e.punch) {}

    int length() const { return attack_ + sustain_ + decay_; }

    // Gives the straight line that holds at sample `i`, so that the caller can step along it
    // instead of asking per sample. With an attack of 44 samples, At(0) is gain 0, slope 1/44, end
    // 44.
    Stretch At(int i) const {
        if (i < attack_) return {Ratio(i, attack_), 1 / static_cast<float>(attack_), attack_};
        i -= attack_;
        // With no sustain this is false for every index, so the divisions by `sustain_` are
        // skipped. With a punch of 0.4 the gain starts at 1.4 and eases towards 1.
        if (i < sustain_)
            return {1 + punch_ * (1 - Ratio(i, sustain_)), -punch_ / static_cast<float>(sustain_), attack_ + sustain_};
        i -= sustain_;
        // The extra -1 makes the very last sample exactly 0.
        return {Ratio(decay_ - 1 - i, decay_), -1 / static_cast<float>(decay_), length()};
    }

private:
    static float Ratio(int a, int b) { return static_cast<float>(a) / static_cast<float>(b); }
    int attack_, sustain_, decay_;
    float punch_;
};

// The moving parts of the pitch, which a repeat sets back.
struct PitchState {
    float octaves = 0;  // above the start frequency
    float slide = 0;
    float duty = 0.5f;
    float elapsed = 0;  // since the start or the last repeat
};

// The cutoff after `t` seconds of sweep, as a fraction of the sample rate, which the filters
// expect. 1000 Hz swept by 1 octave per second is at 4000 Hz after 2 s, about 0.09.
float SweptCutoff(float cutoff, float sweep, float t) {
    return std::clamp(cutoff * std::exp2(sweep * t), kMinHz, kMaxHz) / kRate;
}

// The wave is a template argument so that the choice is made outside the sample loop.
template <Wave W>
void RenderWave(const EffectParams& p, std::span<const float> pitches, std::vector<float>& out) {
    const Shape shape(p.envelope);
    const int n = shape.length();
    out.resize(static_cast<std::size_t>(n));

    // One oscillator per pitch, all through one filter: the filters are linear,
    // so a chord costs one filter, not one per note.
    std::vector<Oscillator> oscs;
    // Each pitch gets a seed of its own, so the notes of a noise chord are not given the same one.
    for (std::size_t k = 0; k < pitches.size(); ++k) oscs.emplace_back(p.seed + k);
    std::vector<float> steps(pitches.size());
    LowPassFilter low;
    HighPassFilter high;
    const bool lowOn = p.lowPass.cutoff > 0;
    const bool highOn = p.highPass.cutoff > 0;
    const PitchState start{0, p.slide, p.duty, 0};
    PitchState pitch = start;

    for (int b = 0; b < n;) {
        // Counted from the start of the sound: vibrato and filter sweeps run on through a repeat,
        // while the jump goes by `pitch.elapsed`, which a repeat sets back.
        const float t = static_cast<float>(b) / kRate;
        float octaves = pitch.octaves;
        if (p.vibrato.depth > 0) octaves += p.vibrato.depth / 12 * std::sin(6.2831853f * p.vibrato.rate * t);
        // Added to the block's local value and not to `pitch.octaves`, or the jump would pile up
        // with each block. Semitones over 12 are octaves, so a jump of 12 doubles the pitch.
        if (p.jump.semitones != 0 && pitch.elapsed >= p.jump.time) octaves += p.jump.semitones / 12;
        const float shift = std::exp2(octaves);
        // One factor for every pitch keeps the intervals of a chord, except where a note meets the
        // clamp.
        for (std::size_t k = 0; k < pitches.size(); ++k)
            steps[k] = std::clamp(pitches[k] * shift, kMinHz, kMaxHz) / kRate;
        if (lowOn) low.Set(SweptCutoff(p.lowPass.cutoff, p.lowPass.sweep, t), p.lowPass.resonance);
        if (highOn) high.Set(SweptCutoff(p.highPass.cutoff, p.highPass.sweep, t));

        const int blockEnd = std::min(b + kBlock, n);
        // Splits the block where the envelope changes direction. With an attack of 44 samples, the
        // block from 32 to 64 runs 32 to 43 on the attack and the rest on the next stretch. Asking
        // At anew for each run also keeps the rounding of the stepped gain from building up.
        for (int i = b; i < blockEnd;) {
            const Shape::Stretch stretch = shape.At(i);
            const int end = std::min(stretch.end, blockEnd);
            float gain = stretch.gain * p.volume;
            const float slope = stretch.slope * p.volume;
            for (; i < end; ++i, gain += slope) {
                float s = 0;
                for (std::size_t k = 0; k < oscs.size(); ++k) s += oscs[k].Next<W>(steps[k], pitch.duty);
                if (lowOn) s = low.Process(s);
                if (highOn) s = high.Process(s);
                out[static_cast<std::size_t>(i)] = s * gain;
            }
        }

        // The last block may be short, so the time step comes from its real length.
        const float dt = static_cast<float>(blockEnd - b) / kRate;
        // The slide changes first and then moves the pitch, so `deltaSlide` already acts within
        // the same block.
        pitch.slide += p.deltaSlide * dt;
        pitch.octaves += pitch.slide * dt;
        pitch.duty = std::clamp(pitch.duty + p.dutySweep * dt, 0.02f, 0.98f);
        pitch.elapsed += dt;
        // Tested between blocks, so a repeat is rounded up to whole blocks: 0.01 s is 441 samples
        // and takes effect after 448. Envelope, filters and oscillators carry on untouched.
        if (p.repeat > 0 && pitch.elapsed >= p.repeat) pitch = start;
        b = blockEnd;
    }
}

}  // namespace

// Works on a copy and passes each number through InRange, which also replaces NaN and infinity by
// the low end. The limits on the envelope bound the length, and so the memory, of a sound.
EffectParams EffectSynth::Checked(const EffectParams& in, const std::string& clip) {
    const std::string owner = "clip '" + clip + "'";
    EffectParams p = in;
    p.duty = InRange(p.duty, 0.02f, 0.98f, "duty", owner);
    p.dutySweep = InRange(p.dutySweep, -10, 10, "dutySweep", owner);
    p.envelope.attack = InRange(p.envelope.attack, 0, 10, "envelope.attack", owner);
    p.envelope.sustain = InRange(p.envelope.sustain, 0, 60, "envelope.sustain", owner);
    p.envelope.punch = InRange(p.envelope.punch, 0, 1, "envelope.punch", owner);
    p.envelope.decay = InRange(p.envelope.decay, 0, 10, "envelope.decay", owner);
    p.frequency = InRange(p.frequency, kMinHz, kMaxHz, "frequency", owner);
    p.slide = InRange(p.slide, -100, 100, "slide", owner);
    p.deltaSlide = InRange(p.deltaSlide, -1000, 1000, "deltaSlide", owner);
    p.vibrato.depth = InRange(p.vibrato.depth, 0, 24, "vibrato.depth", owner);
    p.vibrato.rate = InRange(p.vibrato.rate, 0, 200, "vibrato.rate", owner);
    p.jump.semitones = InRange(p.jump.semitones, -48, 48, "jump.semitones", owner);
    p.jump.time = InRange(p.jump.time, 0, 60, "jump.time", owner);
    p.repeat = InRange(p.repeat, 0, 60, "repeat", owner);
    p.lowPass.cutoff = InRange(p.lowPass.cutoff, 0, kMaxHz, "lowPass.cutoff", owner);
    p.lowPass.resonance = InRange(p.lowPass.resonance, 0, 1, "lowPass.resonance", owner);
    p.lowPass.sweep = InRange(p.lowPass.sweep, -100, 100, "lowPass.sweep", owner);
    p.highPass.cutoff = InRange(p.highPass.cutoff, 0, kMaxHz, "highPass.cutoff", owner);
    p.highPass.sweep = InRange(p.highPass.sweep, -100, 100, "highPass.sweep", owner);
    p.volume = InRange(p.volume, 0, 1, "volume", owner);
    return p;
}

void EffectSynth::Render(const EffectParams& p, std::span<const float> pitches, std::vector<float>& out) {
    switch (p.wave) {
        case Wave::Square:
            return RenderWave<Wave::Square>(p, pitches, out);
        case Wave::Saw:
            return RenderWave<Wave::Saw>(p, pitches, out);
        case Wave::Sine:
            return RenderWave<Wave::Sine>(p, pitches, out);
        case Wave::Triangle:
            return RenderWave<Wave::Triangle>(p, pitches, out);
        case Wave::Noise:
            return RenderWave<Wave::Noise>(p, pitches, out);
    }
}

// Scales the whole sound by one factor, which keeps its shape where clipping would distort it: a
// peak of 2 halves every sample. Quieter sounds are not raised, and an empty vector passes
// through.
void EffectSynth::LimitPeak(std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    if (peak <= 1) return;
    const float gain = 1 / peak;
    for (float& s : samples) s *= gain;
}

AudioClipPtr EffectSynth::Synthesize(std::string name, const EffectParams& params) {
    const EffectParams checked = Checked(params, name);
    // The length comes from the same Shape that RenderWave uses, so the clip can state it before a
    // sample exists.
    const auto frames = static_cast<std::size_t>(Shape(checked.envelope).length());
    // The checked values are captured by copy, because the function may run long after `params` is
    // gone.
    return std::make_shared<const AudioClip>(std::move(name), frames, [checked] {
        std::vector<float> samples;
        Render(checked, {&checked.frequency, 1}, samples);
        LimitPeak(samples);
        return samples;
    });
}

}  // namespace engine
