/*
 * Opens real menu scenes on calm test levels and plays a finger on them. Store fills the
 * preferences and belongs before Open, which starts the services that read them; Tap and Drag then
 * change the input between frames and step the runtime so that the scene sees each change.
 */
#include "support/MenuFixture.h"

#include "content/levels/LevelLibrary.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

void MenuFixture::SetUp() {
    content::LevelLibrary::UseGameLevelsFrom(std::string(NV_TEST_DATA_DIR) + "/calm");
    rt.SetBuildList(content::BuildList());
}

void MenuFixture::TearDown() { content::LevelLibrary::UseGameLevelsFrom(content::ContentDirectory() + "/levels"); }

void MenuFixture::Store(const std::map<std::string, int>& values) {
    for (const auto& [key, value] : values) rt.prefs().SetInt(key, value);
}

void MenuFixture::Open(int buildIndex) { ASSERT_TRUE(content::StartInScene(rt, buildIndex)); }

void MenuFixture::Tap(const engine::GameObject& element) {
    const auto* rect = element.GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << element.name() << " is no UI element";
    const engine::Vector2 at = rect->screenRect().centre();
    engine::Input::Press(0, at);
    // One frame sees the finger down and the next sees it lifted; without this step both changes
    // would fall into the same frame.
    rt.Step();
    engine::Input::Release(0);
    rt.Step();
}

void MenuFixture::Drag(float dx, double seconds) {
    const engine::Vector2 start{540, 960};
    engine::Input::Press(0, start);
    rt.Step();
    // At least one move, even for a drag shorter than a frame. At 60 frames a second, 0.51 s gives
    // 30.6, cut to 30 moves.
    const int frames = std::max(1, static_cast<int>(seconds / rt.frameTime()));
    for (int i = 1; i <= frames; ++i) {
        // Worked out from the start each time, so rounding does not add up: with dx = -300 over 30
        // frames, x goes 530, 520 and so on to 240.
        engine::Input::MoveTo(0, {start.x + dx * static_cast<float>(i) / static_cast<float>(frames), start.y});
        rt.Step();
    }
    engine::Input::Release(0);
    rt.Step();
}

int MenuFixture::Plays(const std::string& channel, const std::string& clip) { return audio().PlayCount(channel, clip); }

int MenuFixture::ActiveScene() { return engine::SceneManager::GetActiveScene().buildIndex; }

bool MenuFixture::RunUntilScene(int buildIndex, double timeout) {
    return rt.RunUntil([buildIndex] { return ActiveScene() == buildIndex; }, timeout);
}

}  // namespace testing_support
