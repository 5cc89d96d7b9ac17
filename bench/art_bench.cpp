// Painting the game's art at start-up: every picture once, as PaintAllArt does
// on launch, and each picture on its own (to find the costly ones).
//   build/release/bench/nv_bench_art --benchmark_filter=All
#include <benchmark/benchmark.h>

#include "content/art/Art.h"
#include "content/art/ArtFamilies.h"

namespace {

engine::SpriteRef PaintFresh(const content::art::ArtBook::Entry& e) {
    engine::SpritePainter painter(e.format.size, e.format.pixelsPerUnit, e.format.pivot);
    e.paint(painter);
    return painter.Finish(e.name);
}

// The launch itself: the first call paints and caches everything.
void BM_PaintAllArtAtLaunch(benchmark::State& state) {
    for (auto _ : state) content::PaintAllArt();
}
BENCHMARK(BM_PaintAllArtAtLaunch)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same work repeated without the cache, for a steadier figure.
void BM_PaintAllArt(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& e : content::art::GameArtBook().entries()) benchmark::DoNotOptimize(PaintFresh(e));
}
BENCHMARK(BM_PaintAllArt)->Unit(benchmark::kMillisecond);

const bool kEachPicture = [] {
    for (const auto& e : content::art::GameArtBook().entries())
        benchmark::RegisterBenchmark(("BM_Paint/" + e.name).c_str(), [&e](benchmark::State& state) {
            for (auto _ : state) benchmark::DoNotOptimize(PaintFresh(e));
        })->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
