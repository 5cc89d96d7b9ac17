// nebula-vanguard: picks the window or headless backends and runs the game loop.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "app/Options.h"
#include "app/Soak.h"
#include "app/lab/Lab.h"
#include "content/art/Art.h"
#include "content/audio/GameSounds.h"
#include "content/levels/LevelLibrary.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "content/scenes/RunReplay.h"
#include "content/services/HouseAdNetwork.h"
#include "content/services/LocalGameServices.h"
#include "content/services/ServiceClients.h"
#include "content/ui/Fonts.h"
#include "engine/audio/DeferredAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/SdlTouchSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameReport.h"
#include "engine/platform/SdlUrlOpener.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/WorkerPool.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "engine/render/backend/SdlRenderBackend.h"
#include "engine/runtime/Runtime.h"
#include "game/autopilot/Autopilot.h"
#include "game/levelrun/GameController.h"
#include "game/progress/GalaxyManager.h"
#include "game/ship/PlayerShooting.h"

namespace {

std::filesystem::path DataDir(const app::Options& opt) {
    return opt.dataDir.empty() ? engine::DefaultDataDirectory("nebula-vanguard") : std::filesystem::path(opt.dataDir);
}

// A replay plays on a store of its own, so that it never touches the saves.
std::unique_ptr<engine::PrefStore> OpenPrefs(const app::Options& opt) {
    if (!opt.replay.empty()) return std::make_unique<engine::MemoryPrefStore>();
    auto store = engine::SqlitePrefStore::Open(DataDir(opt) / "prefs.db");
    if (store->saved() && !store->leavesFileAlone()) engine::log::Info("saved data in {}", store->file().string());
    return store;
}

std::unique_ptr<content::HouseAdNetwork> OpenAds(const app::Options& opt) {
    using Mode = content::HouseAdNetwork::Mode;
    if (opt.ads == "off") return nullptr;
    return std::make_unique<content::HouseAdNetwork>(opt.ads == "fail"   ? Mode::Fail
                                                     : opt.ads == "slow" ? Mode::Slow
                                                                         : Mode::Ok);
}

uint64_t SeedFrom(const app::Options& opt) {
    if (opt.seed != 0) return opt.seed;
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::unique_ptr<engine::SdlRenderBackend> OpenWindow(const app::Options& opt) {
    engine::WindowOptions wo;
    wo.width = opt.windowWidth;
    wo.height = opt.windowHeight;
    wo.vsync = opt.vsync;
    return engine::SdlRenderBackend::Create(wo);
}

bool StartScene(engine::Runtime& runtime, const app::Options& opt) {
    auto scenes = content::BuildList();
    // The first scene of the build list is the start-up scene.
    const int first = opt.scene.empty() ? scenes.front().buildIndex : content::SceneIndexFrom(scenes, opt.scene);
    if (first < 0) {
        engine::log::Error("no scene '{}' to start in", opt.scene);
        return false;
    }
    runtime.SetBuildList(std::move(scenes));
    if (opt.level > 0)
        return content::StartAtLevel(runtime, opt.level,
                                     {.wave = std::max(opt.wave, 1), .boss = opt.boss, .practice = opt.practice});
    return content::StartInScene(runtime, first);
}

// The weapon gallery: the ship of the game scene starts in the mode and power asked for.
void ArmShip(const app::Options& opt) {
    game::PlayerShooting* guns = game::PlayerShooting::instance.get();
    if (!guns) return;
    const std::pair<const char*, game::ActiveShootingMode> modes[] = {{"laser", game::ActiveShootingMode::Short_Lazer},
                                                                      {"swirling", game::ActiveShootingMode::Swirling},
                                                                      {"rocket", game::ActiveShootingMode::Rocket},
                                                                      {"ray", game::ActiveShootingMode::Ray}};
    for (const auto& [name, mode] : modes)
        if (opt.weapon == name) guns->activeShootingMode = mode;
    if (opt.power > 0) guns->SetWeaponPower(opt.power);
}

// A headless level run: plays until the level is won or lost, or until its frames
// run out, and says how it went. Without --frames the autopilot plays a level to
// its end; a ship left alone gets the usual 600 frames.
int ExitCodeOf(const content::RunOutcome& outcome, bool finishAsked) {
    switch (outcome.end) {
        case content::RunOutcome::End::Won:
            return EXIT_SUCCESS;
        case content::RunOutcome::End::Lost:
            return EXIT_FAILURE;
        case content::RunOutcome::End::Running:
            break;
    }
    // The frames asked for have run; the autopilot was asked to finish the level.
    return finishAsked ? EXIT_FAILURE : EXIT_SUCCESS;
}

int ReportLevelRun(engine::Runtime& runtime, const app::Options& opt, content::RunRecorder& recorder) {
    constexpr long kLongestLevel = 30L * 60 * 60;  // frames
    const long frames = opt.frames.value_or(opt.autoplay ? kLongestLevel : 600);
    content::RunOutcome outcome = content::CurrentOutcome();
    for (long i = 0; i < frames && outcome.end == content::RunOutcome::End::Running; ++i) {
        runtime.Step();
        recorder.Watch(runtime);
        outcome = content::CurrentOutcome();
    }
    recorder.Finish(runtime);
    std::printf("%s\n", outcome.Describe().c_str());
    return ExitCodeOf(outcome, opt.autoplay);
}

// Set when the run ends with pictures or sounds still being made: main then
// ends the process without waiting for them.
bool jobsLeftRunning = false;

// What a window needs soon but not for its first frame: the sound device, and
// every picture and sound made ahead on the workers. Started once the first
// frame is shown, so that none of it holds that frame up (or the exit of a run
// of one frame). A quit does not wait for the jobs under way: nothing they
// make is needed any more.
class AfterFirstFrame {
public:
    explicit AfterFirstFrame(engine::DeferredAudioBackend* audio) : audio_(audio) {}
    ~AfterFirstFrame() { jobsLeftRunning = engine::WorkerPool::Abandon(std::move(workers_)); }
    AfterFirstFrame(const AfterFirstFrame&) = delete;
    AfterFirstFrame& operator=(const AfterFirstFrame&) = delete;

    void Start() {
        if (workers_) return;
        // The workers first: while the opening thread loads the sound library,
        // starting a thread waits for the loader (about 10 ms).
        {
            const engine::FrameReport::Timed timed("workers started");
            workers_ = std::make_unique<engine::WorkerPool>();
        }
        if (audio_) {
            const engine::FrameReport::Timed timed("sound device asked for");
            audio_->Open();
        }
        {
            const engine::FrameReport::Timed timed("pictures and sounds handed to the workers");
            content::PaintAllArt(*workers_);
            content::MakeGameSounds(*workers_);
        }
    }

private:
    engine::DeferredAudioBackend* audio_;
    std::unique_ptr<engine::WorkerPool> workers_;
};

// --replay: the recorded run played back, in the window when there is one; it
// prints how the run ended, as a headless level run does, and says so when that
// is not how the recording ended.
int PlayReplay(engine::Runtime& runtime, const app::Options& opt, engine::SdlRenderBackend* view,
               AfterFirstFrame& extras) {
    std::string error;
    const auto log = content::ReadReplay(opt.replay, app::Version(), error);
    if (!log) {
        std::fprintf(stderr, "replay %s: %s\n", opt.replay.c_str(), error.c_str());
        return 2;
    }
    runtime.SetBuildList(content::BuildList());
    // The window's fingers and keys do not play: the recording does.
    engine::TouchTracker ignoredTouches;
    engine::BackKey ignoredBack;
    engine::AppFocus ignoredFocus;
    std::optional<engine::SdlTouchSource> window;
    if (view) window.emplace(ignoredTouches, ignoredBack, ignoredFocus, *view);
    long shown = 0;
    bool closed = false;
    const auto outcome = content::PlayBack(runtime, *log, [&] {
        if (window && shown++ == 1) extras.Start();
        closed = window && !window->Poll();
        return !closed;
    });
    if (!outcome) return EXIT_FAILURE;
    std::printf("%s\n", outcome->Describe().c_str());
    // Closed by its viewer, as any windowed run may be: not a playback gone astray.
    if (closed) {
        std::fprintf(stderr, "replay %s: the window was closed at frame %ld of %zu\n", opt.replay.c_str(), shown - 1,
                     log->frames.size());
        return EXIT_SUCCESS;
    }
    if (outcome->Describe() != log->result) {
        std::fprintf(stderr, "replay %s: the recording ended '%s'\n", opt.replay.c_str(), log->result.c_str());
        return 3;
    }
    return ExitCodeOf(*outcome, false);
}

int Run(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    app::Options opt;
    if (auto code = app::ParseOptions(argc, argv, opt, content::LevelLibrary::CountIn(content::GameLevelDirectory())))
        return *code;
    engine::log::Init(opt.logLevel);
    if (!opt.lang.empty()) engine::OverrideSystemLanguage(opt.lang);
    content::ui::UseGameFonts();
    if (!opt.lab.empty()) return app::lab::RunLab({opt.lab, opt.labSeeds, opt.labLevels, opt.labQuick, opt.jobs});

    // The clients outlive the game that reports to them.
    const auto games = std::make_unique<content::LocalGameServices>();
    const auto ads = OpenAds(opt);
    content::UseServiceClients({ads.get(), games.get()});

    engine::RuntimeOptions ro;
    ro.seed = SeedFrom(opt);
    ro.prefs = OpenPrefs(opt);
    engine::DeferredAudioBackend* audio = nullptr;  // headless: the null backend
    if (!opt.headless) {
        auto deferred = std::make_unique<engine::DeferredAudioBackend>(&engine::SdlAudioBackend::OpenOrNull);
        audio = deferred.get();
        ro.audio = std::move(deferred);
        ro.urls = std::make_unique<engine::SdlUrlOpener>();
    }
    ro.network = opt.network;
    engine::log::Info("seed {}", ro.seed);
    std::unique_ptr<engine::SdlRenderBackend> window;
    if (!opt.headless) {
        window = OpenWindow(opt);
        if (!window && !opt.screenshot.empty()) return EXIT_FAILURE;
        if (!window) engine::log::Warn("no window could be opened: running headless");
    }
    engine::SdlRenderBackend* view = window.get();
    if (view) content::UseArtCache(engine::DefaultCacheDirectory("nebula-vanguard") / "art");
    ro.renderer = std::move(window);
    engine::Runtime runtime(std::move(ro));
    std::optional<engine::SdlTouchSource> fingers;
    if (view) fingers.emplace(runtime.touches(), runtime.backKey(), runtime.focus(), *view);

    // Headless runs make no picture or sound ahead, and open no device.
    AfterFirstFrame extras(audio);
    if (opt.soak) {
        runtime.SetBuildList(content::BuildList());
        game::Autopilot::Spawn();
        return app::Soak(runtime, *opt.soak);
    }
    if (!opt.replay.empty()) {
        const int code = PlayReplay(runtime, opt, view, extras);
        if (view) view->LeaveToProcessEnd();  // as every windowed run leaves
        return code;
    }
    if (!StartScene(runtime, opt)) return EXIT_FAILURE;
    ArmShip(opt);
    if (opt.bot && game::GalaxyManager::instance) game::GalaxyManager::instance->BoosterBot = true;
    if (opt.autoplay) {
        game::Autopilot::Spawn();
    }
    content::RunRecorder recorder(DataDir(opt) / "replays", app::Version());
    recorder.Watch(runtime);
    if (!view && game::GameController::instance) return ReportLevelRun(runtime, opt, recorder);

    // A screenshot run steps fixed frames, so that the same seed gives the same picture.
    const bool fixedSteps = !view || !opt.screenshot.empty() || opt.fixedStep;
    // --fixed-step plays in time with the clock, or slower when drawing cannot keep up.
    const auto paced = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(view && opt.fixedStep ? runtime.frameTime() : 0.0));
    const long frames = opt.frames.value_or(!opt.screenshot.empty() ? 1 : (view ? -1 : 600));
    std::optional<engine::FrameReport> report;
    if (opt.frameReport) report.emplace();
    auto last = std::chrono::steady_clock::now();
    for (long i = 0; frames < 0 || i < frames; ++i) {
        if (report) report->Begin(i);
        if (fingers && !fingers->Poll()) break;
        if (engine::Application::IsQuitting()) break;
        if (view && i == 1) extras.Start();
        // Minimised or in the background, the loop idles instead of spinning.
        if (!engine::Input::HasFocus()) std::this_thread::sleep_for(std::chrono::milliseconds(30));
        std::this_thread::sleep_until(last + paced);
        const auto now = std::chrono::steady_clock::now();
        runtime.Step(fixedSteps ? runtime.frameTime() : std::chrono::duration<double>(now - last).count());
        last = now;
        recorder.Watch(runtime);
        if (report) report->End();
        if (i == 0)
            engine::log::Debug(
                "first frame shown {:.0f} ms after start",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count());
    }
    recorder.Finish(runtime);
    if (report) std::printf("%s\n", report->Summary().c_str());
    if (!opt.screenshot.empty() && !runtime.graphics().SaveScreenshot(opt.screenshot)) return EXIT_FAILURE;
    // What the player holds is closed properly on the way out; the driver's
    // window and textures go with the process.
    if (view) view->LeaveToProcessEnd();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    const int code = Run(argc, argv);
    // Everything the player holds is closed by now; what the workers were
    // still making would only be waited for.
    if (jobsLeftRunning) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
