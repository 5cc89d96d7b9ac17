// LevelChanger: moves to another scene behind the loading overlay — an
// asynchronous load whose bar rests at 0.9 until the overlay has been shown for
// at least `transitionTime` seconds of game time.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class AsyncOperation;
class Slider;
}  // namespace engine

namespace game {

class LevelChanger : public engine::Component {
public:
    static inline engine::Ref<LevelChanger> instance;

    engine::Ref<engine::Animator> animator;
    float transitionTime = 1;
    engine::Ref<engine::Slider> slider;
    int levelToLoad = 0;

    void OnCreated() override;

    void FadeToNextScene(int sceneIndex);
    void FadeToLevel(int levelIndex);
    void FadeToNextLevel();
    void OnFadeComplete();
    void FadeIn();
    bool ReceiveMessage(const std::string& name) override;

    // Where any screen goes through the overlay, or directly when the scene has none.
    static void GoTo(int sceneIndex);
    // Whether the build list holds that scene; a move to one it lacks is logged
    // and refused, so that the screen stays usable instead of waiting for ever.
    static bool Reachable(int sceneIndex);

private:
    engine::Routine LoadingScreen(int lvl);
    std::shared_ptr<engine::AsyncOperation> async;
};

}  // namespace game
