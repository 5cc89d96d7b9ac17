/*
 * Holds the back key while a layer is active and closes the layer on a press; closed_ makes a
 * second Close do nothing.
 */
#include "content/services/ModalLayer.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "game/frontend/MenuSound.h"

namespace content {

void ModalLayer::OnActivated() { backKey_.Set(true); }

void ModalLayer::OnDeactivated() { backKey_.Set(false); }

void ModalLayer::OnFrame() {
    // closable() is asked first, so a layer that refuses does not take the press.
    if (closable() && engine::Input::TakeBack()) Close();
}

void ModalLayer::Close() {
    if (closed_) return;
    closed_ = true;
    game::PlayMenuSound(&game::SoundManager::clic_ui);
    engine::Destroy(gameObject());
}

}  // namespace content
