// The description of a synthesised sound effect, in the manner of the classic
// arcade sound generators: one oscillator, an envelope, a pitch that slides,
// wobbles and jumps, two filters. Written with designated initializers:
//
//   EffectParams laser{.wave = Wave::Square, .duty = 0.3f,
//                      .envelope = {.sustain = 0.05f, .punch = 0.4f, .decay = 0.12f},
//                      .frequency = 1400, .slide = -4};
//
// Times are in seconds, pitches in Hz, octaves or semitones, as each field says.
#pragma once

#include <cstdint>

namespace engine {

enum class Wave { Square, Saw, Sine, Triangle, Noise };

// The sound rises over `attack`, holds over `sustain` (starting `punch` louder,
// 0 to 1, and easing back), then fades out over `decay`. Attack and decay last
// at least a millisecond, so that no sound starts or ends with a click.
struct Envelope {
    float attack = 0;
    float sustain = 0.1f;
    float punch = 0;
    float decay = 0.2f;
    bool operator==(const Envelope&) const = default;
};

struct Vibrato {
    float depth = 0;  // semitones either way; 0: none
    float rate = 0;   // Hz
    bool operator==(const Vibrato&) const = default;
};

// A jump in pitch `time` seconds into the sound (and into each repeat).
struct PitchJump {
    float semitones = 0;  // 0: none
    float time = 0;
    bool operator==(const PitchJump&) const = default;
};

struct LowPass {
    float cutoff = 0;     // Hz; 0: off
    float resonance = 0;  // 0 to 1
    float sweep = 0;      // octaves per second
    bool operator==(const LowPass&) const = default;
};

struct HighPass {
    float cutoff = 0;  // Hz; 0: off
    float sweep = 0;   // octaves per second
    bool operator==(const HighPass&) const = default;
};

struct EffectParams {
    Wave wave = Wave::Square;
    float duty = 0.5f;    // square wave: the share of each period spent high
    float dutySweep = 0;  // change of `duty` per second
    Envelope envelope{};
    float frequency = 440;  // Hz at the start
    float slide = 0;        // octaves per second; below 0 the pitch falls
    float deltaSlide = 0;   // change of `slide` per second
    Vibrato vibrato{};
    PitchJump jump{};
    float repeat = 0;  // seconds; pitch, slide, jump and duty start over this often; 0: never
    LowPass lowPass{};
    HighPass highPass{};
    float volume = 0.5f;  // 0 to 1
    uint64_t seed = 1;    // of the noise wave

    bool operator==(const EffectParams&) const = default;
};

}  // namespace engine
