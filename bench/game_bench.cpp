// A headless frame of the game scene while the ship fires at power 4, a minute in
// each weapon mode, against an endless stream of enemies: mean and worst frame
// time, and the live objects at the end of each minute.
#include <benchmark/benchmark.h>

#include <chrono>

#include "content/levels/LevelLibrary.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "engine/core/Core.h"
#include "engine/runtime/Runtime.h"
#include "game/autopilot/Autopilot.h"
#include "game/levelrun/GameController.h"
#include "game/scene/PoolingController.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerShooting.h"

using namespace engine;

namespace {

void GameFrameFiringAtPowerFour(benchmark::State& state) {
    const auto mode = static_cast<game::ActiveShootingMode>(state.range(0));
    content::LevelLibrary::UseGameLevelsFrom(std::string(NV_BENCH_DATA_DIR) + "/endless");
    for (auto _ : state) {
        RuntimeOptions o;
        o.seed = 5;
        Runtime rt(std::move(o));
        rt.SetBuildList(content::BuildList());
        content::StartAtLevel(rt, 1);
        game::Autopilot::Spawn();
        rt.RunFor(2);
        game::Player& ship = *game::GameController::instance->playerScript;
        ship.damageFrequency = 1e9f;  // the ship lives the whole minute
        ship.ActivaEscudoInicio();
        game::PlayerShooting::instance->SetWeaponPower(4);
        game::PlayerShooting::instance->activeShootingMode = mode;

        double total = 0, worst = 0;
        const int frames = static_cast<int>(60 / rt.frameTime());
        for (int i = 0; i < frames; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            rt.Step();
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            total += us;
            worst = std::max(worst, us);
        }
        state.counters["mean_us"] = total / frames;
        state.counters["worst_us"] = worst;
        state.counters["live_objects"] = static_cast<double>(rt.core().liveObjectCount());
        state.counters["pooled_copies"] =
            static_cast<double>(game::PoolingController::instance->pooledObjectsList().size());
    }
}
BENCHMARK(GameFrameFiringAtPowerFour)->ArgName("mode")->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
