// The band every music loop of the game plays with, so that the screens and
// worlds share one sound. Each call gives a fresh instrument to adjust.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/synth/EffectParams.h"
#include "engine/audio/synth/MusicScore.h"

namespace content::instruments {

engine::EffectParams Kick();
engine::EffectParams Snare();      // the noise of the snare...
engine::EffectParams SnareBody();  // ...and its tone, on the same pattern
engine::EffectParams Hat();
engine::EffectParams OpenHat();
engine::EffectParams Crash();
engine::EffectParams Tom();

engine::EffectParams PluckBass();  // short, filter closing on each note
engine::EffectParams SawBass();    // held, for driving eighths
engine::EffectParams Lead();       // square, with a little vibrato
engine::EffectParams SawLead();    // brighter and harder, for the later worlds
engine::EffectParams Pad();        // slow saw chords, filtered soft
engine::EffectParams Strings();    // a wider, brighter pad with vibrato
engine::EffectParams Arp();        // thin, short square notes
engine::EffectParams Keys();       // a soft electric piano
engine::EffectParams Bell();

// What the drums play; an empty pattern leaves that drum out.
struct Beat {
    std::string kick{}, snare{}, hat{}, openHat{}, crash{}, tom{};
};
// The kit playing `beat`, its drums balanced against one another and against
// the other instruments at their usual levels; `level` scales them all.
std::vector<engine::MusicVoice> Drums(const Beat& beat, float level = 1);

// A piece in four-four: `voices` with the drums playing `beat`, in sixteenths
// unless `stepsPerBeat` says otherwise. `volume` evens the pieces out; all of
// them sit a few decibels under the effects, so that at equal channel volumes
// the game is heard over its music.
engine::MusicScore Piece(float tempo, int bars, std::vector<engine::MusicVoice> voices, const Beat& beat, float volume,
                         int stepsPerBeat = 4);

}  // namespace content::instruments
