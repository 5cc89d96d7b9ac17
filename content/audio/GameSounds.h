// Every sound of the game, synthesised by the program: the effects by the names
// the game plays them under, and the music loops of the screens and worlds.
// Clips are made on first request and kept in a ClipBank, so asking again is a
// look-up.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipBank.h"
#include "engine/platform/WorkerPool.h"

namespace content {

// Names of the effects and of the music loops, in the order they are made.
const std::vector<std::string>& GameEffectNames();
const std::vector<std::string>& GameMusicNames();

// Puts every effect and music loop in `bank`. Each is synthesised when first
// played; the music takes nearly all of the time (bench/sounds_bench.cpp).
void AddGameSounds(engine::ClipBank& bank);
// Synthesises every sound of the program's bank on the workers, effects first,
// so that none is made on the main thread when it first plays.
void MakeGameSounds(engine::WorkerPool& workers);

// The sound `name` from `bank`, made there on its first request; nullptr, with
// a warning, for a name the game has no sound of.
engine::AudioClipPtr GameSound(engine::ClipBank& bank, const std::string& name);

// The program's one bank of game sounds, and a sound from it.
engine::ClipBank& GameSoundBank();
engine::AudioClipPtr GameSound(const std::string& name);

}  // namespace content
