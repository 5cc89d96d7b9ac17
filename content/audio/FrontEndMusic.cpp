/*
 * Builds four looping pieces of music from text, in which chords, melodies and drum rhythms are
 * written as strings of steps. Follow lays a one-bar rhythm over a list with one chord to a bar,
 * Bars joins the bars of a melody, and in::Piece combines voices and drums with a tempo and a
 * length in bars. The chord list, the melody and that length must agree. Each piece ends on the
 * chord a fifth above its key, so the last bar leads back into the first.
 */
#include "content/audio/FrontEndMusic.h"

#include "content/audio/Instruments.h"
#include "content/audio/Patterns.h"

namespace content {

namespace {

using engine::MusicScore;
namespace in = instruments;

// First launch: slow and wide, D minor, a bell arpeggio over strings. Written
// in eighths: two steps a beat.
MusicScore Intro() {
    // Neighbouring chords keep their shared notes in place: from the first bar to the second only
    // A4 moves, to Bb4. The C# of the closing A major pulls up to the D of the first bar.
    const std::vector<Chord> chords = {{"D2", "D4+F4+A4"},  {"Bb1", "D4+F4+Bb4"}, {"F1", "C4+F4+A4"},
                                       {"C2", "C4+E4+G4"},  {"D2", "D4+F4+A4"},   {"Bb1", "D4+F4+Bb4"},
                                       {"G1", "D4+G4+Bb4"}, {"A1", "C#4+E4+A4"}};
    // The bells' chords follow the same bass notes as the list above, so change the two together.
    // Each adds a ninth as its last note, such as E6 over D, except the final one, which doubles
    // its E an octave higher.
    const std::vector<Chord> high = {{"D2", "D5+F5+A5+E6"},  {"Bb1", "D5+F5+Bb5+C6"}, {"F1", "C5+F5+A5+G5"},
                                     {"C2", "C5+E5+G5+D6"},  {"D2", "D5+F5+A5+E6"},   {"Bb1", "D5+F5+Bb5+C6"},
                                     {"G1", "D5+G5+Bb5+A5"}, {"A1", "C#5+E5+A5+E6"}};
    const std::string melody =
        Bars({"A5 - - - - - F5 -", "D6 - - - - - - -", "C6 - - - A5 - - -", "G5 - - - - - - -", "A5 - - - D6 - - -",
              "F6 - - - E6 - D6 -", "D6 - - - Bb5 - - -", "C#6 - - - - - - -"});
    const std::string whole = "C - - - - - - -";
    // The decay is changed on a local copy, so the bell in Menu is not affected.
    engine::EffectParams bell = in::Bell();
    bell.envelope.decay = 0.5f;
    // A bar here is 8 marks, and the final argument of 2 goes with that. Eight bars of four beats
    // at 84 a minute last about 22.9 s, and the crash, once in 8 bars, marks only the start of the
    // loop.
    return in::Piece(
        84, 8,
        {
            {.name = "strings", .instrument = in::Strings(), .pattern = Follow(chords, whole), .volume = 0.3f},
            {.name = "bells", .instrument = bell, .pattern = Follow(high, whole), .volume = 0.35f, .arpeggio = 1},
            {.name = "melody", .instrument = in::Lead(), .pattern = melody, .volume = 0.55f},
            {.name = "bass",
             .instrument = in::SawBass(),
             .pattern = Follow(chords, "R - - - - - - -"),
             .volume = 0.45f},
        },
        {.kick = "x . . . . . . .", .crash = OnceEvery("x . . . . . . .", 8)}, 0.47f, 2);
}

// The main menu: heroic and catchy, G major.
MusicScore Star() {
    // Three phrases of four bars: G D Em C, then G D C D, then Em C G D.
    const std::vector<Chord> chords = {{"G1", "B4+D5+G5"}, {"D2", "A4+D5+F#5"}, {"E2", "B4+E5+G5"},
                                       {"C2", "C5+E5+G5"}, {"G1", "B4+D5+G5"},  {"D2", "A4+D5+F#5"},
                                       {"C2", "C5+E5+G5"}, {"D2", "A4+D5+F#5"}, {"E2", "B4+E5+G5"},
                                       {"C2", "C5+E5+G5"}, {"G1", "B4+D5+G5"},  {"D2", "A4+D5+F#5"}};
    // Each string is one bar and must keep its 16 marks: a name starts a note and a dash holds it.
    const std::string lead = Bars({"B4 - - - D5 - G5 - - - F#5 - G5 - A5 -", "F#5 - - - - - D5 - - - - - A4 - - -",
                                   "G5 - - - - - E5 - - - - - B4 - - -", "C5 - - - E5 - G5 - C6 - - - B5 - A5 -",
                                   "B5 - - - - - G5 - - - - - D5 - - -", "A5 - - - - - F#5 - - - - - D5 - E5 -",
                                   "G5 - - - E5 - C5 - E5 - G5 - C6 - - -", "A5 - - - - - - - F#5 - G5 - A5 - - -",
                                   "B5 - - - - - - - G5 - - - E5 - - -", "C6 - - - - - - - G5 - - - E5 - - -",
                                   "D6 - - - B5 - G5 - D5 - - - G5 - B5 -", "A5 - - - - - - - - - - - F#5 - - -"});
    // The snare fill closes a group of four bars and the crash opens one, so each fill runs into a
    // crash, also across the join of the loop. This needs a length that is a multiple of 4, as 12
    // is.
    return in::Piece(116, 12,
                     {
                         {.name = "lead", .instrument = in::Lead(), .pattern = lead, .volume = 0.5f},
                         {.name = "pad",
                          .instrument = in::Pad(),
                          .pattern = Follow(chords, "C - - - - - - - - - - - - - - -"),
                          .volume = 0.2f},
                         {.name = "arp",
                          .instrument = in::Arp(),
                          .pattern = Follow(chords, "C - - - - - - - C - - - - - - -"),
                          .volume = 0.6f,
                          .arpeggio = 1},
                         {.name = "bass",
                          .instrument = in::PluckBass(),
                          .pattern = Follow(chords, "R . O . R . O . R . O . R . O ."),
                          .volume = 0.31f},
                     },
                     {.kick = "x . . . . . . . x . x . . . . .",
                      .snare = EndingWith(kBackbeat, 4, ". . . . x . . . . . x . x . x x"),
                      .hat = ". . x . . . x . . . x . . . x .",
                      .crash = OnceEvery(kCrash, 4)},
                     0.445f);
}

// Level select and hangar: relaxed, F major, soft keys and a bell tune.
MusicScore Menu() {
    // Sevenths throughout, for a softer colour than plain triads. The Bb4 of the last chord steps
    // down to the A4 of the first when the loop returns.
    const std::vector<Chord> chords = {{"F1", "F4+A4+C5+E5"},   {"D2", "D4+F4+A4+C5"}, {"Bb1", "Bb3+D4+F4+A4"},
                                       {"C2", "C4+E4+G4+Bb4"},  {"F1", "F4+A4+C5+E5"}, {"A1", "A3+C4+E4+G4"},
                                       {"Bb1", "Bb3+D4+F4+A4"}, {"C2", "C4+E4+G4+Bb4"}};
    const std::string tune = Bars({"A5 - - - C6 - - - . . . . . . . .", "F5 - - - - - - - . . . . A5 - - -",
                                   "D6 - - - C6 - - - A5 - - - F5 - - -", "G5 - - - - - - - - - - - . . . .",
                                   "A5 - - - C6 - - - F6 - - - E6 - - -", "C6 - - - - - - - . . . . A5 - - -",
                                   "Bb5 - - - A5 - - - F5 - - - D5 - - -", "E5 - - - - - - - G5 - - - - - - -"});
    engine::EffectParams bell = in::Bell();
    bell.envelope.decay = 0.6f;
    // The keys strike on steps 0, 6 and 12, so the middle chord falls between beats while the
    // backbeat stays straight. Eight bars at 100 beats a minute last 8 x 2.4 = 19.2 s.
    return in::Piece(100, 8,
                     {
                         {.name = "keys",
                          .instrument = in::Keys(),
                          .pattern = Follow(chords, "C - - - . . C - . . . . C - . ."),
                          .volume = 0.25f},
                         {.name = "tune", .instrument = bell, .pattern = tune, .volume = 0.7f},
                         {.name = "bass",
                          .instrument = in::PluckBass(),
                          .pattern = Follow(chords, "R - - - . . R . O . . . R . . ."),
                          .volume = 0.4f},
                     },
                     {.kick = "x . . . . . . x . . x . . . . .",
                      .snare = std::string(kBackbeat),
                      .hat = "x . x . x . x . x . x . x . x ."},
                     0.5f);
}

// Credits: warm and looking back, D major.
MusicScore Credits() {
    // Three phrases of four bars: D A Bm G, then D A G A, then Bm G D A.
    const std::vector<Chord> chords = {{"D2", "D4+F#4+A4"}, {"A1", "C#4+E4+A4"}, {"B1", "D4+F#4+B4"},
                                       {"G1", "D4+G4+B4"},  {"D2", "D4+F#4+A4"}, {"A1", "C#4+E4+A4"},
                                       {"G1", "D4+G4+B4"},  {"A1", "C#4+E4+A4"}, {"B1", "D4+F#4+B4"},
                                       {"G1", "D4+G4+B4"},  {"D2", "D4+F#4+A4"}, {"A1", "C#4+E4+A4"}};
    const std::string lead = Bars({"F#5 - - - A5 - - - D6 - - - C#6 - B5 -", "C#6 - - - - - - - A5 - - - E5 - - -",
                                   "D6 - - - C#6 - B5 - F#5 - - - B5 - - -", "B5 - - - A5 - G5 - D5 - - - - - - -",
                                   "F#5 - - - A5 - - - D6 - - - E6 - F#6 -", "E6 - - - - - - - C#6 - - - A5 - - -",
                                   "B5 - - - D6 - B5 - G5 - - - B5 - D6 -", "C#6 - - - - - - - - - - - . . . .",
                                   "D6 - - - - - - - F#6 - - - E6 - D6 -", "B5 - - - - - - - G5 - - - D5 - - -",
                                   "A5 - - - F#5 - A5 - D6 - - - F#6 - - -", "E6 - - - - - - - C#6 - - - . . . ."});
    // The bass note on step 7 leads into the one on step 8, where the second kick falls. Twelve
    // bars at 96 beats a minute last 12 x 2.5 = 30 s.
    return in::Piece(96, 12,
                     {
                         {.name = "lead", .instrument = in::Lead(), .pattern = lead, .volume = 0.45f},
                         {.name = "keys",
                          .instrument = in::Keys(),
                          .pattern = Follow(chords, "C - - - . . C - - - . . C - . ."),
                          .volume = 0.3f},
                         {.name = "bass",
                          .instrument = in::PluckBass(),
                          .pattern = Follow(chords, "R - - - . . . R O - - - R . . ."),
                          .volume = 0.4f},
                     },
                     {.kick = "x . . . . . . . x . . . . . . .",
                      .snare = std::string(kBackbeat),
                      .hat = ". . x . . . x . . . x . . . x .",
                      .crash = OnceEvery(kCrash, 4)},
                     0.52f);
}

}  // namespace

// Music is asked for by these exact names, and their order here carries over to GameMusicNames.
std::vector<NamedSound> FrontEndMusic() {
    return {{"IntroMusic", Intro()}, {"StarMusic", Star()}, {"MenuMusic", Menu()}, {"CreditsMusic", Credits()}};
}

}  // namespace content
