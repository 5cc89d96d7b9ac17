/*
 * Describes effects as synthesis parameters rather than recordings and returns them as a list of
 * names and recipes. A simple effect is one EffectParams; a compound one puts several into layers,
 * each with a start time and a level, and LayeredSound turns the layers into a MusicScore. Blast,
 * Chime and Bell are shared building blocks, so a change to one is heard in several effects. The
 * functions share no state. Designated initialisers must keep the order in which the members are
 * declared, and a member left out takes its default.
 */
#include "content/audio/EffectSounds.h"

#include <cstdint>
#include <string>

#include "content/audio/LayeredSound.h"

namespace content {

namespace {

using engine::EffectParams;
using engine::Wave;

// Fired many times a second, alone and in volleys: short, soft at the top, and
// quiet, so that a stack of them stays a patter rather than a wall.
EffectParams ShortLazer() {
    // Attack, sustain and decay add up to 0.112 s, which bounds the overlap in rapid fire: at ten
    // shots a second, each would still be fading for 0.012 s when the next began.
    return {.wave = Wave::Square,
            .duty = 0.3f,
            .dutySweep = 1.5f,
            .envelope = {.attack = 0.002f, .sustain = 0.025f, .punch = 0.5f, .decay = 0.085f},
            .frequency = 1500,
            .slide = -10,
            .lowPass = {.cutoff = 4500, .sweep = -4},
            .highPass = {.cutoff = 250},
            .volume = 0.17f};
}

// The enemy's answer: lower, rounder and quieter than the ship's laser.
EffectParams EnemyShot() {
    return {.wave = Wave::Triangle,
            .envelope = {.attack = 0.002f, .sustain = 0.02f, .punch = 0.4f, .decay = 0.1f},
            .frequency = 820,
            .slide = -5,
            .lowPass = {.cutoff = 2600},
            .highPass = {.cutoff = 200},
            .volume = 0.14f};
}

// A climbing tone shaken by a fast, deep vibrato. The envelope lasts 0.225 s, so a rate of 28
// gives about six wobbles; a much slower rate would leave too few to hear.
EffectParams Swirling() {
    return {.wave = Wave::Triangle,
            .envelope = {.attack = 0.005f, .sustain = 0.08f, .punch = 0.3f, .decay = 0.14f},
            .frequency = 520,
            .slide = 1.6f,
            .vibrato = {.depth = 4, .rate = 28},
            .lowPass = {.cutoff = 3200},
            .highPass = {.cutoff = 180},
            .volume = 0.17f};
}

// Noise that brightens as its low-pass opens, over a falling thud. Both layers begin at 0, but the
// kick is over after about 0.14 s while the hiss runs for 0.37 s, so the thud marks only the
// start.
engine::MusicScore Rocket() {
    const EffectParams hiss{.wave = Wave::Noise,
                            .envelope = {.attack = 0.01f, .sustain = 0.08f, .punch = 0.3f, .decay = 0.28f},
                            .frequency = 900,
                            .slide = 1.5f,
                            .lowPass = {.cutoff = 1500, .resonance = 0.5f, .sweep = 3},
                            .highPass = {.cutoff = 300},
                            .volume = 0.8f};
    const EffectParams kick{.wave = Wave::Sine,
                            .envelope = {.attack = 0.002f, .sustain = 0.02f, .punch = 0.5f, .decay = 0.12f},
                            .frequency = 170,
                            .slide = -5,
                            .highPass = {.cutoff = 40},
                            .volume = 0.5f};
    return LayeredSound({{hiss, 0, 0.8f}, {kick, 0, 0.4f}}, 0.8f);
}

// Taking the ray weapon: a charge that rises and locks on.
engine::MusicScore Ray() {
    const EffectParams charge{.wave = Wave::Saw,
                              .envelope = {.attack = 0.02f, .sustain = 0.3f, .punch = 0, .decay = 0.25f},
                              .frequency = 220,
                              .slide = 2.2f,
                              .vibrato = {.depth = 0.3f, .rate = 18},
                              .lowPass = {.cutoff = 700, .resonance = 0.5f, .sweep = 3},
                              .highPass = {.cutoff = 120},
                              .volume = 0.5f};
    const EffectParams lock{.wave = Wave::Square,
                            .duty = 0.25f,
                            .envelope = {.attack = 0.003f, .sustain = 0.08f, .decay = 0.25f},
                            .frequency = 1318.5f,
                            .lowPass = {.cutoff = 5000},
                            .volume = 0.5f};
    // The charge rises for 0.02 s and holds for 0.3 s, so it begins to fade at 0.32 s. Starting
    // the lock at 0.3 s puts it at the end of the climb; if the charge's attack or sustain
    // changes, this offset must follow.
    return LayeredSound({{charge, 0, 0.8f}, {lock, 0.3f, 0.5f}}, 0.77f);
}

// Noise that starts bright and closes down, over a falling thump; `seed` keeps
// the blasts of a chain from sounding alike.
std::vector<Layer> Blast(float size, float delay, uint64_t seed) {
    // A larger size lengthens the body and slows the closing of its filter: 1.5 gives a sustain of
    // 0.09 s, a decay of 0.75 s and a sweep of about -2.33. The sweep is divided by size, so size
    // must be above zero.
    const EffectParams body{
        .wave = Wave::Noise,
        .envelope = {.attack = 0.002f, .sustain = 0.06f * size, .punch = 0.8f, .decay = 0.5f * size},
        .frequency = 500,
        .slide = -1.2f,
        .lowPass = {.cutoff = 4000, .resonance = 0.2f, .sweep = -3.5f / size},
        .highPass = {.cutoff = 60},
        .volume = 0.8f,
        .seed = seed};
    const EffectParams thump{.wave = Wave::Sine,
                             .envelope = {.attack = 0.002f, .sustain = 0.04f, .punch = 0.6f, .decay = 0.25f * size},
                             .frequency = 120,
                             .slide = -3,
                             .highPass = {.cutoff = 30},
                             .volume = 0.8f};
    // Size does not touch the crackle, so big and small blasts open with the same snap. The offset
    // of 7 gives it a different seed from the body; blasts layered together should not have seeds
    // 7 apart, or they would share one.
    const EffectParams crackle{.wave = Wave::Noise,
                               .envelope = {.attack = 0.001f, .sustain = 0.01f, .decay = 0.12f},
                               .frequency = 2500,
                               .highPass = {.cutoff = 2500},
                               .volume = 0.5f,
                               .seed = seed + 7};
    return {{body, delay, 0.75f}, {thump, delay, 0.7f}, {crackle, delay, 0.35f}};
}

engine::MusicScore Explosion() { return LayeredSound(Blast(1, 0, 1), 0.42f); }

// A chain of blasts, the first the largest.
engine::MusicScore MiniBossExplosion() {
    // The blasts overlap: the first body lasts 0.842 s, while the others enter at 0.2 s and 0.45
    // s. Seeds 11 to 13 for the bodies and 18 to 20 for the crackles give six different seeds.
    return LayeredSound(Blast(1.5f, 0, 11) + Blast(0.8f, 0.2f, 12) + Blast(0.9f, 0.45f, 13), 0.4f);
}

engine::MusicScore Impact() {
    const EffectParams clang{.wave = Wave::Square,
                             .duty = 0.4f,
                             .envelope = {.attack = 0.001f, .sustain = 0.03f, .punch = 0.6f, .decay = 0.2f},
                             .frequency = 210,
                             .slide = -2.5f,
                             .lowPass = {.cutoff = 2200, .resonance = 0.4f, .sweep = -3},
                             .highPass = {.cutoff = 80},
                             .volume = 0.6f};
    const EffectParams burst{.wave = Wave::Noise,
                             .envelope = {.attack = 0.001f, .sustain = 0.02f, .punch = 0.5f, .decay = 0.15f},
                             .frequency = 1200,
                             .lowPass = {.cutoff = 3500, .sweep = -4},
                             .highPass = {.cutoff = 200},
                             .volume = 0.6f};
    return LayeredSound({{clang, 0, 0.7f}, {burst, 0, 0.6f}}, 0.55f);
}

// Two notes from a single voice. It starts at 987.77, the note B5, and a jump of 5 semitones
// multiplies that by 2 to the power 5/12, giving about 1318.5, the note E6. The jump comes at
// 0.055 s, just after the 0.052 s of attack and sustain, so the upper note is the one that rings
// out.
EffectParams Coin() {
    return {.wave = Wave::Square,
            .duty = 0.25f,
            .envelope = {.attack = 0.002f, .sustain = 0.05f, .punch = 0.3f, .decay = 0.2f},
            .frequency = 987.77f,
            .jump = {.semitones = 5, .time = 0.055f},
            .lowPass = {.cutoff = 6000},
            .highPass = {.cutoff = 300},
            .volume = 0.2f};
}

// A clean bell-like square, the voice of pickups and interface chimes.
EffectParams Chime(float sustain, float decay) {
    // No frequency is set, because the callers hand the result to Arpeggio together with the names
    // of the notes to play.
    return {.wave = Wave::Square,
            .duty = 0.25f,
            .envelope = {.attack = 0.002f, .sustain = sustain, .punch = 0.25f, .decay = decay},
            .lowPass = {.cutoff = 5500},
            .highPass = {.cutoff = 200},
            .volume = 0.3f};
}

// Softer than Chime: a triangle wave with hardly any sustain, so the caller's decay sets nearly
// the whole length. Its pitch also comes from the notes given to Arpeggio.
EffectParams Bell(float decay) {
    return {.wave = Wave::Triangle,
            .envelope = {.attack = 0.002f, .sustain = 0.01f, .punch = 0.3f, .decay = decay},
            .highPass = {.cutoff = 200},
            .volume = 0.5f};
}

engine::MusicScore Bonus() { return LayeredSound(Arpeggio(Chime(0.03f, 0.12f), "C5 E5 G5 C6", 0.05f), 0.81f); }

// The four chimes are 0.07 s apart, so the next place in the run is 4 x 0.07 = 0.28 s, where both
// bells start; if the step changes, the 0.28 must change too. The D7, a fifth above the G6, has
// half its level.
engine::MusicScore BonusLife() {
    return LayeredSound(Arpeggio(Chime(0.05f, 0.15f), "G5 B5 D6 G6", 0.07f) +
                        Arpeggio(Bell(0.5f), "G6", 0, 0.28f, 0.6f) + Arpeggio(Bell(0.5f), "D7", 0, 0.28f, 0.3f));
}

engine::MusicScore BonusShield() {
    const EffectParams shimmer{.wave = Wave::Triangle,
                               .envelope = {.attack = 0.03f, .sustain = 0.3f, .decay = 0.3f},
                               .frequency = 440,
                               .slide = 1.3f,
                               .vibrato = {.depth = 0.6f, .rate = 14},
                               .lowPass = {.cutoff = 3000},
                               .volume = 0.5f};
    // The copy keeps the envelope and the slide, so both voices climb together. 660 is 3/2 of 440,
    // a pure fifth, and the different vibrato rates keep the two wobbles from merging into one.
    EffectParams upper = shimmer;
    upper.frequency = 660;
    upper.vibrato.rate = 11;
    return LayeredSound({{shimmer, 0, 0.7f}, {upper, 0.02f, 0.4f}}, 0.88f);
}

engine::MusicScore BonusFullPower() {
    const EffectParams surge{.wave = Wave::Saw,
                             .envelope = {.attack = 0.01f, .sustain = 0.35f, .punch = 0.2f, .decay = 0.3f},
                             .frequency = 110,
                             .slide = 2.4f,
                             .lowPass = {.cutoff = 500, .resonance = 0.5f, .sweep = 3.5f},
                             .highPass = {.cutoff = 60},
                             .volume = 0.5f};
    EffectParams fifth = surge;
    fifth.frequency = 165;
    const EffectParams kick{.wave = Wave::Sine,
                            .envelope = {.attack = 0.002f, .sustain = 0.03f, .punch = 0.6f, .decay = 0.2f},
                            .frequency = 150,
                            .slide = -4,
                            .highPass = {.cutoff = 30},
                            .volume = 0.6f};
    // The vector type is written out because a bare braced list cannot be an operand of +. The
    // surge begins to fade at 0.01 + 0.35 = 0.36 s, and the chimes follow at 0.38 s and 0.46 s,
    // ringing over its tail.
    return LayeredSound(std::vector<Layer>{{surge, 0, 0.6f}, {fifth, 0, 0.4f}, {kick, 0, 0.7f}} +
                            Arpeggio(Chime(0.04f, 0.25f), "E6 A6", 0.08f, 0.38f, 0.6f),
                        0.52f);
}

// The B6 comes one step in, at 0.06 s, and the E7 is started at the same moment, quieter and
// shorter, to brighten it.
engine::MusicScore GetStar() {
    return LayeredSound(Arpeggio(Bell(0.55f), "E6 B6", 0.06f, 0, 0.8f) + Arpeggio(Bell(0.4f), "E7", 0, 0.06f, 0.25f),
                        0.6f);
}

engine::MusicScore GameOver() {
    EffectParams horn{.wave = Wave::Square,
                      .duty = 0.4f,
                      .envelope = {.attack = 0.01f, .sustain = 0.28f, .decay = 0.12f},
                      .vibrato = {.depth = 0.25f, .rate = 6},
                      .lowPass = {.cutoff = 1800, .resonance = 0.3f},
                      .highPass = {.cutoff = 100},
                      .volume = 0.5f};
    EffectParams last = horn;
    // This replaces the whole envelope, so members not named here return to their defaults. The
    // bass is copied from this voice afterwards and so has the same long, sagging end.
    last.envelope = {.attack = 0.01f, .sustain = 0.6f, .decay = 0.5f};
    last.slide = -0.35f;
    last.vibrato = {.depth = 0.5f, .rate = 5};
    EffectParams bass = last;
    bass.wave = Wave::Triangle;
    // The horn steps down by semitones at 0, 0.36 and 0.72 s. The fourth place, 3 x 0.36 = 1.08 s,
    // is where the long E4 and the bass an octave below it enter together.
    return LayeredSound(
        Arpeggio(horn, "G4 F#4 F4", 0.36f) + Arpeggio(last, "E4", 0, 1.08f) + Arpeggio(bass, "E3", 0, 1.08f, 0.7f),
        0.53f);
}

// A high sine that drops fast gives the edge of the click and a lower triangle its body; both are
// over in about 0.06 s.
engine::MusicScore ClicUi() {
    const EffectParams tick{.wave = Wave::Sine,
                            .envelope = {.attack = 0.001f, .sustain = 0.005f, .decay = 0.04f},
                            .frequency = 1800,
                            .slide = -6,
                            .volume = 0.6f};
    const EffectParams body{.wave = Wave::Triangle,
                            .envelope = {.attack = 0.001f, .sustain = 0.01f, .decay = 0.05f},
                            .frequency = 700,
                            .slide = -3,
                            .highPass = {.cutoff = 150},
                            .volume = 0.6f};
    return LayeredSound({{tick, 0, 0.5f}, {body, 0, 0.5f}}, 0.79f);
}

// The attack is longer than the sustain, so the noise swells in without a click, and the opening
// low-pass brightens it as it goes.
EffectParams ScrollUi() {
    return {.wave = Wave::Noise,
            .envelope = {.attack = 0.04f, .sustain = 0.03f, .decay = 0.12f},
            .frequency = 3000,
            .lowPass = {.cutoff = 1500, .resonance = 0.5f, .sweep = 6},
            .highPass = {.cutoff = 600},
            .volume = 0.45f};
}

engine::MusicScore PowerUps() {
    return LayeredSound(Arpeggio(Chime(0.05f, 0.18f), "A5 E6", 0.07f) + Arpeggio(Bell(0.3f), "A6", 0, 0.14f, 0.4f),
                        0.84f);
}

// The hangar's ship sliding in (falling) and taking off (rising).
engine::MusicScore Whoosh(float slide, float volume) {
    // The sign of the slide sets the direction of both layers. At 2 the filter opens from 600 with
    // a sweep of 2.8 and the tone climbs from 110; at -1.5 the filter closes from 3000 with a
    // sweep of -2.1 and the tone falls from 330. A slide of 0 takes the falling sound's starting
    // values but does not move.
    const EffectParams air{
        .wave = Wave::Noise,
        .envelope = {.attack = 0.12f, .sustain = 0.12f, .decay = 0.3f},
        .frequency = 1000,
        .lowPass = {.cutoff = slide > 0 ? 600.0f : 3000.0f, .resonance = 0.4f, .sweep = slide * 1.4f},
        .highPass = {.cutoff = 150},
        .volume = 0.6f};
    const EffectParams engine{.wave = Wave::Saw,
                              .envelope = {.attack = 0.1f, .sustain = 0.15f, .decay = 0.3f},
                              .frequency = slide > 0 ? 110.0f : 330.0f,
                              .slide = slide,
                              .lowPass = {.cutoff = 900},
                              .highPass = {.cutoff = 60},
                              .volume = 0.4f};
    return LayeredSound({{air, 0, 0.7f * volume}, {engine, 0, 0.5f * volume}});
}

// The laser booster's beam, looped for as long as it fires: one bar whose notes
// hold through it and fade out over their own start again. Every pitch makes a
// whole number of periods in the bar, and so does the vibrato, so the join is
// in phase.
engine::MusicScore LaserLoop() {
    // The x starts a note without naming a pitch, so each voice sounds at its instrument's own
    // frequency; the dashes hold it to the end of the bar.
    const std::string held = "x - - - - - - - - - - - - - - -";
    // The sustain of 2 s outlasts the bar, so no voice runs out before the bar does. Attack and
    // decay are equal, so the old note fades out over the same 0.25 s in which the new one fades
    // in.
    const engine::Envelope fade{.attack = 0.25f, .sustain = 2, .decay = 0.25f};
    const EffectParams hum{.wave = Wave::Saw,
                           .envelope = fade,
                           .frequency = 55,
                           .lowPass = {.cutoff = 1400, .resonance = 0.3f},
                           .highPass = {.cutoff = 40},
                           .volume = 0.5f};
    EffectParams beat = hum;
    beat.frequency = 58.125f;  // 93 periods against the hum's 88: five slow pulses a bar
    const EffectParams buzz{.wave = Wave::Square,
                            .duty = 0.2f,
                            .envelope = fade,
                            .frequency = 220,
                            .vibrato = {.depth = 0.15f, .rate = 5},
                            .lowPass = {.cutoff = 2500},
                            .highPass = {.cutoff = 100},
                            .volume = 0.5f};
    const EffectParams sing{
        .wave = Wave::Sine, .envelope = fade, .frequency = 880, .vibrato = {.depth = 0.2f, .rate = 5}, .volume = 0.5f};
    // Four beats at 150 a minute make a bar of 4 x 0.4 = 1.6 s. That holds 352 periods of 220,
    // 1408 of 880 and 8 vibrato cycles at a rate of 5. A new tempo or frequency must keep these
    // numbers whole.
    return {.tempo = 150,
            .bars = 1,
            .voices =
                {
                    {.name = "hum", .instrument = hum, .pattern = held, .volume = 0.5f},
                    {.name = "beat", .instrument = beat, .pattern = held, .volume = 0.4f},
                    {.name = "buzz", .instrument = buzz, .pattern = held, .volume = 0.25f},
                    {.name = "sing", .instrument = sing, .pattern = held, .volume = 0.12f},
                },
            .volume = 0.33f};
}

// A two-tone klaxon, four calls.
engine::MusicScore BossWarning() {
    // The jump makes the two tones: A5, at 880, drops 3 semitones to about 740, leaving the slight
    // slide aside. It comes at 0.19 s, halfway through an envelope of 0.38 s.
    const EffectParams klaxon{.wave = Wave::Square,
                              .duty = 0.35f,
                              .envelope = {.attack = 0.02f, .sustain = 0.3f, .decay = 0.06f},
                              .slide = -0.3f,
                              .jump = {.semitones = -3, .time = 0.19f},
                              .lowPass = {.cutoff = 1800, .resonance = 0.4f},
                              .highPass = {.cutoff = 150},
                              .volume = 0.5f};
    EffectParams low = klaxon;
    low.wave = Wave::Saw;
    std::vector<Layer> calls;
    for (int i = 0; i < 4; ++i) {
        // Calls start at 0, 0.5, 1 and 1.5 s, with about 0.12 s between the end of one and the
        // next. The low voice makes the same jump an octave below.
        const float at = 0.5f * static_cast<float>(i);
        calls = calls + Arpeggio(klaxon, "A5", 0, at) + Arpeggio(low, "A4", 0, at, 0.6f);
    }
    return LayeredSound(calls, 0.6f);
}

// A rumble that swells and lands on a heavy hit.
engine::MusicScore BossEntrance() {
    const EffectParams rumble{.wave = Wave::Noise,
                              .envelope = {.attack = 1.2f, .sustain = 0.1f, .decay = 0.3f},
                              .frequency = 200,
                              .slide = 1,
                              .lowPass = {.cutoff = 250, .resonance = 0.5f, .sweep = 1.8f},
                              .highPass = {.cutoff = 40},
                              .volume = 0.9f,
                              .seed = 21};
    const EffectParams rise{.wave = Wave::Saw,
                            .envelope = {.attack = 1.2f, .sustain = 0.1f, .decay = 0.2f},
                            .frequency = 55,
                            .slide = 1.2f,
                            .lowPass = {.cutoff = 300, .resonance = 0.3f, .sweep = 1.5f},
                            .highPass = {.cutoff = 35},
                            .volume = 0.6f};
    // The rumble and the rise swell for 1.2 s and hold for 0.1 s, so the blast at 1.3 s strikes
    // just as they start to fade. If the swell is lengthened, the blast must be delayed by as
    // much.
    return LayeredSound(std::vector<Layer>{{rumble, 0, 0.9f}, {rise, 0, 0.5f}} + Blast(1.8f, 1.3f, 22), 0.42f);
}

// The boss's cannon: a low, heavy shot.
engine::MusicScore BossFire1() {
    const EffectParams shot{.wave = Wave::Square,
                            .duty = 0.45f,
                            .envelope = {.attack = 0.002f, .sustain = 0.05f, .punch = 0.6f, .decay = 0.25f},
                            .frequency = 330,
                            .slide = -4,
                            .lowPass = {.cutoff = 1800, .resonance = 0.3f, .sweep = -2},
                            .highPass = {.cutoff = 60},
                            .volume = 0.6f};
    const EffectParams blast{.wave = Wave::Noise,
                             .envelope = {.attack = 0.001f, .sustain = 0.03f, .punch = 0.6f, .decay = 0.2f},
                             .frequency = 600,
                             .lowPass = {.cutoff = 2500, .sweep = -3},
                             .highPass = {.cutoff = 100},
                             .volume = 0.6f,
                             .seed = 31};
    return LayeredSound({{shot, 0, 0.7f}, {blast, 0, 0.5f}}, 0.38f);
}

// The boss's second attack: a wobbling energy burst.
engine::MusicScore BossFire2() {
    const EffectParams burst{.wave = Wave::Saw,
                             .envelope = {.attack = 0.005f, .sustain = 0.12f, .punch = 0.4f, .decay = 0.25f},
                             .frequency = 900,
                             .slide = -3,
                             .vibrato = {.depth = 2, .rate = 22},
                             .lowPass = {.cutoff = 3000, .resonance = 0.4f, .sweep = -2},
                             .highPass = {.cutoff = 150},
                             .volume = 0.5f};
    // An octave below the burst, falling with it. Vibrato rates of 22 and 17 go in and out of step
    // five times a second, which roughens the wobble.
    EffectParams under = burst;
    under.frequency = 450;
    under.vibrato.rate = 17;
    return LayeredSound({{burst, 0, 0.6f}, {under, 0, 0.5f}}, 0.6f);
}

}  // namespace

// The names are look-up keys, so spelling and case matter: clic_ui and PowerUps must stay as they
// are. An entry holds either an EffectParams or a MusicScore, and the order of the rows becomes
// the order of GameEffectNames. A repeated name would be listed twice, but only its first recipe
// would be kept.
std::vector<NamedSound> EffectSounds() {
    return {
        {"shortLazer", ShortLazer()},
        {"enemyShot", EnemyShot()},
        {"rocket", Rocket()},
        {"swirling", Swirling()},
        {"ray", Ray()},
        {"explosion", Explosion()},
        {"miniBossExplosion", MiniBossExplosion()},
        {"impact", Impact()},
        {"coin", Coin()},
        {"bonus", Bonus()},
        {"bonusLife", BonusLife()},
        {"bonusFullPower", BonusFullPower()},
        {"bonusShield", BonusShield()},
        {"getStar", GetStar()},
        {"gameOver", GameOver()},
        {"clic_ui", ClicUi()},
        {"scroll_ui", ScrollUi()},
        {"PowerUps", PowerUps()},
        {"naveIn", Whoosh(-1.5f, 1)},
        {"naveOut", Whoosh(2, 1.26f)},
        {"laserLoop", LaserLoop()},
        {"bossWarning", BossWarning()},
        {"bossEntrance", BossEntrance()},
        {"bossFire1", BossFire1()},
        {"bossFire2", BossFire2()},
    };
}

}  // namespace content
