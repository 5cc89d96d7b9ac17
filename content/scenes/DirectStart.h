// Starting the game straight at a level, as the hangar would, without the menus;
// and reading how the run ended. The gallery start of the program (--level N,
// --wave K, --boss) and
// the end-to-end tests use it.
#pragma once

#include <functional>
#include <string>

#include "engine/runtime/Runtime.h"
#include "game/levelrun/RunStart.h"

namespace game {
class GalaxyManager;
}

namespace content {

// Loads the start-up scene's services, then the game scene at level `number`
// (counted from 1); when that level's file was refused, at the next one that can
// be played, with a log line. False, with a log line, when none can.
// `start` may begin the level at a later wave, leaving out those before it, or
// straight at its boss or mini-boss, and may make it practice. False, with a
// log line, when the level has no such wave.
// `prepare` sets what the hangar would (the ship, the boosters) before the
// scene is built.
using LevelStart = game::RunStart;
bool StartAtLevel(engine::Runtime& runtime, int number, LevelStart start = {},
                  const std::function<void(game::GalaxyManager&)>& prepare = {});
// Loads the start-up scene's services, then scene `buildIndex`; the game scene
// plays the furthest level unlocked (or the next that can be played).
bool StartInScene(engine::Runtime& runtime, int buildIndex);

struct RunOutcome {
    enum class End { Running, Won, Lost } end = End::Running;
    int stars = 0;  // none for practice, which rates nothing
    int score = 0;
    int seconds = 0;
    bool practice = false;
    std::string Describe() const;
};

// The state of the run in the game scene now.
RunOutcome CurrentOutcome();
// Steps until the run is won (its win panel open) or lost (its game-over panel
// open), at most `timeout` seconds of game.
RunOutcome PlayUntilDecided(engine::Runtime& runtime, double timeout);

}  // namespace content
