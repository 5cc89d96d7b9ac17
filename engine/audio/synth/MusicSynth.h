// MusicSynth: renders a MusicScore into one clip that loops without a seam: the
// tails of the last notes ring on over the start, as they do when it repeats.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/MusicScore.h"

namespace engine {

class MusicSynth {
public:
    // The score as a clip, synthesised when its samples are first needed. Values
    // out of range are reported and brought in at once; the same score always
    // gives the same samples.
    static AudioClipPtr Synthesize(std::string name, const MusicScore& score);
};

}  // namespace engine
