// What the front-end screens stand on: a camera, the slowly scrolling nebula
// of the first world, and the back button that leads away from the screen.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"

namespace content {

// The camera and the scrolling nebula tiles.
void BuildMenuBackdrop();
// The camera alone, for a screen that draws its own backdrop.
void AddMenuCamera();
// A world picture placed at `at` (world units), `scale` times its size.
engine::GameObject& AddScenery(const std::string& name, const std::string& art, engine::Vector3 at, float scale,
                               int sortingOrder);
// What ends a screen that plays by itself (intro, credits): a tap anywhere
// (an invisible button under what is built after it), the back button, and a
// hint that says so.
void AddSkipControls(engine::GameObject& canvas, std::function<void()> skip);
// The screen's answer to the back button (Escape on the desktop).
void OnBackButton(std::function<void()> back);

}  // namespace content
