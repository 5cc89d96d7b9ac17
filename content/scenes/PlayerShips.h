// The ships of the game scene, one per ship index, all inactive.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace content {

std::vector<engine::Ref<engine::GameObject>> BuildPlayerShips();

}  // namespace content
