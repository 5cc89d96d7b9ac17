/*
 * Joins the game's scene entries to the functions that build them, adds the demo, and turns a
 * typed number or name into a build index.
 */
#include "content/scenes/BuildList.h"

#include <charconv>
#include <functional>
#include <map>

#include "content/scenes/CreditsScene.h"
#include "content/scenes/DemoScene.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/HangarScene.h"
#include "content/scenes/IntroScene.h"
#include "content/scenes/LevelSelectScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/StartupScene.h"
#include "game/frontend/SceneList.h"

namespace content {

std::vector<engine::SceneDef> BuildList() {
    namespace scenes = game::scenes;
    const std::map<int, std::function<void()>> builders{
        {scenes::kStartup, BuildStartupScene},   {scenes::kIntro, BuildIntroScene},
        {scenes::kMainMenu, BuildMainMenuScene}, {scenes::kLevelSelect, BuildLevelSelectScene},
        {scenes::kHangar, BuildHangarScene},     {scenes::kGame, BuildGameScene},
        {scenes::kCredits, BuildCreditsScene},
    };
    std::vector<engine::SceneDef> list;
    // The order comes from kList, not from the map, and an entry without a builder is passed over.
    for (const scenes::Entry& scene : scenes::kList) {
        if (auto it = builders.find(scene.buildIndex); it != builders.end())
            list.push_back({scene.buildIndex, std::string(scene.name), it->second});
    }
    list.push_back({kDemoScene, "demo", BuildDemoScene});
    return list;
}

int SceneIndexFrom(const std::vector<engine::SceneDef>& scenes, const std::string& indexOrName) {
    int index = -1;
    // The text counts as a number only when all of it is read: "5" does, while "5a" stops early
    // and is compared as a name. A number too large for an int is also tried as a name.
    const auto [end, ec] = std::from_chars(indexOrName.data(), indexOrName.data() + indexOrName.size(), index);
    const bool numeric = ec == std::errc() && end == indexOrName.data() + indexOrName.size();
    for (const auto& s : scenes)
        if ((numeric && s.buildIndex == index) || (!numeric && s.name == indexOrName)) return s.buildIndex;
    return -1;
}

}  // namespace content
