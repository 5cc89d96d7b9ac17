// A frame of the game scene while the ship fires at power 4 in each weapon mode,
// against an endless stream of enemies: headless, a minute of play (mean and
// worst frame time, the live objects at the end), and drawn in a window (vsync
// off; under Xvfb without a desktop: xvfb-run -a build/release/bench/nv_bench_game),
// 20 seconds of play in frames per second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchWindow.h"
#include "content/art/Art.h"
#include "content/levels/LevelLibrary.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "engine/core/Core.h"
#include "engine/platform/WorkerPool.h"
#include "engine/runtime/Runtime.h"
#include "game/autopilot/Autopilot.h"
#include "game/levelrun/GameController.h"
#include "game/scene/PoolingController.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerShooting.h"

using namespace engine;

namespace {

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

    double total = 0, worst = 0;
    const int frames = static_cast<int>(seconds / rt.frameTime());
    for (auto _ : state) {
        for (int i = 0; i < frames; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            rt.Step();
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            total += us;
            worst = std::max(worst, us);
        }
    }
    state.counters["mean_us"] = total / frames;
    state.counters["worst_us"] = worst;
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

}  // namespace
