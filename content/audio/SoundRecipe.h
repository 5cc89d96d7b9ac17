// How one of the game's sounds is made: a single synthesised effect, or a score
// (music, and effects built of several layers).
#pragma once

#include <string>
#include <variant>

#include "engine/audio/synth/EffectParams.h"
#include "engine/audio/synth/MusicScore.h"

namespace content {

using SoundRecipe = std::variant<engine::EffectParams, engine::MusicScore>;

struct NamedSound {
    std::string name;
    SoundRecipe recipe;
};

}  // namespace content
