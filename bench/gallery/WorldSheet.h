// WorldSheet: one sheet of a world's whole look: a moment of play over its
// backdrop, its mini-boss and boss assembled (the mini-boss enraged), their
// parts laid out with pivots and muzzles, and the enemies' bullets over the
// backdrop as they are, outlined for high contrast, and the outlined ones as
// viewers with deuteranopia and protanopia see them; under it, how well the
// bullets stand out, measured on those shots.
#pragma once

#include <string>

#include "content/art/WorldLook.h"

namespace gallery {

// Writes `dir`/world-N.png and prints the bullets' figures. False when a shot fails.
bool WorldSheet(const content::WorldLook& world, const std::string& dir);

}  // namespace gallery
