// The object pool's request at 5,000 copies of 10 templates, against the plain
// walk over every copy that the pool's contract describes.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/runtime/Runtime.h"
#include "game/scene/PoolingController.h"

using namespace engine;
using game::PoolingController;

namespace {

constexpr int kTemplates = 10;
constexpr int kCopiesEach = 500;

struct Setup {
    Runtime rt;
    std::vector<std::unique_ptr<Prefab>> prefabs;
    PoolingController* pool;

    Setup() {
        for (int t = 0; t < kTemplates; ++t) {
            std::string name = "T";
            name += std::to_string(t);
            prefabs.push_back(std::make_unique<Prefab>(name, [](GameObject&) {}));
        }
        pool = &CreateObject("Pool").AddComponent<PoolingController>();
        for (auto& p : prefabs) pool->poolingObjectsClass.push_back({p.get(), kCopiesEach});
        rt.Step();
        // The worst case for a walk: all but the last copy of every template busy.
        for (const auto& ref : pool->pooledObjectsList()) ref->SetActive(true);
        for (auto& p : prefabs) {
            GameObject* last = nullptr;
            for (const auto& ref : pool->pooledObjectsList())
                if (ref->name() == p->CloneName()) last = ref.get();
            last->SetActive(false);
        }
    }
    ~Setup() { PoolingController::instance.reset(); }
};

GameObject* PlainWalk(const std::vector<LastingRef<GameObject>>& list, const Prefab& p) {
    const std::string name = p.name() + "(Clone)";
    for (const auto& ref : list)
        if (GameObject* go = ref.get(); go && !go->activeSelf() && go->name() == name) return go;
    return nullptr;
}

void PoolRequest_Indexed(benchmark::State& state) {
    Setup s;
    int t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&s.pool->GetPoolingObject(*s.prefabs[t]));
        t = (t + 1) % kTemplates;
    }
}
BENCHMARK(PoolRequest_Indexed);

void PoolRequest_PlainWalk(benchmark::State& state) {
    Setup s;
    int t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainWalk(s.pool->pooledObjectsList(), *s.prefabs[t]));
        t = (t + 1) % kTemplates;
    }
}
BENCHMARK(PoolRequest_PlainWalk);

// A busy frame: take, activate and later return copies, as spawners do.
void PoolCycle_Indexed(benchmark::State& state) {
    Setup s;
    int t = 0;
    for (auto _ : state) {
        GameObject& go = s.pool->GetPoolingObject(*s.prefabs[t]);
        go.SetActive(true);
        go.SetActive(false);
        t = (t + 1) % kTemplates;
    }
}
BENCHMARK(PoolCycle_Indexed);

}  // namespace
