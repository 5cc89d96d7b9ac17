// The settings screen over a scene's interface: a row for each of the player's
// settings (its name, its choice, the arrows that step it) and a Close button.
// Hidden until its panel is opened.
#pragma once

#include "engine/core/GameObject.h"

namespace game {
class SettingsPanel;
}

namespace content::ui {

game::SettingsPanel& AddSettingsScreen(engine::GameObject& canvas);

}  // namespace content::ui
