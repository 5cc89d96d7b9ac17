// A level file of any bytes is refused with its errors or read whole; never a
// crash, a hang or memory past its own size.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/levels/LevelFile.h"
#include "content/prefabs/PrefabSet.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const content::NameCatalogue names = [] {
        engine::log::Init("off");
        return content::GamePrefabs().Catalogue();
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const content::LevelLoad load = content::ParseLevel("level-01.json", text, names);
    if (load.level.has_value() == !load.errors.empty()) __builtin_trap();
    for (const content::ContentError& e : load.errors) (void)e.Describe();
    return 0;
}
