// The demo scene, headless and in a real window: its button plays its sound, and
// its picture is drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include "content/scenes/DemoScene.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/backend/SdlRenderBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "support/ImageProbe.h"
#include "support/XvfbDisplay.h"

using namespace engine;

namespace {

TEST(DemoScene, ButtonClickPlaysItsSound) {
    auto audio = std::make_unique<NullAudioBackend>();
    // Taken before the move, because audio is null afterwards. The backend itself stays at the
    // same address, so the reference goes on reading the plays that the runtime records.
    NullAudioBackend& record = *audio;
    RuntimeOptions ro;
    ro.audio = std::move(audio);
    Runtime rt(std::move(ro));
    content::BuildDemoScene();
    rt.Step();
    GameObject* button = Find("SoundButton");
    ASSERT_NE(button, nullptr);
    const Vector2 at = button->GetComponent<RectTransform>()->screenPosition();

    // Press and release get a step each, so the count can be read between them and shows which of
    // the two sets off the sound.
    Input::Press(0, at);
    rt.Step();
    EXPECT_EQ(record.PlayCount("SoundButton", "demo_click"), 0) << "a click is a press and a release";
    Input::Release(0);
    rt.Step();
    EXPECT_EQ(record.PlayCount("SoundButton", "demo_click"), 1);

    // The press lands on the button again but the pointer leaves before the release. The count
    // runs on from the first click, so staying at 1 means nothing more was played.
    Input::Press(0, at);
    rt.Step();
    Input::MoveTo(0, {at.x, at.y + 600});
    rt.Step();
    Input::Release(0);
    rt.Step();
    EXPECT_EQ(record.PlayCount("SoundButton", "demo_click"), 1) << "released outside: no click";
}

TEST(DemoScene, DrawnInAWindowUnderXvfb) {
    std::string why;
    if (!testing_support::XvfbDisplay::ForThisRun(why)) GTEST_SKIP() << "no X server for the window test: " << why;
    // SDL reads this hint when it creates a renderer, so it must be set before the window is made.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    WindowOptions wo;
    wo.vsync = false;
    auto window = SdlRenderBackend::Create(wo);
    // A missing X server skips the test, but once there is one, a window that does not open is a
    // failure.
    ASSERT_TRUE(window) << "Xvfb runs, so a window must open";
    RuntimeOptions ro;
    ro.renderer = std::move(window);
    Runtime rt(std::move(ro));
    content::BuildDemoScene();
    for (int i = 0; i < 30; ++i) rt.Step();

    const std::string path = ::testing::TempDir() + "nv_demo_scene.png";
    ASSERT_TRUE(rt.graphics().SaveScreenshot(path));
    testing_support::ImageProbe shot(path);
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.DistinctColours(), 300) << "sprites, particles, a line and text make many shades";
    EXPECT_EQ(shot.PixelAt(5, shot.height() / 2), 0x080A1Cu) << "the camera's background";
    // The multiplication comes first on purpose: in whole numbers 830 / 960 alone is 0. A height
    // of 1920 gives row 1660. The check asks only for something other than the background there.
    EXPECT_NE(shot.PixelAt(shot.width() / 2, shot.height() * 830 / 960), 0x080A1Cu) << "the button is drawn";
}

}  // namespace
