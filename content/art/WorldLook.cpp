#include "content/art/WorldLook.h"

#include "content/art/ArtKit.h"
#include "engine/core/Log.h"

namespace content {

using art::Hex;

const std::vector<WorldLook>& WorldLooks() {
    static const std::vector<WorldLook> worlds = {
        {.number = 1,
         .nebula = {"NebulaBlueA", "NebulaBlueB"},
         .tint = Hex(0x8fb3ff),
         .planets = {"PlanetAmber", "PlanetRinged", "PlanetIce"},
         .selectBackground = "SelectBackdrop1",
         .selectNebula = Hex(0x5a8cff, 0.58f),
         .title = Hex(0x9fd4ff),
         .enemies = {"Scout", "Fighter", "Gunship", "Bomber"},
         .miniBoss = "MiniBoss1",
         .boss = "Boss1"},
    };
    return worlds;
}

const WorldLook& WorldLookOf(int number) {
    const auto& worlds = WorldLooks();
    const int last = static_cast<int>(worlds.size());
    if (number < 1 || number > last) {
        engine::log::Warn("art: there is no world {}; showing world {}", number, number < 1 ? 1 : last);
        number = number < 1 ? 1 : last;
    }
    return worlds[static_cast<std::size_t>(number - 1)];
}

}  // namespace content
