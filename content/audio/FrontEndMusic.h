#pragma once

#include <vector>

#include "content/audio/SoundRecipe.h"

namespace content {

std::vector<NamedSound> FrontEndMusic();

}  // namespace content
