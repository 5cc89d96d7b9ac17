// The buttons of the menu screens: a button whose press shows the click burst
// (VFXButton) before it does what it is for. The handler plays the click.
#pragma once

#include "content/ui/Widgets.h"

namespace content::ui {

// `action`, after the click on the interface channel: what a button without a
// handler of the menus' own does when pressed.
std::function<void()> Clicking(std::function<void()> action);

// The click burst on a button that is already there (a button of a template).
void AddClickBurst(engine::Button& button);

engine::Button& AddMenuButton(engine::GameObject& parent, const std::string& name, const Place& place,
                              engine::SpriteRef background, const std::string& label, std::function<void()> onClick,
                              int fontSize = 56);

}  // namespace content::ui
