// Music loops of the screens around the game: intro, main menu, level select
// and hangar, credits.
#pragma once

#include <vector>

#include "content/audio/SoundRecipe.h"

namespace content {

std::vector<NamedSound> FrontEndMusic();

}  // namespace content
