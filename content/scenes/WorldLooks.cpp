#include "content/scenes/WorldLooks.h"

#include "game/frontend/Worlds.h"

namespace content {

namespace {

using engine::Color;

// Until each world has its own backdrop, they share the first one and differ by their clouds.
const WorldLook kWorlds[game::worlds::kCount] = {
    {Color::FromBytes(130, 220, 255), "NebulaBlueA", Color::FromBytes(70, 150, 255, 150)},
    {Color::FromBytes(255, 120, 110), "NebulaBlueA", Color::FromBytes(255, 60, 70, 150)},
    {Color::FromBytes(110, 245, 170), "NebulaBlueA", Color::FromBytes(40, 230, 140, 140)},
    {Color::FromBytes(200, 150, 255), "NebulaBlueA", Color::FromBytes(160, 80, 255, 150)},
    {Color::FromBytes(255, 210, 100), "NebulaBlueA", Color::FromBytes(255, 170, 40, 140)},
};

}  // namespace

std::span<const WorldLook> WorldLooks() { return kWorlds; }

const WorldLook& WorldOfLevel(int levelIndex) { return kWorlds[game::worlds::WorldOf(levelIndex)]; }

}  // namespace content
