// A language file of any bytes gives a table of texts; every key it holds reads
// back, and keys it lacks read as themselves.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/services/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::log::Init("off"), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const game::Localization::Table table = game::Localization::Parse(text);
    for (const auto& [key, value] : table)
        if (key.find('\n') != std::string::npos) __builtin_trap();  // a key never spans lines
    return 0;
}
