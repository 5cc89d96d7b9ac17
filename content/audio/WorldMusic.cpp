/*
 * Holds six pieces as tables of chords, melody bars and drum patterns, and turns them into scores.
 * Each theme function fills in a Theme; Compose spreads its one-bar templates over the chords and
 * joins the melody bars, and Piece adds the kit. The number of chords sets the length of a piece,
 * so the melody needs one bar for each chord: both count sixteen in these themes. A bar is written
 * as sixteen steps, four to a beat. WorldMusic composes all six pieces anew on each call.
 */
#include "content/audio/WorldMusic.h"

#include "content/audio/Instruments.h"
#include "content/audio/Patterns.h"

namespace content {

namespace {

using engine::MusicScore;
namespace in = instruments;

// A voice on the chords: `bar` filled in for each of them.
struct ChordVoice {
    std::string name;
    engine::EffectParams instrument;
    // A view, in these themes of a string literal, which lives as long as the program. A bar built
    // in a temporary string would be gone by the time Compose reads it.
    std::string_view bar;
    float volume;
    // Worlds 1 and 2 set this to 1 on their held chords; the pads, strings and basses leave it at
    // 0.
    int arpeggio = 0;
};

// Every world plays with one band, a lead over a voice on the chords, the bass
// and the kit, a chord a bar; a theme is what sets one world apart.
struct Theme {
    float tempo;
    // One chord a bar, so the size of this list is the bar count of the piece.
    std::vector<Chord> chords;
    // Needs as many entries as `chords`, since each melody bar is written to sound over the chord
    // at the same place in that list.
    std::vector<std::string_view> lead;  // its bars
    engine::EffectParams leadSound;
    // Weighed against the other voices and the fixed drum levels in Drums, such as 0.34 for the
    // kick. The `volume` at the end scales the whole piece and leaves that balance alone.
    float leadVolume;
    // Both pass through Follow: the harmony templates use C for the whole chord, the bass
    // templates R and O for its bass note and the octave above.
    ChordVoice harmony, bass;
    // Owns its strings, because EndingWith and OnceEvery build new ones. A drum a theme does not
    // mention stays empty and gets no voice, like the toms in world 1.
    in::Beat beat;
    float volume;
};

// Expands both templates over the same chord list, so harmony and bass change chord together. With
// the chords C2 and G1, the template "R . O ." becomes "C2 . C3 . | G1 . G2 .". The melody is
// already written out in notes and only has its bars joined.
MusicScore Compose(const Theme& t) {
    const auto follow = [&t](const ChordVoice& v) {
        return engine::MusicVoice{.name = v.name,
                                  .instrument = v.instrument,
                                  .pattern = Follow(t.chords, v.bar),
                                  .volume = v.volume,
                                  .arpeggio = v.arpeggio};
    };
    // The steps per beat are left at Piece's default of 4, which the sixteen-step bars depend on;
    // another value would shift the notes against the beat.
    return in::Piece(t.tempo, static_cast<int>(t.chords.size()),
                     {{.name = "lead", .instrument = t.leadSound, .pattern = Bars(t.lead), .volume = t.leadVolume},
                      follow(t.harmony),
                      follow(t.bass)},
                     t.beat, t.volume);
}

// World 1: bright and friendly. C major, four on the floor.
Theme World1() {
    // Two halves of eight bars, each ending on G, the dominant of C. The first G leads on to A
    // minor, the last one back to the opening C when the piece starts over.
    const std::vector<Chord> chords = {{"C2", "C5+E5+G5"}, {"G1", "B4+D5+G5"}, {"A1", "C5+E5+A5"}, {"F1", "C5+F5+A5"},
                                       {"C2", "C5+E5+G5"}, {"G1", "B4+D5+G5"}, {"F1", "C5+F5+A5"}, {"G1", "B4+D5+G5"},
                                       {"A1", "C5+E5+A5"}, {"F1", "C5+F5+A5"}, {"C2", "C5+E5+G5"}, {"G1", "B4+D5+G5"},
                                       {"A1", "C5+E5+A5"}, {"F1", "C5+F5+A5"}, {"D2", "D5+F5+A5"}, {"G1", "B4+D5+G5"}};
    // Lasts 16 × 4 × 60 / 126 = 30.5 s. The snare and crash patterns are eight bars long and so
    // fit twice into the piece; a change of length should keep it a multiple of eight, or a fill
    // will be cut off. The melody's last bar rests for a beat, then holds a D5 that leads up to
    // the opening E5.
    return {.tempo = 126,
            .chords = chords,
            .lead = {"E5 - - - G5 - E5 - C5 - - - D5 - E5 -", "D5 - - - B4 - G4 - D5 - - - . . . .",
                     "C5 - - - E5 - A5 - G5 - - - E5 - C5 -", "A4 - - - C5 - F5 - E5 - - - . . . .",
                     "E5 - - - G5 - E5 - C6 - - - B5 - C6 -", "D6 - - - B5 - G5 - D6 - - - . . . .",
                     "C6 - A5 - F5 - A5 - C6 - - - D6 - C6 -", "B5 - - - - - - - G5 - A5 - B5 - D6 -",
                     "C6 - - - B5 - A5 - E5 - - - - - - -", "F5 - - - A5 - C6 - A5 - - - - - - -",
                     "G5 - - - E5 - G5 - C6 - - - E6 - - -", "D6 - - - - - - - B5 - - - G5 - - -",
                     "A5 - - - C6 - E6 - D6 - C6 - B5 - A5 -", "A5 - - - F5 - A5 - C6 - - - A5 - - -",
                     "D5 - F5 - A5 - D6 - C6 - A5 - F5 - D5 -", "G5 - - - - - - - . . . . D5 - - -"},
            .leadSound = in::Lead(),
            .leadVolume = 0.5f,
            .harmony = {.name = "arp",
                        .instrument = in::Arp(),
                        .bar = "C - - - - - - - - - - - - - - -",
                        .volume = 0.49f,
                        .arpeggio = 1},
            .bass = {.name = "bass",
                     .instrument = in::PluckBass(),
                     .bar = "R . O . R . O . R . O . R . O .",
                     .volume = 0.31f},
            .beat = {.kick = "x . . . x . . . x . . . x . . .",
                     .snare = EndingWith(kBackbeat, 8, ". . . . x . . . . . x . x x x x"),
                     .hat = ". . x . . . x . . . x . . . x .",
                     .crash = OnceEvery(kCrash, 8)},
            .volume = 0.475f};
}

// World 2: on an adventure. A minor, a pushing kick, eighths of bass.
Theme World2() {
    // The E chords in bars 8, 15 and 16 have a G#, the raised seventh of A minor, which pulls back
    // to the opening A minor at the end. The melody plays G#5 in bars 8 and 15, so these chords
    // and those bars have to change together.
    const std::vector<Chord> chords = {
        {"A1", "A4+C5+E5"}, {"F1", "A4+C5+F5"}, {"C2", "G4+C5+E5"},  {"G1", "G4+B4+D5"},
        {"A1", "A4+C5+E5"}, {"F1", "A4+C5+F5"}, {"G1", "G4+B4+D5"},  {"E2", "G#4+B4+E5"},
        {"D2", "A4+D5+F5"}, {"A1", "A4+C5+E5"}, {"F1", "A4+C5+F5"},  {"C2", "G4+C5+E5"},
        {"D2", "A4+D5+F5"}, {"A1", "A4+C5+E5"}, {"E2", "G#4+B4+E5"}, {"E2", "G#4+B4+E5"}};
    // The C in the harmony template stands twice, so the chord is struck again at the half bar.
    // The bass plays eight eighths a bar with the seventh an octave up: over A minor that is A1
    // six times, then A2 and A1.
    return {
        .tempo = 132,
        .chords = chords,
        .lead = {"A5 - - - E5 - A5 - C6 - - - B5 - A5 -", "F5 - - - - - - - . . A5 - G5 - F5 -",
                 "E5 - - - G5 - C6 - E6 - - - D6 - C6 -", "D6 - - - - - - - B5 - - - G5 - - -",
                 "A5 - - - E5 - A5 - C6 - - - D6 - E6 -", "F6 - - - E6 - D6 - C6 - - - A5 - - -",
                 "B5 - - - D6 - B5 - G5 - - - B5 - D6 -", "E6 - - - - - - - G#5 - - - B5 - - -",
                 "D6 - - - - - - - F6 - - - E6 - D6 -", "C6 - - - - - - - E5 - - - A5 - - -",
                 "A5 - - - C6 - A5 - F5 - - - A5 - C6 -", "E6 - - - - - - - G5 - - - . . . .",
                 "D6 - - - F6 - D6 - A5 - - - D6 - F6 -", "E6 - - - C6 - A5 - E5 - - - A5 - C6 -",
                 "B5 - - - G#5 - - - E5 - - - G#5 - B5 -", "E6 - - - - - - - - - - - . . . ."},
        .leadSound = in::Lead(),
        .leadVolume = 0.5f,
        .harmony = {.name = "arp",
                    .instrument = in::Arp(),
                    .bar = "C - - - - - - - C - - - - - - -",
                    .volume = 0.45f,
                    .arpeggio = 1},
        .bass = {.name = "bass", .instrument = in::SawBass(), .bar = "R . R . R . R . R . R . O . R .", .volume = 0.5f},
        .beat = {.kick = "x . . . x . . x x . . . x . . .",
                 .snare = EndingWith(kBackbeat, 8, ". . . . x . . . x . x . x x x x"),
                 .hat = "x . x . x . x . x . x . x . x .",
                 .openHat = ". . . . . . . . . . . . . . x .",
                 .crash = OnceEvery(kCrash, 8)},
        .volume = 0.47f};
}

// World 3: darker and quicker. E minor, a galloping bass, sixteenth hats.
Theme World3() {
    // The B chord is minor in bar 4, with D5, and major in bars 8, 15 and 16, with D#5. The D#
    // leads back to E minor when the piece starts over. The melody follows the difference, with D5
    // in bar 4 and D# in bars 8 and 15, so neither can be altered alone.
    const std::vector<Chord> chords = {
        {"E2", "E4+G4+B4"}, {"C2", "E4+G4+C5"},  {"D2", "F#4+A4+D5"},  {"B1", "F#4+B4+D5"},
        {"E2", "E4+G4+B4"}, {"C2", "E4+G4+C5"},  {"A1", "E4+A4+C5"},   {"B1", "F#4+B4+D#5"},
        {"C2", "E4+G4+C5"}, {"D2", "F#4+A4+D5"}, {"E2", "E4+G4+B4"},   {"E2", "E4+G4+B4"},
        {"C2", "E4+G4+C5"}, {"D2", "F#4+A4+D5"}, {"B1", "F#4+B4+D#5"}, {"B1", "F#4+B4+D#5"}};
    // In the last of every eight bars the snare keeps only its stroke on beat two, and the toms
    // take over the second half on steps 9, 11 and 13 to 16. The seven rest bars before that fill
    // keep the tom pattern as long as the snare's.
    return {
        .tempo = 138,
        .chords = chords,
        .lead = {"E5 - - - B5 - - - G5 - F#5 - E5 - - -", "C5 - - - E5 - G5 - F#5 - E5 - D5 - - -",
                 "D5 - - - F#5 - A5 - D6 - - - C6 - A5 -", "B5 - - - - - - - F#5 - - - D5 - - -",
                 "E5 - - - B5 - - - E6 - D6 - B5 - - -", "C6 - - - B5 - A5 - G5 - - - E5 - - -",
                 "A5 - - - C6 - E6 - D6 - C6 - B5 - A5 -", "B5 - - - - - - - D#6 - - - F#6 - - -",
                 "E6 - - - - - - - G6 - - - E6 - - -", "F#6 - - - - - - - D6 - - - A5 - - -",
                 "B5 - - - E6 - B5 - G5 - - - B5 - E6 -", "G6 - - - F#6 - - - E6 - - - - - - -",
                 "E6 - - - G6 - E6 - C6 - - - E6 - G6 -", "F#6 - - - D6 - A5 - F#5 - - - A5 - D6 -",
                 "D#6 - - - B5 - F#5 - D#5 - - - F#5 - B5 -", "B5 - - - - - - - - - - - . . . ."},
        .leadSound = in::SawLead(),
        .leadVolume = 0.45f,
        .harmony = {.name = "pad", .instrument = in::Pad(), .bar = "C - - - - - - - - - - - - - - -", .volume = 0.22f},
        .bass = {.name = "bass",
                 .instrument = in::PluckBass(),
                 .bar = "R . R R . R R . R . R R . R O .",
                 .volume = 0.3f},
        .beat = {.kick = "x . . . x . . . x . x . x . . .",
                 .snare = EndingWith(kBackbeat, 8, ". . . . x . . . . . . . . . . ."),
                 .hat = "x . x x x . x x x . x x x . x x",
                 .crash = OnceEvery(kCrash, 8),
                 .tom = EndingWith(kRestBar, 8, ". . . . . . . . x . x . x x x x")},
        .volume = 0.42f};
}

// World 4: dark and urgent. C minor, sixteenths of bass, a flat second near the end.
Theme World4() {
    // The flat second is the Db chord in bar 14, a semitone above C, and the melody there is made
    // of its notes F, Db and Ab. The G chords have B natural where the scale has Bb, to lead back
    // to C. A flat stands before the octave digit, so the bass octaves still work: "Ab1" gives
    // "Ab2".
    const std::vector<Chord> chords = {
        {"C2", "Eb4+G4+C5"},   {"Ab1", "Eb4+Ab4+C5"}, {"Bb1", "F4+Bb4+D5"}, {"G1", "G4+B4+D5"},
        {"C2", "Eb4+G4+C5"},   {"Ab1", "Eb4+Ab4+C5"}, {"F1", "F4+Ab4+C5"},  {"G1", "G4+B4+D5"},
        {"Ab1", "Eb4+Ab4+C5"}, {"Bb1", "F4+Bb4+D5"},  {"C2", "Eb4+G4+C5"},  {"C2", "Eb4+G4+C5"},
        {"F1", "F4+Ab4+C5"},   {"Db2", "F4+Ab4+Db5"}, {"G1", "G4+B4+D5"},   {"G1", "G4+B4+D5"}};
    // The bass strikes on all sixteen steps, with the third of each four an octave up: C2 C2 C3 C2
    // over the first chord. Its volume is 0.26, against 0.3 in world 3, where the same instrument
    // strikes ten times a bar.
    return {
        .tempo = 144,
        .chords = chords,
        .lead = {"C5 - - - G5 - - - Eb5 - - - D5 - C5 -", "Eb5 - - - C5 - - - Ab4 - - - . . . .",
                 "D5 - - - F5 - - - Bb5 - - - Ab5 - G5 -", "G5 - - - - - - - B4 - - - D5 - - -",
                 "C6 - - - G5 - - - Eb6 - - - D6 - C6 -", "C6 - - - Ab5 - - - Eb5 - - - F5 - G5 -",
                 "Ab5 - - - F5 - - - C6 - - - Ab5 - F5 -", "G5 - - - - - - - D5 - - - B4 - - -",
                 "Eb6 - - - - - - - C6 - - - Ab5 - - -", "D6 - - - - - - - F6 - - - D6 - - -",
                 "Eb6 - - - D6 - C6 - G5 - - - C6 - Eb6 -", "G6 - - - - - - - - - - - . . . .",
                 "F6 - - - Eb6 - C6 - Ab5 - - - C6 - F6 -", "F6 - - - Db6 - Ab5 - F5 - - - Ab5 - Db6 -",
                 "D6 - - - B5 - G5 - D5 - - - G5 - B5 -", "D6 - - - - - - - B5 - - - G5 - - -"},
        .leadSound = in::SawLead(),
        .leadVolume = 0.45f,
        .harmony = {.name = "pad", .instrument = in::Pad(), .bar = "C - - - - - - - - - - - - - - -", .volume = 0.22f},
        .bass = {.name = "bass",
                 .instrument = in::PluckBass(),
                 .bar = "R R O R R R O R R R O R R R O R",
                 .volume = 0.26f},
        .beat = {.kick = "x . . x . . x . x . . x . . x .",
                 .snare = EndingWith(kBackbeat, 8, ". . . . x . . . x x . x x x x x"),
                 .hat = "x . x x x . x x x . x x x . x x",
                 .crash = OnceEvery(kCrash, 8)},
        .volume = 0.41f};
}

// World 5: the last stand, epic. D minor, strings, toms, a crash every phrase.
Theme World5() {
    // The chords lie between C4 and Bb4, below the melody, whose lowest note is D5; moving them up
    // an octave would make the two cross. The A chords in bars 8, 15 and 16 have C#, the leading
    // note of D minor, and the melody has it too in bars 8 and 15.
    const std::vector<Chord> chords = {
        {"D2", "D4+F4+A4"},  {"Bb1", "D4+F4+Bb4"}, {"F1", "C4+F4+A4"},  {"C2", "C4+E4+G4"},
        {"D2", "D4+F4+A4"},  {"Bb1", "D4+F4+Bb4"}, {"C2", "C4+E4+G4"},  {"A1", "C#4+E4+A4"},
        {"G1", "D4+G4+Bb4"}, {"Bb1", "D4+F4+Bb4"}, {"D2", "D4+F4+A4"},  {"C2", "C4+E4+G4"},
        {"G1", "D4+G4+Bb4"}, {"Bb1", "D4+F4+Bb4"}, {"A1", "C#4+E4+A4"}, {"A1", "C#4+E4+A4"}};
    // Phrases are four bars here, so crash and fills come round every 4 × 1.6 = 6.4 s at this
    // tempo. Some melody bars go against the beat: the first holds D5 and A5 for six steps each
    // and D6 for four, which still makes sixteen.
    return {
        .tempo = 150,
        .chords = chords,
        .lead = {"D5 - - - - - A5 - - - - - D6 - - -", "C6 - - - Bb5 - A5 - Bb5 - - - - - - -",
                 "A5 - - - - - F5 - - - - - C6 - - -", "G5 - - - - - - - E5 - - - G5 - - -",
                 "D6 - - - - - F6 - - - - - A6 - - -", "G6 - - - F6 - E6 - F6 - - - D6 - - -",
                 "E6 - - - - - C6 - - - - - G5 - - -", "A5 - - - - - - - C#6 - - - E6 - - -",
                 "D6 - - - - - - - Bb5 - - - G5 - - -", "F6 - - - - - - - D6 - - - Bb5 - - -",
                 "A5 - - - D6 - F6 - A6 - - - F6 - D6 -", "E6 - - - - - - - G6 - - - E6 - - -",
                 "G6 - - - F6 - D6 - Bb5 - - - D6 - G6 -", "F6 - - - D6 - Bb5 - F5 - - - Bb5 - D6 -",
                 "E6 - - - C#6 - A5 - E5 - - - A5 - C#6 -", "E6 - - - - - - - - - - - . . . ."},
        .leadSound = in::SawLead(),
        .leadVolume = 0.45f,
        .harmony = {.name = "strings",
                    .instrument = in::Strings(),
                    .bar = "C - - - - - - - - - - - - - - -",
                    .volume = 0.2f},
        .bass = {.name = "bass", .instrument = in::SawBass(), .bar = "R . R . O . R . R . R . O . R .", .volume = 0.5f},
        .beat = {.kick = "x . . . x . . . x . . . x . x .",
                 .snare = EndingWith(kBackbeat, 4, ". . . . x . . . . . x . x . x x"),
                 .hat = "x . x . x . x . x . x . x . x .",
                 .crash = OnceEvery(kCrash, 4),
                 .tom = EndingWith(kRestBar, 4, ". . . . . . . . x . x x . x x x")},
        .volume = 0.43f};
}

// A boss fight: urgent and heavy. E minor darkened by a flat second, the bass
// in driving sixteenths, toms rolling at the end of each phrase.
Theme BossFight() {
    // The flat second is the F chord in bars 2, 10 and 14, a semitone above E. The B chords that
    // close both halves have D#, which leads back to E minor in bar 9 and again when the piece
    // starts over.
    const std::vector<Chord> chords = {
        {"E2", "E4+G4+B4"}, {"F2", "F4+A4+C5"},  {"E2", "E4+G4+B4"},   {"D2", "D4+F#4+A4"},
        {"C2", "E4+G4+C5"}, {"D2", "F#4+A4+D5"}, {"B1", "F#4+B4+D#5"}, {"B1", "F#4+B4+D#5"},
        {"E2", "E4+G4+B4"}, {"F2", "F4+A4+C5"},  {"G2", "G4+B4+D5"},   {"A1", "E4+A4+C5"},
        {"C2", "E4+G4+C5"}, {"F2", "F4+A4+C5"},  {"B1", "F#4+B4+D#5"}, {"B1", "F#4+B4+D#5"}};
    // The bass puts its octave on steps 3, 7, 11 and 14, the last one a step earlier than an even
    // pattern would. This theme has the lowest volume of the six: 0.36 × 0.63 = 0.227 once Piece
    // has scaled it.
    return {.tempo = 156,
            .chords = chords,
            .lead = {"E5 - - - B5 - - - G5 - F#5 - E5 - B4 -", "F5 - - - - - E5 - F5 - - - A5 - - -",
                     "G5 - - - F#5 - E5 - B5 - - - G5 - E5 -", "F#5 - - - - - - - D5 - - - A5 - - -",
                     "E6 - - - D6 - C6 - B5 - - - G5 - - -", "A5 - - - - - - - F#5 - D5 - A5 - - -",
                     "B5 - - - A5 - G5 - F#5 - - - D#5 - - -", "B5 - - - - - - - . . . . B4 - D#5 -",
                     "E6 - - - B5 - - - G6 - F#6 - E6 - B5 -", "F6 - - - - - E6 - C6 - - - A5 - - -",
                     "G6 - - - F#6 - D6 - B5 - - - D6 - G6 -", "E6 - - - - - - - C6 - - - A5 - - -",
                     "G6 - - - E6 - C6 - G5 - - - C6 - E6 -", "F6 - - - E6 - C6 - A5 - - - C6 - F6 -",
                     "D#6 - - - B5 - F#5 - D#5 - - - F#5 - B5 -", "B5 - - - - - - - - - - - . . . ."},
            .leadSound = in::SawLead(),
            .leadVolume = 0.45f,
            .harmony = {.name = "strings",
                        .instrument = in::Strings(),
                        .bar = "C - - - - - - - - - - - - - - -",
                        .volume = 0.18f},
            .bass = {.name = "bass",
                     .instrument = in::PluckBass(),
                     .bar = "R R O R R R O R R R O R R O R R",
                     .volume = 0.28f},
            .beat = {.kick = "x . . x x . . x x . . x x . x .",
                     .snare = EndingWith(kBackbeat, 4, ". . . . x . . . x . x x x x x x"),
                     .hat = "x x x x x x x x x x x x x x x x",
                     .crash = OnceEvery(kCrash, 4),
                     .tom = EndingWith(kRestBar, 4, ". . . . . . . . x x . x x . x x")},
            .volume = 0.36f};
}

}  // namespace

// Each score becomes the MusicScore side of a SoundRecipe. The name is tied to its theme only by
// standing beside it here, so a new piece needs both its theme function and an entry in this list.
std::vector<NamedSound> WorldMusic() {
    return {
        {"backgroundMusic1", Compose(World1())}, {"backgroundMusic2", Compose(World2())},
        {"backgroundMusic3", Compose(World3())}, {"backgroundMusic4", Compose(World4())},
        {"backgroundMusic5", Compose(World5())}, {"BossMusic", Compose(BossFight())},
    };
}

}  // namespace content
