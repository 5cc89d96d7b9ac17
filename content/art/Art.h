// STAND-IN until the art lands: simple shapes by name.
#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace content {

engine::SpriteRef ArtSprite(const std::string& name);
void PaintAllArt();

}  // namespace content
