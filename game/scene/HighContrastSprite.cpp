/*
 * Picks the sprite at activation only, so a setting changed while the object is active shows from
 * its next activation.
 */
#include "game/scene/HighContrastSprite.h"

#include "engine/core/GameObject.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "game/services/PlayerSettings.h"

namespace game {

void HighContrastSprite::OnActivated() {
    if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>())
        renderer->sprite = PlayerSettings::On(Setting::HighContrast) ? outlined : normal;
}

}  // namespace game
