#include "game/frontend/SettingsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/ship/PlayerMoving.h"

namespace game {

void SettingsPanel::Open() {
    ShowValues();
    gameObject().SetActive(true);
}

void SettingsPanel::Close() {
    gameObject().SetActive(false);
    if (PlayerMoving::instance) PlayerMoving::instance->ApplySettings();
    onClosed.Invoke();
}

bool SettingsPanel::isOpen() const { return gameObject().activeSelf(); }

void SettingsPanel::OnActivated() { backKey_.Set(true); }

void SettingsPanel::OnDeactivated() { backKey_.Set(false); }

void SettingsPanel::OnFrame() {
    if (engine::Input::TakeBack()) Close();
}

void SettingsPanel::Step(Setting setting, int direction) {
    PlayerSettings::Step(setting, direction);
    ShowValues();
}

void SettingsPanel::ShowValues() {
    for (const Row& row : rows)
        if (row.value) row.value->text = PlayerSettings::Describe(row.setting);
}

}  // namespace game
