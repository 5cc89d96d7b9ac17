// Costs of the engine core: object churn, per-frame hooks, waiting routines.
#include <benchmark/benchmark.h>

#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// Does next to nothing in its hook, so the figures show the cost of calling it rather than of its
// work.
struct Spinner : Component {
    float angle = 0;
    void OnFrame() override { angle += 1.0f; }
};

// Never finishes: each time the wait ends it waits again, so the number of routines stays the same
// through the whole run.
struct Waiter : Component {
    Routine Loop() {
        for (;;) co_await Wait(0.1f);
    }
};

void CreateAndDestroy10k(benchmark::State& state) {
    Runtime rt;
    Prefab shot("Shot", [](GameObject& go) { go.AddComponent<Spinner>(); });
    std::vector<GameObject*> made;
    made.reserve(10000);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) made.push_back(&Instantiate(shot));
        for (GameObject* go : made) Destroy(*go);
        made.clear();
        // Stepped inside the timing, so work that Destroy leaves to the frame is paid in the same
        // pass. The list is emptied first, as its pointers are of no use after that.
        rt.Step();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(CreateAndDestroy10k)->Unit(benchmark::kMillisecond);

void FrameWith10kHooks(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < 10000; ++i) CreateObject("s").AddComponent<Spinner>();
    // One step before the timing keeps first-frame work out of the figure.
    rt.Step();
    for (auto _ : state) rt.Step();
}
BENCHMARK(FrameWith10kHooks)->Unit(benchmark::kMicrosecond);

void FrameWith1kWaitingRoutines(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < 1000; ++i) {
        auto& w = CreateObject("w").AddComponent<Waiter>();
        w.StartRoutine(w.Loop());
    }
    rt.Step();
    for (auto _ : state) rt.Step();
}
BENCHMARK(FrameWith1kWaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
