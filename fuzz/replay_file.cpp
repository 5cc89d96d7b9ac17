// A replay file of any bytes is either refused with a message that names the
// line, or read; a log that is read writes out to text that reads back to the
// same log.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/ReplayLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::log::Init("off"), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto log = engine::ReplayLog::Parse(text, "test", error);
    if (!log) {
        if (error.rfind("line ", 0) != 0) __builtin_trap();  // a refusal says where
        return 0;
    }
    std::string again;
    const auto reread = engine::ReplayLog::Parse(log->Write(), "test", again);
    if (!reread || reread->frames.size() != log->frames.size() || reread->seed != log->seed ||
        !(reread->clock == log->clock))
        __builtin_trap();
    return 0;
}
