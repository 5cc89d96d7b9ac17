// Replays of level runs. Every run but practice is recorded from the frame its
// scene is built to the frame it is won or lost (or left): its seed, its clock, what it
// started with (the level, the ship, the boosters, the weapon, the player's
// settings) and each frame's inputs, in a file of the replay folder beside the
// saves, the last kKept runs kept. A recorded run played back on the same build
// ends exactly as it did, headless or in a window. Practice keeps none: its
// retries would push the player's real runs out of the folder.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/scenes/DirectStart.h"
#include "engine/runtime/ReplayLog.h"

namespace game {
class GameController;
}

namespace content {

class RunRecorder {
public:
    static constexpr int kKept = 20;

    RunRecorder(std::filesystem::path folder, std::string build);
    ~RunRecorder();

    // After each frame, and once before the first: starts recording a run whose
    // scene has just been built; writes the run's file once it is decided, or
    // once its scene is gone.
    void Watch(engine::Runtime& runtime);
    // Writes the run being recorded, if any, as it stands (the program ends).
    void Finish(engine::Runtime& runtime);

private:
    void Start(engine::Runtime& runtime);
    void Save();

    std::filesystem::path folder_;
    std::string build_;
    std::unique_ptr<engine::ReplayLog> log_;
    const game::GameController* run_ = nullptr;
};

// `folder`/`stem`.nvreplay, or the first of `stem`-2, -3... not yet there: two runs
// of one seed that end in the same second are both kept.
std::filesystem::path UnusedReplayPath(const std::filesystem::path& folder, const std::string& stem);

// The replay in `file`, if this build can play it back; otherwise nothing, and
// `error` says why (and where, in a damaged file).
std::optional<engine::ReplayLog> ReadReplay(const std::filesystem::path& file, const std::string& build,
                                            std::string& error);

// Plays `log` back on `runtime`, whose build list is set: starts its level as it
// was started, then steps its frames with their inputs. `eachFrame` runs before
// each frame and may stop the playback by returning false (a window closed).
// Nothing when the level cannot start.
std::optional<RunOutcome> PlayBack(engine::Runtime& runtime, const engine::ReplayLog& log,
                                   const std::function<bool()>& eachFrame = {});

}  // namespace content
