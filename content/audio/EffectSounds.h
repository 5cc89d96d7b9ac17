#pragma once

#include <vector>

#include "content/audio/SoundRecipe.h"

namespace content {

std::vector<NamedSound> EffectSounds();

}  // namespace content
