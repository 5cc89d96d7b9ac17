#include "engine/prefs/DataDirectory.h"

#include <cstdlib>

namespace engine {

std::filesystem::path DefaultDataDirectory(const std::string& appName) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / appName;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / appName;
}

}  // namespace engine
