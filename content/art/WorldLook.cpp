/*
 * Keeps the table of worlds and finds an entry in it by world number. WorldLooks builds the table
 * on its first call and hands out the same vector from then on; WorldLookOf bounds the number by
 * the table's size and returns a reference into it. Such references stay good until the program
 * shuts down, since the table is const and static. Pictures are held as plain names, which are not
 * checked here.
 */
#include "content/art/WorldLook.h"

#include "content/art/ArtKit.h"
#include "engine/core/Log.h"

namespace content {

using art::Hex;

// WorldLookOf indexes by position in this list, not by the number field, so the entries must run
// up from 1 without gaps.
const std::vector<WorldLook>& WorldLooks() {
    static const std::vector<WorldLook> worlds = {
        {.number = 1,
         .nebula = {"NebulaBlueA", "NebulaBlueB"},
         .tint = Hex(0x8fb3ff),
         .planets = {"PlanetAmber", "PlanetRinged", "PlanetIce"},
         .selectBackground = "SelectBackdrop1",
         .selectNebula = Hex(0x5a8cff, 0.58f),
         .title = Hex(0x9fd4ff),
         .enemies = {"Scout", "Fighter", "Gunship", "Bomber", "BlueDrone", "BlueLancer"},
         .miniBoss = "MiniBoss1",
         .boss = "Boss1"},
        {.number = 2,
         .nebula = {"NebulaCrimsonA", "NebulaCrimsonB"},
         .tint = Hex(0xffffff),
         .planets = {"PlanetMagma", "PlanetRust", "MoonCinder"},
         .selectBackground = "SelectBackdrop2",
         .selectNebula = Hex(0xff4a4a, 0.58f),
         .title = Hex(0xffa080),
         .enemies = {"CrimsonWasp", "CrimsonManta"},
         .miniBoss = "MiniBoss2",
         .boss = "Boss2"},
        {.number = 3,
         .nebula = {"NebulaEmeraldA", "NebulaEmeraldB"},
         .tint = Hex(0xffffff),
         .planets = {"PlanetToxic", "PlanetOcean", "MoonJade"},
         .selectBackground = "SelectBackdrop3",
         .selectNebula = Hex(0x30e0a0, 0.58f),
         .title = Hex(0x90ffc8),
         .enemies = {"EmeraldSpore", "EmeraldArc"},
         .miniBoss = "MiniBoss3",
         .boss = "Boss3"},
        {.number = 4,
         .nebula = {"NebulaVioletA", "NebulaVioletB"},
         .tint = Hex(0xffffff),
         .planets = {"PlanetGeode", "PlanetAmethyst", "MoonQuartz"},
         .selectBackground = "SelectBackdrop4",
         .selectNebula = Hex(0xb060ff, 0.58f),
         .title = Hex(0xe0b8ff),
         .enemies = {"VioletShard", "VioletPrism"},
         .miniBoss = "MiniBoss4",
         .boss = "Boss4"},
        {.number = 5,
         .nebula = {"NebulaGoldA", "NebulaGoldB"},
         .tint = Hex(0xffffff),
         .planets = {"SunDying", "PlanetGilded", "BlackHole"},
         .selectBackground = "SelectBackdrop5",
         .selectNebula = Hex(0xffb030, 0.58f),
         .title = Hex(0xffe090),
         .enemies = {"GoldenHarrier", "GoldenSentinel"},
         .miniBoss = "MiniBoss5",
         .boss = "Boss5"},
    };
    return worlds;
}

const WorldLook& WorldLookOf(int number) {
    const auto& worlds = WorldLooks();
    const int last = static_cast<int>(worlds.size());
    // The upper bound is the table's size: with five entries, 0 becomes 1 and 9 becomes 5.
    if (number < 1 || number > last) {
        engine::log::Warn("art: there is no world {}; showing world {}", number, number < 1 ? 1 : last);
        number = number < 1 ? 1 : last;
    }
    // The number is now at least 1, so the index cannot wrap below zero in the unsigned cast.
    return worlds[static_cast<std::size_t>(number - 1)];
}

}  // namespace content
