// How the levels are grouped: five worlds of twelve, each with the text key of
// its name in the language files. Level indices count from 0; the number a
// player sees is the index plus one.
#pragma once

#include <string>
#include <string_view>

namespace game::worlds {

inline constexpr int kCount = 5;
inline constexpr int kLevelsPerWorld = 12;
inline constexpr int kLevelCount = kCount * kLevelsPerWorld;

// Text keys of the world names, world 0 first ("world1" reads "Azure Reach").
inline constexpr std::string_view kNameKeys[kCount] = {"world1", "world2", "world3", "world4", "world5"};

// The world (from 0) a level index belongs to; indices outside the 60 levels
// go to the nearest world.
constexpr int WorldOf(int levelIndex) {
    const int world = levelIndex / kLevelsPerWorld;
    return world < 0 ? 0 : world >= kCount ? kCount - 1 : world;
}

// The place of a level inside its world, from 0.
constexpr int PlaceInWorld(int levelIndex) {
    const int place = levelIndex % kLevelsPerWorld;
    return place < 0 ? place + kLevelsPerWorld : place;
}

// The text key of a level's title: "Level" and its number, no space ("Level1").
inline std::string LevelTitleKey(int levelIndex) { return "Level" + std::to_string(levelIndex + 1); }

}  // namespace game::worlds
