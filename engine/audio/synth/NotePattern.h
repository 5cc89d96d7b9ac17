// The notes of one music voice, written as text, one token a step:
//   C4  F#3  Bb2    a note: letter, optional # or b, octave 0 to 9 (A4 is 440 Hz)
//   C4+E4+G4        notes sounding together
//   x               a hit at the instrument's own pitch (drums)
//   -               the note before goes on through this step
//   .               silence
//   |               a bar line for the reader; takes no step
// Tokens are separated by white space.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PatternStep {
    std::vector<float> pitches;  // Hz, 0 for the instrument's own; empty for a rest or a hold
    bool hold = false;
};

// An unknown token is reported, naming `voice` and the token's step, and read as a rest.
std::vector<PatternStep> ParsePattern(std::string_view text, const std::string& voice);

// "A4" gives 440; nothing for what is not a note.
std::optional<float> NoteFrequency(std::string_view note);

}  // namespace engine
