#include "content/services/ModalLayer.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "game/frontend/MenuSound.h"

namespace content {

void ModalLayer::OnActivated() {
    if (!holding_) engine::Input::HoldBack();
    holding_ = true;
}

void ModalLayer::OnDeactivated() {
    if (holding_) engine::Input::LetBack();
    holding_ = false;
}

void ModalLayer::OnFrame() {
    if (closable() && engine::Input::TakeBack()) Close();
}

void ModalLayer::Close() {
    if (closed_) return;
    closed_ = true;
    game::PlayMenuSound(&game::SoundManager::clic_ui);
    engine::Destroy(gameObject());
}

}  // namespace content
