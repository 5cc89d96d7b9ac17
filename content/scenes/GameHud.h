// The game scene's interface: the HUD, the start overlay and the pause, game-over
// and win panels. Each widget the level run uses is handed to it where it is
// built, so a new widget is wired in that one place.
#pragma once

namespace game {
class GameController;
class SettingsPanel;
}  // namespace game

namespace content {

// Returns the settings screen that the pause panel opens.
game::SettingsPanel& BuildGameHud(game::GameController& run);

}  // namespace content
