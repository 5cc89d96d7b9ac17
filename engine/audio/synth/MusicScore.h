// The description of a looping piece of music: a tempo, a length in bars and a
// few voices, each an instrument and a pattern of notes (see NotePattern.h).
//
//   MusicScore menu{.tempo = 112, .bars = 8, .voices = {
//       {.name = "bass", .instrument = {.wave = Wave::Triangle, .envelope = {.sustain = 1, .decay = 0.1f}},
//        .pattern = "C2 - . C2 | G1 - . G1"},
//       {.name = "kick", .instrument = {.wave = Wave::Sine, .frequency = 150, .slide = -8},
//        .pattern = "x . . . x . . ."},
//   }};
#pragma once

#include <string>
#include <vector>

#include "engine/audio/synth/EffectParams.h"

namespace engine {

struct MusicVoice {
    std::string name;  // for messages
    // Each note plays it at the note's pitch ("x" at `instrument.frequency`) and
    // holds for the note's length, at most `instrument.envelope.sustain`, before
    // its decay.
    EffectParams instrument{};
    std::string pattern;  // repeats until the piece ends
    float volume = 1;
    int arpeggio = 0;  // chord notes played in turn, this many per step; 0: all at once
    bool operator==(const MusicVoice&) const = default;
};

struct MusicScore {
    float tempo = 120;  // beats per minute
    int beatsPerBar = 4;
    int stepsPerBeat = 4;  // a pattern's token is a sixteenth note by default
    int bars = 4;
    std::vector<MusicVoice> voices;
    float volume = 0.8f;  // of the whole mix
    bool operator==(const MusicScore&) const = default;
};

}  // namespace engine
