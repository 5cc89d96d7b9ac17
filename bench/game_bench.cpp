// A frame of the game scene while the ship fires at power 4 in each weapon mode,
// against an endless stream of enemies: headless, a minute of play (mean and
// worst frame time, the live objects at the end), and drawn in a window (vsync
// off; under Xvfb without a desktop: xvfb-run -a build/release/bench/nv_bench_game),
// 20 seconds of play in frames per second. And the busiest moment of the
// game's levels, headless and drawn.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>

#include "app/lab/LabRun.h"
#include "bench/BenchWindow.h"
#include "content/art/Art.h"
#include "content/levels/LevelLibrary.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "content/ui/Fonts.h"
#include "engine/core/Core.h"
#include "engine/platform/WorkerPool.h"
#include "engine/render/backend/SdlRenderBackend.h"
#include "engine/runtime/Runtime.h"
#include "game/autopilot/Autopilot.h"
#include "game/levelrun/GameController.h"
#include "game/scene/PoolingController.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerShooting.h"

using namespace engine;

namespace {

double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The level starts, the autopilot flies for two seconds, then the ship gets
// power 4 in `mode` and a shield that outlasts the run; `seconds` of play are timed.
void FireAtPowerFour(benchmark::State& state, engine::RuntimeOptions o, double seconds) {
    const auto mode = static_cast<game::ActiveShootingMode>(state.range(0));
    content::LevelLibrary::UseGameLevelsFrom(std::string(NV_BENCH_DATA_DIR) + "/endless");
    o.seed = 5;
    Runtime rt(std::move(o));
    rt.SetBuildList(content::BuildList());
    content::StartAtLevel(rt, 1);
    GameObject& pilot = CreateObject("Autopilot");
    pilot.MarkSurviveSceneLoad();
    pilot.AddComponent<game::Autopilot>();
    rt.RunFor(2);
    game::Player& ship = *game::GameController::instance->playerScript;
    ship.damageFrequency = 1e9f;  // the ship lives the whole run
    ship.ActivaEscudoInicio();
    game::PlayerShooting::instance->SetWeaponPower(4);
    game::PlayerShooting::instance->activeShootingMode = mode;

    double total = 0, worst = 0, cpuWorst = 0;
    const int frames = static_cast<int>(seconds / rt.frameTime());
    for (auto _ : state) {
        for (int i = 0; i < frames; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            const double cpu0 = ThreadCpuMicros();
            rt.Step();
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            total += us;
            worst = std::max(worst, us);
            cpuWorst = std::max(cpuWorst, ThreadCpuMicros() - cpu0);
        }
    }
    state.counters["mean_us"] = total / frames;
    state.counters["worst_us"] = worst;
    // The main thread's own processor time in its slowest frame: a hitch of
    // ours shows here, a wait for the rasteriser or for a busy machine does not.
    state.counters["cpu_worst_us"] = cpuWorst;
    if (auto* window = dynamic_cast<SdlRenderBackend*>(&rt.graphics().backend()))
        state.counters["calls"] = window->lastDrawCalls();
    state.counters["fps"] = 1e6 * frames / total;
    state.counters["live_objects"] = static_cast<double>(rt.core().liveObjectCount());
    state.counters["pooled_copies"] =
        static_cast<double>(game::PoolingController::instance->pooledObjectsList().size());
}

void GameFrameFiringAtPowerFour(benchmark::State& state) { FireAtPowerFour(state, {}, 60); }
BENCHMARK(GameFrameFiringAtPowerFour)->ArgName("mode")->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kSecond);

void GameWindowFiringAtPowerFour(benchmark::State& state) {
    auto window = bench::OpenWindow(state);
    if (!window) return;
    WorkerPool workers;
    content::PaintAllArt(workers);
    RuntimeOptions o;
    o.renderer = std::move(window);
    FireAtPowerFour(state, std::move(o), 20);
}
BENCHMARK(GameWindowFiringAtPowerFour)
    ->ArgName("mode")
    ->DenseRange(0, 3)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// The busiest run the lab finds (level 48, world 4's boss, as the strong
// autopilot plays it on seed 4):
// the level played to its end, then the frames of the second about the moment
// with the most objects in play. Argument 1 draws it in a window (under Xvfb
// on a machine without a desktop), without waiting for the display.
constexpr int kBusiestLevel = 48;

constexpr uint64_t kBusiestSeed = 4;

void BusiestMoment(benchmark::State& state) {
    const bool drawn = state.range(0) == 1;
    content::LevelLibrary::UseGameLevelsFrom(content::GameLevelDirectory());
    for (auto _ : state) {
        RuntimeOptions o;
        o.seed = kBusiestSeed;
        if (drawn) {
            content::ui::UseGameFonts();
            content::PaintAllArt();
            WindowOptions wo;
            wo.vsync = false;
            o.renderer = SdlRenderBackend::Create(wo);
            if (!o.renderer) {
                state.SkipWithError("no window could be opened");
                return;
            }
        }
        Runtime rt(std::move(o));
        rt.SetBuildList(content::BuildList());
        content::StartAtLevel(rt, kBusiestLevel);
        game::Autopilot::Spawn();
        struct Frame {
            double us, cpuUs;  // wall time, and this thread's processor time (what other work cannot inflate)
            long objects;
        };
        std::vector<Frame> frames;
        const long longest = static_cast<long>(app::lab::kLongestRun / rt.frameTime());
        while (content::CurrentOutcome().end == content::RunOutcome::End::Running &&
               static_cast<long>(frames.size()) < longest) {
            const auto t0 = std::chrono::steady_clock::now();
            const double cpu0 = ThreadCpuMicros();
            rt.Step();
            const double cpu = ThreadCpuMicros() - cpu0;
            frames.push_back({std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count(),
                              cpu, app::lab::ObjectsInPlay()});
        }
        const auto peak = std::max_element(frames.begin(), frames.end(),
                                           [](const Frame& a, const Frame& b) { return a.objects < b.objects; });
        const long second = static_cast<long>(1 / rt.frameTime());
        const auto from = frames.begin() + std::max<long>(0, peak - frames.begin() - second / 2);
        const auto to =
            frames.begin() + std::min<long>(static_cast<long>(frames.size()), from - frames.begin() + second);
        double total = 0, worst = 0, cpuTotal = 0, cpuWorst = 0;
        for (auto f = from; f != to; ++f) {
            total += f->us;
            worst = std::max(worst, f->us);
            cpuTotal += f->cpuUs;
            cpuWorst = std::max(cpuWorst, f->cpuUs);
        }
        const double mean = total / static_cast<double>(to - from);
        state.counters["cpu_mean_us"] = cpuTotal / static_cast<double>(to - from);
        state.counters["cpu_worst_us"] = cpuWorst;
        state.counters["peak_objects"] = static_cast<double>(peak->objects);
        state.counters["at_s"] = static_cast<double>(peak - frames.begin()) * rt.frameTime();
        state.counters["mean_us"] = mean;
        state.counters["worst_us"] = worst;
        state.counters["fps"] = 1e6 / mean;
    }
}
BENCHMARK(BusiestMoment)->ArgName("drawn")->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
