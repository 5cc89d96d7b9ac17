/*
 * Changes scenes in two ways. GoTo and FadeToNextScene lead to LoadingScreen, which loads in the
 * background and holds the new scene back until the overlay has had its time. FadeToLevel instead
 * stores levelToLoad and triggers the animation; the scene loads when OnFadeComplete is called,
 * which can arrive by name through ReceiveMessage. The async member outlives each call so that a
 * running load can be recognised.
 */
#include "game/frontend/LevelChanger.h"

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "game/frontend/SceneList.h"

namespace game {

void LevelChanger::OnCreated() {
    // The first changer becomes the shared instance; a later one removes its whole object.
    if (!instance)
        instance = this;
    else if (instance.get() != this)
        engine::Destroy(gameObject());
}

bool LevelChanger::Reachable(int sceneIndex) {
    if (engine::SceneManager::HasScene(sceneIndex)) return true;
    engine::log::Error("no scene {} ('{}') in the build list; staying on this screen", sceneIndex,
                       scenes::NameOf(sceneIndex));
    return false;
}

void LevelChanger::GoTo(int sceneIndex) {
    if (!Reachable(sceneIndex)) return;
    if (instance)
        instance->FadeToNextScene(sceneIndex);
    else
        engine::SceneManager::LoadScene(sceneIndex);
}

void LevelChanger::FadeToNextScene(int sceneIndex) {
    // A second tap while the overlay runs would start a second load.
    if (async && !async->isDone()) {
        engine::log::Info("already changing scene; scene {} ignored", sceneIndex);
        return;
    }
    // GoTo has already checked the index, but this method can also be called directly.
    if (Reachable(sceneIndex)) StartRoutine(LoadingScreen(sceneIndex));
}

void LevelChanger::FadeToLevel(int levelIndex) {
    levelToLoad = levelIndex;
    if (animator) animator->SetTrigger("Start");
}

void LevelChanger::FadeToNextLevel() { FadeToLevel(engine::SceneManager::GetActiveScene().buildIndex + 1); }

void LevelChanger::OnFadeComplete() { engine::SceneManager::LoadScene(levelToLoad); }

void LevelChanger::FadeIn() {
    if (animator) animator->SetTrigger("FadeIn");
}

bool LevelChanger::ReceiveMessage(const std::string& name) {
    if (name == "OnFadeComplete")
        OnFadeComplete();
    else
        return false;
    return true;
}

engine::Routine LevelChanger::LoadingScreen(int lvl) {
    if (animator) animator->SetTrigger("Start");
    async = engine::SceneManager::LoadSceneAsync(lvl);
    // Without this the new scene would take over as soon as it was loaded, however briefly the
    // overlay had been shown.
    async->allowSceneActivation = false;
    for (;;) {
        transitionTime -= engine::Time::deltaTime();
        if (slider) slider->value = async->progress();
        // Both conditions must hold: with transitionTime 1, a scene ready after 0.3 s still waits
        // for the full second, while one that needs 3 s goes in as soon as it is ready.
        if (async->progress() == engine::AsyncOperation::kReadyProgress && transitionTime <= 0) {
            if (slider) slider->value = 1;
            async->allowSceneActivation = true;
        }
        // Activation needs at least another frame, so isDone is tested after the wait.
        co_await engine::NextFrame();
        if (async->isDone()) co_return;
    }
}

}  // namespace game
