#include "content/audio/WorldMusic.h"

#include "content/audio/Instruments.h"
#include "content/audio/Patterns.h"

namespace content {

namespace {

using engine::MusicScore;
namespace in = instruments;

constexpr std::string_view kBackbeat = ". . . . x . . . . . . . x . . .";
constexpr std::string_view kCrash = "x . . . . . . . . . . . . . . .";

// World 1: bright and friendly. C major, four on the floor.
MusicScore World1() {
    const std::vector<Chord> chords = {{"C2", "C5+E5+G5"}, {"G1", "B4+D5+G5"}, {"A1", "C5+E5+A5"}, {"F1", "C5+F5+A5"},
                                       {"C2", "C5+E5+G5"}, {"G1", "B4+D5+G5"}, {"F1", "C5+F5+A5"}, {"G1", "B4+D5+G5"},
                                       {"A1", "C5+E5+A5"}, {"F1", "C5+F5+A5"}, {"C2", "C5+E5+G5"}, {"G1", "B4+D5+G5"},
                                       {"A1", "C5+E5+A5"}, {"F1", "C5+F5+A5"}, {"D2", "D5+F5+A5"}, {"G1", "B4+D5+G5"}};
    const std::string lead = Bars({"E5 - - - G5 - E5 - C5 - - - D5 - E5 -", "D5 - - - B4 - G4 - D5 - - - . . . .",
                                   "C5 - - - E5 - A5 - G5 - - - E5 - C5 -", "A4 - - - C5 - F5 - E5 - - - . . . .",
                                   "E5 - - - G5 - E5 - C6 - - - B5 - C6 -", "D6 - - - B5 - G5 - D6 - - - . . . .",
                                   "C6 - A5 - F5 - A5 - C6 - - - D6 - C6 -", "B5 - - - - - - - G5 - A5 - B5 - D6 -",
                                   "C6 - - - B5 - A5 - E5 - - - - - - -", "F5 - - - A5 - C6 - A5 - - - - - - -",
                                   "G5 - - - E5 - G5 - C6 - - - E6 - - -", "D6 - - - - - - - B5 - - - G5 - - -",
                                   "A5 - - - C6 - E6 - D6 - C6 - B5 - A5 -", "A5 - - - F5 - A5 - C6 - - - A5 - - -",
                                   "D5 - F5 - A5 - D6 - C6 - A5 - F5 - D5 -", "G5 - - - - - - - . . . . D5 - - -"});
    return in::Piece(126, 16,
                     {
                         {.name = "lead", .instrument = in::Lead(), .pattern = lead, .volume = 0.5f},
                         {.name = "arp",
                          .instrument = in::Arp(),
                          .pattern = Follow(chords, "C - - - - - - - - - - - - - - -"),
                          .volume = 0.49f,
                          .arpeggio = 1},
                         {.name = "bass",
                          .instrument = in::PluckBass(),
                          .pattern = Follow(chords, "R . O . R . O . R . O . R . O ."),
                          .volume = 0.31f},
                     },
                     {.kick = "x . . . x . . . x . . . x . . .",
                      .snare = EndingWith(kBackbeat, 8, ". . . . x . . . . . x . x x x x"),
                      .hat = ". . x . . . x . . . x . . . x .",
                      .crash = OnceEvery(kCrash, 8)},
                     0.475f);
}

// World 2: on an adventure. A minor, a pushing kick, eighths of bass.
MusicScore World2() {
    const std::vector<Chord> chords = {
        {"A1", "A4+C5+E5"}, {"F1", "A4+C5+F5"}, {"C2", "G4+C5+E5"},  {"G1", "G4+B4+D5"},
        {"A1", "A4+C5+E5"}, {"F1", "A4+C5+F5"}, {"G1", "G4+B4+D5"},  {"E2", "G#4+B4+E5"},
        {"D2", "A4+D5+F5"}, {"A1", "A4+C5+E5"}, {"F1", "A4+C5+F5"},  {"C2", "G4+C5+E5"},
        {"D2", "A4+D5+F5"}, {"A1", "A4+C5+E5"}, {"E2", "G#4+B4+E5"}, {"E2", "G#4+B4+E5"}};
    const std::string lead = Bars({"A5 - - - E5 - A5 - C6 - - - B5 - A5 -", "F5 - - - - - - - . . A5 - G5 - F5 -",
                                   "E5 - - - G5 - C6 - E6 - - - D6 - C6 -", "D6 - - - - - - - B5 - - - G5 - - -",
                                   "A5 - - - E5 - A5 - C6 - - - D6 - E6 -", "F6 - - - E6 - D6 - C6 - - - A5 - - -",
                                   "B5 - - - D6 - B5 - G5 - - - B5 - D6 -", "E6 - - - - - - - G#5 - - - B5 - - -",
                                   "D6 - - - - - - - F6 - - - E6 - D6 -", "C6 - - - - - - - E5 - - - A5 - - -",
                                   "A5 - - - C6 - A5 - F5 - - - A5 - C6 -", "E6 - - - - - - - G5 - - - . . . .",
                                   "D6 - - - F6 - D6 - A5 - - - D6 - F6 -", "E6 - - - C6 - A5 - E5 - - - A5 - C6 -",
                                   "B5 - - - G#5 - - - E5 - - - G#5 - B5 -", "E6 - - - - - - - - - - - . . . ."});
    return in::Piece(132, 16,
                     {
                         {.name = "lead", .instrument = in::Lead(), .pattern = lead, .volume = 0.5f},
                         {.name = "arp",
                          .instrument = in::Arp(),
                          .pattern = Follow(chords, "C - - - - - - - C - - - - - - -"),
                          .volume = 0.45f,
                          .arpeggio = 1},
                         {.name = "bass",
                          .instrument = in::SawBass(),
                          .pattern = Follow(chords, "R . R . R . R . R . R . O . R ."),
                          .volume = 0.5f},
                     },
                     {.kick = "x . . . x . . x x . . . x . . .",
                      .snare = EndingWith(kBackbeat, 8, ". . . . x . . . x . x . x x x x"),
                      .hat = "x . x . x . x . x . x . x . x .",
                      .openHat = ". . . . . . . . . . . . . . x .",
                      .crash = OnceEvery(kCrash, 8)},
                     0.47f);
}

// World 3: darker and quicker. E minor, a galloping bass, sixteenth hats.
MusicScore World3() {
    const std::vector<Chord> chords = {
        {"E2", "E4+G4+B4"}, {"C2", "E4+G4+C5"},  {"D2", "F#4+A4+D5"},  {"B1", "F#4+B4+D5"},
        {"E2", "E4+G4+B4"}, {"C2", "E4+G4+C5"},  {"A1", "E4+A4+C5"},   {"B1", "F#4+B4+D#5"},
        {"C2", "E4+G4+C5"}, {"D2", "F#4+A4+D5"}, {"E2", "E4+G4+B4"},   {"E2", "E4+G4+B4"},
        {"C2", "E4+G4+C5"}, {"D2", "F#4+A4+D5"}, {"B1", "F#4+B4+D#5"}, {"B1", "F#4+B4+D#5"}};
    const std::string lead = Bars({"E5 - - - B5 - - - G5 - F#5 - E5 - - -", "C5 - - - E5 - G5 - F#5 - E5 - D5 - - -",
                                   "D5 - - - F#5 - A5 - D6 - - - C6 - A5 -", "B5 - - - - - - - F#5 - - - D5 - - -",
                                   "E5 - - - B5 - - - E6 - D6 - B5 - - -", "C6 - - - B5 - A5 - G5 - - - E5 - - -",
                                   "A5 - - - C6 - E6 - D6 - C6 - B5 - A5 -", "B5 - - - - - - - D#6 - - - F#6 - - -",
                                   "E6 - - - - - - - G6 - - - E6 - - -", "F#6 - - - - - - - D6 - - - A5 - - -",
                                   "B5 - - - E6 - B5 - G5 - - - B5 - E6 -", "G6 - - - F#6 - - - E6 - - - - - - -",
                                   "E6 - - - G6 - E6 - C6 - - - E6 - G6 -", "F#6 - - - D6 - A5 - F#5 - - - A5 - D6 -",
                                   "D#6 - - - B5 - F#5 - D#5 - - - F#5 - B5 -", "B5 - - - - - - - - - - - . . . ."});
    return in::Piece(138, 16,
                     {
                         {.name = "lead", .instrument = in::SawLead(), .pattern = lead, .volume = 0.45f},
                         {.name = "pad",
                          .instrument = in::Pad(),
                          .pattern = Follow(chords, "C - - - - - - - - - - - - - - -"),
                          .volume = 0.22f},
                         {.name = "bass",
                          .instrument = in::PluckBass(),
                          .pattern = Follow(chords, "R . R R . R R . R . R R . R O ."),
                          .volume = 0.3f},
                     },
                     {.kick = "x . . . x . . . x . x . x . . .",
                      .snare = EndingWith(kBackbeat, 8, ". . . . x . . . . . . . . . . ."),
                      .hat = "x . x x x . x x x . x x x . x x",
                      .crash = OnceEvery(kCrash, 8),
                      .tom = EndingWith(kRestBar, 8, ". . . . . . . . x . x . x x x x")},
                     0.42f);
}

// World 4: dark and urgent. C minor, sixteenths of bass, a flat second near the end.
MusicScore World4() {
    const std::vector<Chord> chords = {
        {"C2", "Eb4+G4+C5"},   {"Ab1", "Eb4+Ab4+C5"}, {"Bb1", "F4+Bb4+D5"}, {"G1", "G4+B4+D5"},
        {"C2", "Eb4+G4+C5"},   {"Ab1", "Eb4+Ab4+C5"}, {"F1", "F4+Ab4+C5"},  {"G1", "G4+B4+D5"},
        {"Ab1", "Eb4+Ab4+C5"}, {"Bb1", "F4+Bb4+D5"},  {"C2", "Eb4+G4+C5"},  {"C2", "Eb4+G4+C5"},
        {"F1", "F4+Ab4+C5"},   {"Db2", "F4+Ab4+Db5"}, {"G1", "G4+B4+D5"},   {"G1", "G4+B4+D5"}};
    const std::string lead =
        Bars({"C5 - - - G5 - - - Eb5 - - - D5 - C5 -", "Eb5 - - - C5 - - - Ab4 - - - . . . .",
              "D5 - - - F5 - - - Bb5 - - - Ab5 - G5 -", "G5 - - - - - - - B4 - - - D5 - - -",
              "C6 - - - G5 - - - Eb6 - - - D6 - C6 -", "C6 - - - Ab5 - - - Eb5 - - - F5 - G5 -",
              "Ab5 - - - F5 - - - C6 - - - Ab5 - F5 -", "G5 - - - - - - - D5 - - - B4 - - -",
              "Eb6 - - - - - - - C6 - - - Ab5 - - -", "D6 - - - - - - - F6 - - - D6 - - -",
              "Eb6 - - - D6 - C6 - G5 - - - C6 - Eb6 -", "G6 - - - - - - - - - - - . . . .",
              "F6 - - - Eb6 - C6 - Ab5 - - - C6 - F6 -", "F6 - - - Db6 - Ab5 - F5 - - - Ab5 - Db6 -",
              "D6 - - - B5 - G5 - D5 - - - G5 - B5 -", "D6 - - - - - - - B5 - - - G5 - - -"});
    return in::Piece(144, 16,
                     {
                         {.name = "lead", .instrument = in::SawLead(), .pattern = lead, .volume = 0.45f},
                         {.name = "pad",
                          .instrument = in::Pad(),
                          .pattern = Follow(chords, "C - - - - - - - - - - - - - - -"),
                          .volume = 0.22f},
                         {.name = "bass",
                          .instrument = in::PluckBass(),
                          .pattern = Follow(chords, "R R O R R R O R R R O R R R O R"),
                          .volume = 0.26f},
                     },
                     {.kick = "x . . x . . x . x . . x . . x .",
                      .snare = EndingWith(kBackbeat, 8, ". . . . x . . . x x . x x x x x"),
                      .hat = "x . x x x . x x x . x x x . x x",
                      .crash = OnceEvery(kCrash, 8)},
                     0.41f);
}

// World 5: the last stand, epic. D minor, strings, toms, a crash every phrase.
MusicScore World5() {
    const std::vector<Chord> chords = {
        {"D2", "D4+F4+A4"},  {"Bb1", "D4+F4+Bb4"}, {"F1", "C4+F4+A4"},  {"C2", "C4+E4+G4"},
        {"D2", "D4+F4+A4"},  {"Bb1", "D4+F4+Bb4"}, {"C2", "C4+E4+G4"},  {"A1", "C#4+E4+A4"},
        {"G1", "D4+G4+Bb4"}, {"Bb1", "D4+F4+Bb4"}, {"D2", "D4+F4+A4"},  {"C2", "C4+E4+G4"},
        {"G1", "D4+G4+Bb4"}, {"Bb1", "D4+F4+Bb4"}, {"A1", "C#4+E4+A4"}, {"A1", "C#4+E4+A4"}};
    const std::string lead = Bars({"D5 - - - - - A5 - - - - - D6 - - -", "C6 - - - Bb5 - A5 - Bb5 - - - - - - -",
                                   "A5 - - - - - F5 - - - - - C6 - - -", "G5 - - - - - - - E5 - - - G5 - - -",
                                   "D6 - - - - - F6 - - - - - A6 - - -", "G6 - - - F6 - E6 - F6 - - - D6 - - -",
                                   "E6 - - - - - C6 - - - - - G5 - - -", "A5 - - - - - - - C#6 - - - E6 - - -",
                                   "D6 - - - - - - - Bb5 - - - G5 - - -", "F6 - - - - - - - D6 - - - Bb5 - - -",
                                   "A5 - - - D6 - F6 - A6 - - - F6 - D6 -", "E6 - - - - - - - G6 - - - E6 - - -",
                                   "G6 - - - F6 - D6 - Bb5 - - - D6 - G6 -", "F6 - - - D6 - Bb5 - F5 - - - Bb5 - D6 -",
                                   "E6 - - - C#6 - A5 - E5 - - - A5 - C#6 -", "E6 - - - - - - - - - - - . . . ."});
    return in::Piece(150, 16,
                     {
                         {.name = "lead", .instrument = in::SawLead(), .pattern = lead, .volume = 0.45f},
                         {.name = "strings",
                          .instrument = in::Strings(),
                          .pattern = Follow(chords, "C - - - - - - - - - - - - - - -"),
                          .volume = 0.2f},
                         {.name = "bass",
                          .instrument = in::SawBass(),
                          .pattern = Follow(chords, "R . R . O . R . R . R . O . R ."),
                          .volume = 0.5f},
                     },
                     {.kick = "x . . . x . . . x . . . x . x .",
                      .snare = EndingWith(kBackbeat, 4, ". . . . x . . . . . x . x . x x"),
                      .hat = "x . x . x . x . x . x . x . x .",
                      .crash = OnceEvery(kCrash, 4),
                      .tom = EndingWith(kRestBar, 4, ". . . . . . . . x . x x . x x x")},
                     0.43f);
}

// A boss fight: urgent and heavy. E minor darkened by a flat second, the bass
// in driving sixteenths, toms rolling at the end of each phrase.
MusicScore BossFight() {
    const std::vector<Chord> chords = {
        {"E2", "E4+G4+B4"}, {"F2", "F4+A4+C5"},  {"E2", "E4+G4+B4"},   {"D2", "D4+F#4+A4"},
        {"C2", "E4+G4+C5"}, {"D2", "F#4+A4+D5"}, {"B1", "F#4+B4+D#5"}, {"B1", "F#4+B4+D#5"},
        {"E2", "E4+G4+B4"}, {"F2", "F4+A4+C5"},  {"G2", "G4+B4+D5"},   {"A1", "E4+A4+C5"},
        {"C2", "E4+G4+C5"}, {"F2", "F4+A4+C5"},  {"B1", "F#4+B4+D#5"}, {"B1", "F#4+B4+D#5"}};
    const std::string lead = Bars({"E5 - - - B5 - - - G5 - F#5 - E5 - B4 -", "F5 - - - - - E5 - F5 - - - A5 - - -",
                                   "G5 - - - F#5 - E5 - B5 - - - G5 - E5 -", "F#5 - - - - - - - D5 - - - A5 - - -",
                                   "E6 - - - D6 - C6 - B5 - - - G5 - - -", "A5 - - - - - - - F#5 - D5 - A5 - - -",
                                   "B5 - - - A5 - G5 - F#5 - - - D#5 - - -", "B5 - - - - - - - . . . . B4 - D#5 -",
                                   "E6 - - - B5 - - - G6 - F#6 - E6 - B5 -", "F6 - - - - - E6 - C6 - - - A5 - - -",
                                   "G6 - - - F#6 - D6 - B5 - - - D6 - G6 -", "E6 - - - - - - - C6 - - - A5 - - -",
                                   "G6 - - - E6 - C6 - G5 - - - C6 - E6 -", "F6 - - - E6 - C6 - A5 - - - C6 - F6 -",
                                   "D#6 - - - B5 - F#5 - D#5 - - - F#5 - B5 -", "B5 - - - - - - - - - - - . . . ."});
    return in::Piece(156, 16,
                     {
                         {.name = "lead", .instrument = in::SawLead(), .pattern = lead, .volume = 0.45f},
                         {.name = "strings",
                          .instrument = in::Strings(),
                          .pattern = Follow(chords, "C - - - - - - - - - - - - - - -"),
                          .volume = 0.18f},
                         {.name = "bass",
                          .instrument = in::PluckBass(),
                          .pattern = Follow(chords, "R R O R R R O R R R O R R O R R"),
                          .volume = 0.28f},
                     },
                     {.kick = "x . . x x . . x x . . x x . x .",
                      .snare = EndingWith(kBackbeat, 4, ". . . . x . . . x . x x x x x x"),
                      .hat = "x x x x x x x x x x x x x x x x",
                      .crash = OnceEvery(kCrash, 4),
                      .tom = EndingWith(kRestBar, 4, ". . . . . . . . x x . x x . x x")},
                     0.36f);
}

}  // namespace

std::vector<NamedSound> WorldMusic() {
    return {
        {"backgroundMusic1", World1()}, {"backgroundMusic2", World2()}, {"backgroundMusic3", World3()},
        {"backgroundMusic4", World4()}, {"backgroundMusic5", World5()}, {"BossMusic", BossFight()},
    };
}

}  // namespace content
