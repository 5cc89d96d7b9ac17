// The game's sound effects, by the names the game plays them under: weapons,
// hits and explosions, pickups, the interface, the hangar and the bosses.
#pragma once

#include <vector>

#include "content/audio/SoundRecipe.h"

namespace content {

std::vector<NamedSound> EffectSounds();

}  // namespace content
