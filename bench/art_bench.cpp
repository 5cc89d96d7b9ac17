// Painting the game's art at start-up: every picture once, as PaintAllArt does
// on launch, the same pictures read back from the disk cache, as a later start
// does, and each picture on its own (to find the costly ones).
//   build/release/bench/nv_bench_art --benchmark_filter=All
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "content/art/Art.h"
#include "content/art/ArtFamilies.h"
#include "engine/render/sprite/PictureCache.h"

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

// Every picture read from a cache folder that a first pass filled.
void BM_ReadAllArtFromCache(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("nv-bench-art-cache-" + std::to_string(::getpid()));
    const engine::PictureCache cache(dir, content::ArtVersion());
    double bytes = 0;
    const auto fetchAll = [&] {
        bytes = 0;
        for (const auto& e : content::art::GameArtBook().entries()) {
            const auto surface = engine::SpritePainter::SurfaceFor(e.format.size, e.format.pixelsPerUnit);
            const auto pixels = cache.Fetch(e.name, engine::SpriteFactory::RecipeOf(e.format), surface.width,
                                            surface.height, [&e] { return PaintFresh(e)->texture()->pixels(); });
            bytes += static_cast<double>(pixels.size());
        }
    };
    fetchAll();
    for (auto _ : state) fetchAll();
    std::filesystem::remove_all(dir);
    state.counters["MiB"] = bytes / (1024 * 1024);
}
BENCHMARK(BM_ReadAllArtFromCache)->Unit(benchmark::kMillisecond);

const bool kEachPicture = [] {
    for (const auto& e : content::art::GameArtBook().entries())
        benchmark::RegisterBenchmark(("BM_Paint/" + e.name).c_str(), [&e](benchmark::State& state) {
            for (auto _ : state) benchmark::DoNotOptimize(PaintFresh(e));
        })->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
