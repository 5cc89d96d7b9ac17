// The main menu (build index 2, "MainMenu").
#pragma once

namespace content {

void BuildMainMenuScene();

}  // namespace content
