/*
 * Records level runs to files and plays them back. Watch compares the present GameController with
 * the one from its last call, and from that starts a log or saves the one in progress. Save writes
 * the log through a part file and then trims the folder to kKept replays. PlayBack restores what
 * StartValues wrote before it steps the frames, so the keys and their formats must stay the same
 * in both.
 */
#include "content/scenes/RunReplay.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "game/levelrun/GameController.h"
#include "game/progress/GalaxyManager.h"
#include "game/services/PlayerSettings.h"
#include "game/ship/PlayerShooting.h"

namespace content {

namespace {

constexpr const char* kExtension = ".nvreplay";

std::string ReplayStem(uint64_t seed) {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    // Adds the last five digits of the seed without leading zeros: 1234567 ends in "-34567" and
    // 1200045 in "-45". Names can still coincide, which UnusedReplayPath settles.
    return std::string("run-") + stamp + "-" + std::to_string(seed % 100000);
}

// What the level run now built starts with.
std::vector<std::pair<std::string, std::string>> StartValues() {
    std::vector<std::pair<std::string, std::string>> out;
    const game::GalaxyManager& progress = *game::GalaxyManager::instance;
    const LevelStart& start = progress.nextRun;
    // Written counting from 1, so cLevel 0 becomes "1"; PlayBack passes the number on in that
    // form.
    out.emplace_back("level", std::to_string(progress.cLevel + 1));
    out.emplace_back("wave", std::to_string(start.wave));
    out.emplace_back("boss", start.boss ? "1" : "0");
    out.emplace_back("ship", std::to_string(progress.NaveIndex));
    // One digit per flag in the order PowerUp, Shield, Laser, Bot: shield and bot alone give
    // "0101". PlayBack reads them by position.
    out.emplace_back("boosters", std::to_string(progress.BoosterPowerUp) + std::to_string(progress.BoosterShield) +
                                     std::to_string(progress.BoosterLaser) + std::to_string(progress.BoosterBot));
    // Without guns both values are left out, and playback falls back to weapon 0 and power 1.
    if (const game::PlayerShooting* guns = game::PlayerShooting::instance.get()) {
        out.emplace_back("weapon", std::to_string(static_cast<int>(guns->activeShootingMode)));
        out.emplace_back("power", std::to_string(guns->weaponPower()));
    }
    for (const auto& entry : game::PlayerSettings::All()) {
        std::ostringstream value;
        value << game::PlayerSettings::Get(entry.setting);
        out.emplace_back(entry.key, value.str());
    }
    return out;
}

// A missing key yields the fallback through StartValue's default. Text that std::stoi rejects, or
// a number too large for an int, yields it too, with a warning.
int WholeNumber(const engine::ReplayLog& log, const std::string& key, int fallback) {
    try {
        return std::stoi(log.StartValue(key, std::to_string(fallback)));
    } catch (const std::exception&) {
        engine::log::Warn("replay: start value {} '{}' is not a whole number; using {}", key, log.StartValue(key),
                          fallback);
        return fallback;
    }
}

}  // namespace

RunRecorder::RunRecorder(std::filesystem::path folder, std::string build)
    : folder_(std::move(folder)), build_(std::move(build)) {}

// Does not save: a log still open is dropped, so Finish has to be called first to keep that run.
RunRecorder::~RunRecorder() = default;

// The checks run in the order left, decided, new, so a single call can close one run and start
// recording the next.
void RunRecorder::Watch(engine::Runtime& runtime) {
    const game::GameController* now = game::GameController::instance.get();
    if (log_ && now != run_) {
        Save();  // its scene is gone: left before it was decided
        runtime.StopRecording();
    }
    // Save empties log_, so a run saved just above cannot be saved a second time here.
    if (log_ && CurrentOutcome().end != RunOutcome::End::Running) {
        Save();
        runtime.StopRecording();
    }
    // A decided run still has its controller; comparing with run_ keeps it from being recorded
    // again. Practice runs are not recorded.
    if (!log_ && now && now != run_ && !game::GalaxyManager::instance->nextRun.practice) Start(runtime);
    // Set last, because the checks above need the controller of the previous call.
    run_ = now;
}

void RunRecorder::Finish(engine::Runtime& runtime) {
    if (!log_) return;
    Save();
    runtime.StopRecording();
}

void RunRecorder::Start(engine::Runtime& runtime) {
    log_ = std::make_unique<engine::ReplayLog>();
    log_->build = build_;
    log_->start = StartValues();
    // A seed of the run's own, drawn from the game's generator: a run is the same
    // from its seed on, whatever the menus drew before it.
    const auto seed = static_cast<uint64_t>(engine::Core::Get().random().Range(0, 1 << 30));
    runtime.StartRecording(*log_, seed);
}

void RunRecorder::Save() {
    const RunOutcome outcome = CurrentOutcome();
    log_->result = outcome.Describe();
    // Empties log_ before any writing, so the recorder is free for the next run even if an early
    // return follows.
    const std::unique_ptr<engine::ReplayLog> log = std::move(log_);
    std::error_code ec;
    // An error here is not checked on its own; a folder that could not be made shows up as a
    // failed write below.
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path file = UnusedReplayPath(folder_, ReplayStem(log->seed));
    const std::filesystem::path part = file.string() + ".part";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << log->Write();
        // Buffered bytes may fail only when they reach the disk, for example when it is full, so
        // they are flushed before the check.
        out.flush();
        if (!out) {
            engine::log::Warn("replay: {} cannot be written; this run is not kept", part.string());
            std::filesystem::remove(part, ec);
            return;
        }
    }
    // Whole or not at all: a kill while writing leaves only the part file.
    std::filesystem::rename(part, file, ec);
    if (ec) {
        engine::log::Warn("replay: {} cannot be written ({}); this run is not kept", file.string(), ec.message());
        return;
    }
    engine::log::Info("replay: {} ({}, {} frames)", file.string(), log->result, log->frames.size());
    std::vector<std::filesystem::path> kept;
    // Leftover part files end in ".part" and are not counted.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
        if (entry.path().extension() == kExtension) kept.push_back(entry.path());
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        std::error_code e;
        return std::filesystem::last_write_time(a, e) < std::filesystem::last_write_time(b, e);
    });
    // The list is sorted oldest first. With a kKept of 20 and 23 files, i runs from 0 to 2 and the
    // three oldest go. Adding on the left avoids an unsigned subtraction that would wrap round
    // when there are fewer files than kKept.
    for (std::size_t i = 0; i + kKept < kept.size(); ++i) std::filesystem::remove(kept[i], ec);
}

