// HighContrastSprite: a sprite with an outlined twin for players who find the
// enemies' bullets hard to see. Each life of the object (a pooled bullet used
// again) shows the picture that the high-contrast setting asks for.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/sprite/Sprite.h"

namespace game {

class HighContrastSprite : public engine::Component {
public:
    engine::SpriteRef normal, outlined;  // set in the template

    void OnActivated() override;
};

}  // namespace game
