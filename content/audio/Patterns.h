// Helpers to write music voices bar by bar (see engine/audio/synth/NotePattern.h
// for the notation). A progression is a list of chords; a voice that follows it
// is written once as a template and filled in for each chord, in which
//   R  is the chord's bass note,  O  that note an octave up,  C  the whole chord.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// A bar of four beats in sixteenths, silent.
inline constexpr std::string_view kRestBar = ". . . . . . . . . . . . . . . .";
// The snare's usual bar, on beats two and four; a crash's, on the first.
inline constexpr std::string_view kBackbeat = ". . . . x . . . . . . . x . . .";
inline constexpr std::string_view kCrash = "x . . . . . . . . . . . . . . .";

struct Chord {
    std::string_view bass;   // "A1"
    std::string_view notes;  // "A3+C4+E4"
};

// Bars joined by bar lines.
std::string Bars(const std::vector<std::string_view>& bars);
// `bars` played `times` over.
std::string Repeat(std::string_view bars, int times);
// `bar`, then `bars` - 1 bars of rest as long: a crash at the top of each phrase.
std::string OnceEvery(std::string_view bar, int bars);
// `bar` played `bars` - 1 times, then `last`: a groove with a fill at its end.
std::string EndingWith(std::string_view bar, int bars, std::string_view last);
// `bar` (a template) filled in for each chord of `chords`, one chord a bar.
std::string Follow(const std::vector<Chord>& chords, std::string_view bar);
// `note` an octave up ("A1" gives "A2"); unchanged when it is not a note.
std::string OctaveUp(std::string_view note);

}  // namespace content
