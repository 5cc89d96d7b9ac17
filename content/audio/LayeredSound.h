// Effects of several layers (a thump under a burst of noise, the notes of a
// short jingle), written as a score one layer a voice. The score lasts just
// long enough for the last layer to die out, so that nothing rings round into
// its start as a music loop would.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/synth/EffectParams.h"
#include "engine/audio/synth/MusicScore.h"

namespace content {

struct Layer {
    engine::EffectParams sound;  // plays once at its own frequency
    float delay = 0;             // seconds after the start of the effect
    float volume = 1;
};

// `volume` scales the whole effect.
engine::MusicScore LayeredSound(const std::vector<Layer>& layers, float volume = 1);

// `instrument` playing `notes` ("C5 E5 G5") one after another, `spacing` seconds
// apart, from `delay` on.
std::vector<Layer> Arpeggio(const engine::EffectParams& instrument, std::string_view notes, float spacing,
                            float delay = 0, float volume = 1);

// `layers` followed by `more`.
std::vector<Layer> operator+(std::vector<Layer> layers, const std::vector<Layer>& more);

}  // namespace content
