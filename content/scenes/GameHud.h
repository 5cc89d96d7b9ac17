// The game scene's interface, and the widgets the level run is wired to.
#pragma once

#include "content/ui/Widgets.h"

namespace game {
class ProgressBar;
}

namespace content {

struct GameHud {
    engine::Ref<engine::Text> levelText, instruction, gameOverTitle, finalScore, reviveLabel, pauseTitle, musicText,
        soundText, winTitle, winScore, winCoins, winEnergy, winCoinsTotal, winEnergyTotal, bestScore;
    engine::Ref<engine::GameObject> gameOverScreen, reviveButton, pausePanel, pauseButton, winPanel, winButtons,
        credits, laserButton;
    engine::Ref<game::ProgressBar> laserBar;
};

GameHud BuildGameHud();

}  // namespace content
