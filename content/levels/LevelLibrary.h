// The game's levels: every file of content/data/levels, checked at start-up and
// turned into what the level controllers are set up with. A level is numbered
// by its file name (level-07.json is level 7); a file with errors is reported
// and its level refused, and the others still play.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/levels/LevelFile.h"
#include "engine/core/Prefab.h"

namespace game {
class LevelController;
struct RunStart;
}  // namespace game

namespace content {

struct LevelSlot {
    std::optional<LevelData> data;  // empty: the file was refused
    std::vector<std::unique_ptr<engine::Prefab>> waves;
};

// The level tables are laid out for five worlds of twelve levels.
constexpr int kMaxLevels = 60;

class LevelLibrary {
public:
    // Loads every level-NN.json of `directory`.
    static LevelLibrary Load(const std::string& directory);
    // How many levels `directory` numbers (the highest NN), without reading them.
    static int CountIn(const std::string& directory);
    // The game's levels, loaded once from the content directory.
    static const LevelLibrary& Game();
    // How many levels the game has, without loading them when they are not
    // loaded yet (the start-up screen needs only the number).
    static int GameCount();
    // Makes the game play the levels of another directory from now on (tests,
    // benchmarks).
    static void UseGameLevelsFrom(const std::string& directory);

    int count() const { return static_cast<int>(slots_.size()); }
    bool playable(int index) const { return index >= 0 && index < count() && slots_[index].data.has_value(); }
    const std::vector<ContentError>& errors() const { return errors_; }
    // Level `index` as loaded, or nullptr when it was refused.
    const LevelData* data(int index) const { return playable(index) ? &*slots_[index].data : nullptr; }

    // The index of the wave that `start` begins level `index` at: its wave, or
    // its boss or mini-boss; -1, said in the log, when the level has none such.
    int FirstWave(int index, const game::RunStart& start) const;
    // Fills a level controller with level `index` (an empty level if refused),
    // its waves from `firstWave` on: those before it are left out.
    void Configure(game::LevelController& controller, int index, int firstWave = 0) const;

private:
    std::vector<LevelSlot> slots_;
    std::vector<ContentError> errors_;
};

// Where the game's data files are, and its level files among them.
std::string ContentDirectory();
std::string GameLevelDirectory();

}  // namespace content
