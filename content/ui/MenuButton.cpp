/*
 * Makes menu buttons with a click burst, and wraps plain actions so that they play the click sound
 * first.
 */
#include "content/ui/MenuButton.h"

#include "content/prefabs/PrefabSet.h"
#include "game/frontend/VFXButton.h"
#include "game/services/SoundManager.h"

namespace content::ui {

engine::Button& AddMenuButton(engine::GameObject& parent, const std::string& name, const Place& place,
                              engine::SpriteRef background, const std::string& label, std::function<void()> onClick,
                              int fontSize) {
    // The button is made with an empty handler, and the caller's is added after the burst's.
    // Passed in here, it would be registered ahead of the burst.
    engine::Button& button = AddButton(parent, name, place, std::move(background), label, {}, fontSize);
    AddClickBurst(button);
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

std::function<void()> Clicking(std::function<void()> action) {
    return [action = std::move(action)] {
        // With no SoundManager the click is left out and the action still runs.
        if (game::SoundManager* sound = game::SoundManager::instance.get()) sound->PlaySoundIU(sound->clic_ui);
        action();
    };
}

void AddClickBurst(engine::Button& button) {
    auto& vfx = button.gameObject().AddComponent<game::VFXButton>();
    vfx.clickedVFK = &GamePrefabs().Get("ClickBurst");
    vfx.origin = button.gameObject();
    engine::Ref<game::VFXButton> burst(vfx);
    button.onClick.AddListener([burst] {
        if (burst) burst->SpawnClickVFX();
    });
}

}  // namespace content::ui
