// The music loop of each of the five worlds, brighter in the first, darker and
// faster after it, epic in the last; and "BossMusic", for the fights with the
// bosses and mini-bosses.
#pragma once

#include <vector>

#include "content/audio/SoundRecipe.h"

namespace content {

std::vector<NamedSound> WorldMusic();

}  // namespace content
