#include "content/scenes/BuildList.h"

#include <charconv>

#include "content/scenes/DemoScene.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/HangarScene.h"
#include "content/scenes/LevelSelectScene.h"
#include "content/scenes/StartupScene.h"

namespace content {

std::vector<engine::SceneDef> BuildList() {
    return {
        {0, "Startup", BuildStartupScene}, {3, "MenuScene", BuildLevelSelectScene}, {4, "Tienda", BuildHangarScene},
        {5, "Game", BuildGameScene},       {100, "demo", BuildDemoScene},
    };
}

int SceneIndexFrom(const std::vector<engine::SceneDef>& scenes, const std::string& indexOrName) {
    int index = -1;
    const auto [end, ec] = std::from_chars(indexOrName.data(), indexOrName.data() + indexOrName.size(), index);
    const bool numeric = ec == std::errc() && end == indexOrName.data() + indexOrName.size();
    for (const auto& s : scenes)
        if ((numeric && s.buildIndex == index) || (!numeric && s.name == indexOrName)) return s.buildIndex;
    return -1;
}

}  // namespace content
