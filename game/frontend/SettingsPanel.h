// SettingsPanel: the settings screen, opened from the main menu and the pause
// panel. Each row steps one of the player's settings through its choices and
// shows the choice; closing the screen hands the new settings to whoever
// applies them (the ship's steering, the backdrop's dim, the bullets' look).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/input/BackKeyHold.h"
#include "engine/ui/UiEvent.h"
#include "game/services/PlayerSettings.h"

namespace engine {
class Text;
}

namespace game {

class SettingsPanel : public engine::Component {
public:
    struct Row {
        Setting setting;
        engine::Ref<engine::Text> value;
    };
    std::vector<Row> rows;     // set in the scene
    engine::UiEvent onClosed;  // the settings may have changed

    void Open();
    void Close();
    void Step(Setting setting, int direction);
    bool isOpen() const;

    // While it shows, the screen takes the back button (which closes it) from
    // the screen under it.
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    void ShowValues();

    engine::BackKeyHold backKey_;
};

}  // namespace game
