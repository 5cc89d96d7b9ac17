// The scenes of the game by build index, and the name each is loaded by.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"

namespace content {

std::vector<engine::SceneDef> BuildList();
// A build index from "5" or a scene name; -1 when neither fits.
int SceneIndexFrom(const std::vector<engine::SceneDef>& scenes, const std::string& indexOrName);

}  // namespace content
