// The game's scenes by build index, and the name each is known by. The build
// list and every move between scenes read this one table, so that a scene
// loaded by name and the same scene loaded by index cannot drift apart.
#pragma once

#include <string_view>

namespace game::scenes {

inline constexpr int kStartup = 0;
inline constexpr int kIntro = 1;
inline constexpr int kMainMenu = 2;
inline constexpr int kLevelSelect = 3;
inline constexpr int kHangar = 4;
inline constexpr int kGame = 5;
inline constexpr int kCredits = 6;

struct Entry {
    int buildIndex;
    std::string_view name;
};

// Level select and the hangar are also loaded by these names ("MenuScene", "Tienda").
inline constexpr Entry kList[] = {
    {kStartup, "Startup"}, {kIntro, "Intro"}, {kMainMenu, "MainMenu"}, {kLevelSelect, "MenuScene"},
    {kHangar, "Tienda"},   {kGame, "Game"},   {kCredits, "Credits"},
};

// The name of a build index; empty when the table has none.
constexpr std::string_view NameOf(int buildIndex) {
    for (const Entry& e : kList)
        if (e.buildIndex == buildIndex) return e.name;
    return {};
}

}  // namespace game::scenes
