// The scenes of the game by build index, and the name each is loaded by.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"

namespace content {

// The scenes of game::scenes::kList that are built, in that order, and the engine's demo.
std::vector<engine::SceneDef> BuildList();
inline constexpr int kDemoScene = 100;
// A build index from "5" or a scene name; -1 when neither fits.
int SceneIndexFrom(const std::vector<engine::SceneDef>& scenes, const std::string& indexOrName);

}  // namespace content
