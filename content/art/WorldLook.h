// WorldLook: what each of the five worlds looks like, by the names of its
// pictures in the art book and the colours that go with them: the scrolling
// tiles and the tint its levels lay over them, its planets, its level-select
// page, its own enemies and its two bosses.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content {

struct WorldLook {
    int number;             // 1 to 5
    std::string nebula[2];  // the scrolling tiles: A above B
    engine::Color tint;     // a level's background tint over the nebula
    std::vector<std::string> planets;
    // The menus (level select, the hangar): the world's background picture,
    // the colour of the clouds over it ("CloudA", "CloudB") and of its title.
    std::string selectBackground;
    engine::Color selectNebula, title;
    std::vector<std::string> enemies;  // the world's own archetypes, in the order they are met
    std::string miniBoss, boss;        // rig names (FindBossRig)
};

// What the menus lay over a world's background picture, so that their buttons
// read on it: its own colours, only darker.
inline constexpr engine::Color kMenuBackdropDim{0.72f, 0.72f, 0.72f, 1};

// The five worlds, in order.
const std::vector<WorldLook>& WorldLooks();
// World `number` (1 to 5); out of range, logged and clamped to the nearest.
const WorldLook& WorldLookOf(int number);

}  // namespace content
