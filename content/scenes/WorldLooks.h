// How the five worlds look on the menu screens: the title colour, the backdrop
// and the tint of its clouds.
#pragma once

#include <span>

#include "engine/core/Math.h"

namespace content {

struct WorldLook {
    engine::Color title;
    const char* backdrop;
    engine::Color clouds;
};

// By world, from 0.
std::span<const WorldLook> WorldLooks();
// The world of a level index.
const WorldLook& WorldOfLevel(int levelIndex);

}  // namespace content
