// nebula-vanguard: picks the window or headless backends and runs the game loop.
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/Options.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "engine/runtime/Runtime.h"

namespace {

std::unique_ptr<engine::PrefStore> OpenPrefs(const app::Options& opt) {
    const std::filesystem::path dir =
        opt.dataDir.empty() ? engine::DefaultDataDirectory("nebula-vanguard") : std::filesystem::path(opt.dataDir);
    if (auto store = engine::SqlitePrefStore::Open(dir / "prefs.db")) {
        engine::log::Info("saved data in {}", store->file().string());
        return store;
    }
    engine::log::Error("playing without saved progress: nothing will be kept");
    return std::make_unique<engine::MemoryPrefStore>();
}

uint64_t SeedFrom(const app::Options& opt) {
    if (opt.seed != 0) return opt.seed;
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char** argv) {
    app::Options opt;
    if (auto code = app::ParseOptions(argc, argv, opt)) return *code;
    engine::log::Init(opt.logLevel);

    engine::RuntimeOptions ro;
    ro.seed = SeedFrom(opt);
    ro.prefs = OpenPrefs(opt);
    if (!opt.headless) ro.audio = engine::SdlAudioBackend::OpenOrNull();  // headless: the null backend
    ro.network = opt.network;
    engine::log::Info("seed {}", ro.seed);
    engine::Runtime runtime(std::move(ro));

    const long frames = opt.frames.value_or(opt.headless ? 600 : -1);
    for (long i = 0; frames < 0 || i < frames; ++i) runtime.Step();
    return EXIT_SUCCESS;
}
