// How the five worlds look on the menu screens: the title key and colour, the
// backdrop and the tint of its clouds.
#pragma once

#include <span>

#include "engine/core/Math.h"

namespace content {

inline constexpr int kWorldCount = 5;
inline constexpr int kLevelsPerWorld = 12;

struct WorldLook {
    const char* nameKey;
    engine::Color title;
    const char* backdrop;
    engine::Color clouds;
};

std::span<const WorldLook> WorldLooks();
// The world of a level index (0 for an index outside the worlds).
const WorldLook& WorldOfLevel(int levelIndex);

}  // namespace content
