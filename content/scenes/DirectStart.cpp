#include "content/scenes/DirectStart.h"

#include "content/levels/LevelLibrary.h"
#include "engine/core/Log.h"
#include "game/frontend/SceneList.h"
#include "game/levelrun/GameController.h"
#include "game/progress/GalaxyManager.h"

namespace content {

using game::GalaxyManager;
using game::GameController;

namespace {

constexpr int kGameScene = game::scenes::kGame;

// The long-lived services of the start-up scene, without its hand-over to the menus.
GalaxyManager& StartServices(engine::Runtime& runtime) {
    runtime.LoadScene(game::scenes::kStartup);
    runtime.Step();  // the progress store's first frame: the saved data
    GalaxyManager& progress = *GalaxyManager::instance;
    progress.CancelInvoke();
    progress.Init();  // what level select does
    return progress;
}

bool Playable(int number) {
    if (LevelLibrary::Game().playable(number - 1)) return true;
    engine::log::Error("level {} cannot be played: there are {} levels, and refused ones cannot start", number,
                       LevelLibrary::Game().count());
    return false;
}

}  // namespace

bool StartAtLevel(engine::Runtime& runtime, int number) {
    if (!Playable(number)) return false;
    StartServices(runtime).cLevel = number - 1;
    runtime.LoadScene(kGameScene);
    return true;
}

bool StartInScene(engine::Runtime& runtime, int buildIndex) {
    if (buildIndex == game::scenes::kStartup) {
        runtime.LoadScene(buildIndex);
        return true;
    }
    GalaxyManager& progress = StartServices(runtime);
    if (buildIndex == kGameScene && !Playable(progress.cLevel + 1)) return false;
    runtime.LoadScene(buildIndex);
    return true;
}

RunOutcome CurrentOutcome() {
    RunOutcome out;
    const GameController* run = GameController::instance.get();
    const GalaxyManager* progress = GalaxyManager::instance.get();
    if (!run || !progress) return out;
    out.score = run->score();
    out.seconds = run->timeCount();
    if (run->levelCompletePanel && run->levelCompletePanel->activeSelf()) {
        out.end = RunOutcome::End::Won;
        out.stars = run->starsWon();
    } else if (run->gameOverScreen && run->gameOverScreen->activeSelf()) {
        out.end = RunOutcome::End::Lost;
    }
    return out;
}

RunOutcome PlayUntilDecided(engine::Runtime& runtime, double timeout) {
    runtime.RunUntil([] { return CurrentOutcome().end != RunOutcome::End::Running; }, timeout);
    return CurrentOutcome();
}

std::string RunOutcome::Describe() const {
    const char* how = end == End::Won ? "won" : end == End::Lost ? "lost" : "undecided";
    return std::string(how) + ", " + std::to_string(stars) + " stars, score " + std::to_string(score) + ", " +
           std::to_string(seconds) + " s";
}

}  // namespace content
