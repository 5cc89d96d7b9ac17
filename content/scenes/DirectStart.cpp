/*
 * Starts the game at a chosen level or scene without the menus, and reads how a run stands. A
 * start loads the start-up scene for its services, writes the choice into the GalaxyManager they
 * provide, and only then loads the target scene. The outcome is read from the live GameController
 * and its panels and changes nothing.
 */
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
    // The instance is used without a test, so the start-up scene must have made it by the end of
    // that one step.
    GalaxyManager& progress = *GalaxyManager::instance;
    // Drops the manager's waiting delayed calls; the move to the menus among them would otherwise
    // replace the scene loaded next.
    progress.CancelInvoke();
    progress.Init();  // what level select does
    return progress;
}

// The level that starts for `number`: that one, or the next that can be played
// when its file was refused; 0 when none can.
int PlayableFrom(int number) {
    const LevelLibrary& levels = LevelLibrary::Game();
    // Levels count from 1 here and from 0 in the library: level 3 asks for playable(2). Zero and
    // below begin at level 1.
    for (int n = std::max(number, 1); n <= levels.count(); ++n) {
        if (!levels.playable(n - 1)) continue;
        if (n != number)
            engine::log::Warn("level {} cannot be played (its file was refused); starting level {}", number, n);
        return n;
    }
    if (number > levels.count())
        engine::log::Error("there is no level {}: the game has {} levels", number, levels.count());
    else
        engine::log::Error("no level from {} on can be played: their files were refused", number);
    return 0;
}

}  // namespace

bool StartAtLevel(engine::Runtime& runtime, int number, LevelStart start,
                  const std::function<void(game::GalaxyManager&)>& prepare) {
    const int playable = PlayableFrom(number);
    if (playable == 0) return false;
    // Both checks come before the services start, so a refused start leaves the runtime as it was.
    // The wave is looked up in the level that will really be played, which may be a later one than
    // asked for.
    if (LevelLibrary::Game().FirstWave(playable - 1, start) < 0) return false;
    GalaxyManager& progress = StartServices(runtime);
    progress.cLevel = playable - 1;
    progress.nextRun = start;
    // Runs last before the load, so it may also change the level and the start set above.
    if (prepare) prepare(progress);
    runtime.LoadScene(kGameScene);
    return true;
}

bool StartInScene(engine::Runtime& runtime, int buildIndex) {
    // The start-up scene is loaded plainly and keeps its own hand-over to the menus.
    if (buildIndex == game::scenes::kStartup) {
        runtime.LoadScene(buildIndex);
        return true;
    }
    GalaxyManager& progress = StartServices(runtime);
    if (buildIndex == kGameScene) {
        // Converts to a level number and back: a cLevel of 4 asks for level 5. Unlike in
        // StartAtLevel, the services are already loaded when this fails.
        const int playable = PlayableFrom(progress.cLevel + 1);
        if (playable == 0) return false;
        progress.cLevel = playable - 1;
    }
    runtime.LoadScene(buildIndex);
    return true;
}

RunOutcome CurrentOutcome() {
    RunOutcome out;
    const GameController* run = GameController::instance.get();
    const GalaxyManager* progress = GalaxyManager::instance.get();
    // Without a run or progress the result keeps its defaults, which read as still running.
    if (!run || !progress) return out;
    out.score = run->score();
    out.seconds = run->timeCount();
    out.practice = run->Practice();
    if (run->levelCompletePanel && run->levelCompletePanel->activeSelf()) {
        out.end = RunOutcome::End::Won;
        if (!out.practice) out.stars = run->starsWon();
    } else if (run->gameOverScreen && run->gameOverScreen->activeSelf()) {
        out.end = RunOutcome::End::Lost;
    }
    return out;
}

RunOutcome PlayUntilDecided(engine::Runtime& runtime, double timeout) {
    // On a timeout the outcome is still Running, which Describe calls "undecided".
    runtime.RunUntil([] { return CurrentOutcome().end != RunOutcome::End::Running; }, timeout);
    return CurrentOutcome();
}

std::string RunOutcome::Describe() const {
    const char* how = end == End::Won ? "won" : end == End::Lost ? "lost" : "undecided";
    const std::string rating = practice ? "practice" : std::to_string(stars) + (stars == 1 ? " star" : " stars");
    return std::string(how) + ", " + rating + ", score " + std::to_string(score) + ", " + std::to_string(seconds) +
           " s";
}

}  // namespace content
