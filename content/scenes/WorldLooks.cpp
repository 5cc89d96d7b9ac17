#include "content/scenes/WorldLooks.h"

namespace content {

namespace {

using engine::Color;

// Until each world has its own backdrop, they share the first one and differ by their clouds.
const WorldLook kWorlds[kWorldCount] = {
    {"world1", Color::FromBytes(130, 220, 255), "NebulaBlueA", Color::FromBytes(70, 150, 255, 150)},
    {"world2", Color::FromBytes(255, 120, 110), "NebulaBlueA", Color::FromBytes(255, 60, 70, 150)},
    {"world3", Color::FromBytes(110, 245, 170), "NebulaBlueA", Color::FromBytes(40, 230, 140, 140)},
    {"world4", Color::FromBytes(200, 150, 255), "NebulaBlueA", Color::FromBytes(160, 80, 255, 150)},
    {"world5", Color::FromBytes(255, 210, 100), "NebulaBlueA", Color::FromBytes(255, 170, 40, 140)},
};

}  // namespace

std::span<const WorldLook> WorldLooks() { return kWorlds; }

const WorldLook& WorldOfLevel(int levelIndex) {
    const int world = levelIndex / kLevelsPerWorld;
    return kWorlds[world >= 0 && world < kWorldCount ? world : 0];
}

}  // namespace content
