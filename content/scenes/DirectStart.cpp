#include "content/scenes/DirectStart.h"

#include "content/levels/LevelLibrary.h"
#include "engine/core/Log.h"
#include "game/levelrun/GameController.h"
#include "game/progress/GalaxyManager.h"

namespace content {

using game::GalaxyManager;
using game::GameController;

bool StartAtLevel(engine::Runtime& runtime, int number) {
    if (!LevelLibrary::Game().playable(number - 1)) {
        engine::log::Error("level {} cannot be played: there are {} levels, and refused ones cannot start", number,
                           LevelLibrary::Game().count());
        return false;
    }
    runtime.LoadScene(0);
    runtime.Step();  // the progress store's first frame: the saved data
    GalaxyManager& progress = *GalaxyManager::instance;
    progress.CancelInvoke();  // no hand-over to the menus
    progress.Init();          // what level select does
    progress.cLevel = number - 1;
    runtime.LoadScene(5);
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