std::filesystem::path UnusedReplayPath(const std::filesystem::path& folder, const std::string& stem) {
    std::filesystem::path file = folder / (stem + kExtension);
    std::error_code ec;
    // A taken name gets "-2", then "-3" and so on. If the check itself fails, exists returns false
    // and the loop ends with the current name.
    for (int copy = 2; std::filesystem::exists(file, ec); ++copy)
        file = folder / (stem + "-" + std::to_string(copy) + kExtension);
    return file;
}

// Returns nothing and fills `error` when the file cannot be opened; otherwise the result and any
// message come from Parse, which also receives the build.
std::optional<engine::ReplayLog> ReadReplay(const std::filesystem::path& file, const std::string& build,
                                            std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return engine::ReplayLog::Parse(text.str(), build, error);
}

std::optional<RunOutcome> PlayBack(engine::Runtime& runtime, const engine::ReplayLog& log,
                                   const std::function<bool()>& eachFrame) {
    for (const auto& entry : game::PlayerSettings::All()) {
        // A setting the log does not hold keeps its present value. This runs before the level
        // starts, so the scene is built under the recorded settings.
        const std::string value = log.StartValue(entry.key);
        if (!value.empty()) engine::Prefs::SetFloat(entry.key, std::strtof(value.c_str(), nullptr));
    }
    const std::string boosters = log.StartValue("boosters", "0000");
    LevelStart start;
    start.wave = WholeNumber(log, "wave", 1);
    start.boss = log.StartValue("boss") == "1";
    const auto prepare = [&log, boosters](game::GalaxyManager& progress) {
        progress.NaveIndex = WholeNumber(log, "ship", 0);
        bool* flags[] = {&progress.BoosterPowerUp, &progress.BoosterShield, &progress.BoosterLaser,
                         &progress.BoosterBot};
        // Positions beyond a short string count as off: "01" switches on the shield alone.
        for (std::size_t i = 0; i < 4; ++i) *flags[i] = i < boosters.size() && boosters[i] == '1';
    };
    if (!StartAtLevel(runtime, WholeNumber(log, "level", 1), start, prepare)) return std::nullopt;
    // Comes after StartAtLevel, because the guns belong to the level it starts.
    if (game::PlayerShooting* guns = game::PlayerShooting::instance.get()) {
        // Clamped before the cast, so the number stays within the enum's range: -1 becomes 0, and
        // anything above Ray becomes Ray.
        guns->activeShootingMode = static_cast<game::ActiveShootingMode>(
            std::clamp(WholeNumber(log, "weapon", 0), 0, static_cast<int>(game::ActiveShootingMode::Ray)));
        guns->SetWeaponPower(WholeNumber(log, "power", 1));
    }
    runtime.StartPlayback(log);
    for (const engine::ReplayFrame& frame : log.frames) {
        // Asked before the step, so a false leaves that frame unplayed and the outcome returned
        // may still be Running. An empty function plays the log to its end.
        if (eachFrame && !eachFrame()) break;
        runtime.StepRecorded(frame);
    }
    return CurrentOutcome();
}

}  // namespace content
