/*
 * Turns the dim setting into the alpha of a black sprite; an object without a sprite renderer is
 * left alone.
 */
#include "game/scene/BackdropDim.h"

#include "engine/core/GameObject.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "game/services/PlayerSettings.h"

namespace game {

void BackdropDim::Apply() {
    if (auto* veil = gameObject().GetComponent<engine::SpriteRenderer>())
        veil->SetColor({0, 0, 0, PlayerSettings::Get(Setting::BackgroundDim)});
}

}  // namespace game
