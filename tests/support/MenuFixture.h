// The real menu scenes of the game, opened as the app would open them after its
// start-up scene, headless on a 1080 x 1920 screen (one canvas unit is one
// pixel), with fingers to press their buttons and drag their pages.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/runtime/Runtime.h"
#include "game/progress/GalaxyManager.h"

namespace testing_support {

class MenuFixture : public ::testing::Test {
protected:
    engine::Runtime rt;

    void SetUp() override;
    void TearDown() override;

    void Store(const std::map<std::string, int>& values);
    // The start-up scene's services with the stored progress, then scene
    // `buildIndex`, built; its first frame has not run.
    void Open(int buildIndex);
    // A finger pressed and lifted on the middle of `element` (a UI element).
    void Tap(const engine::GameObject& element);
    // A finger that goes down at the middle of the screen, moves `dx` pixels
    // sideways at an even pace over `seconds`, and lifts.
    void Drag(float dx, double seconds);

    // Plays of `clip` on the audio service's channel ("UI", "FX", "Music").
    int Plays(const std::string& channel, const std::string& clip);
    static int ActiveScene();
    static game::GalaxyManager& progress() { return *game::GalaxyManager::instance; }
    // Runs until the scene with that build index is the active one.
    bool RunUntilScene(int buildIndex, double timeout = 5);

private:
    engine::NullAudioBackend& audio() { return dynamic_cast<engine::NullAudioBackend&>(rt.audio()); }
};

}  // namespace testing_support
