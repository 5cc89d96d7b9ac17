/*
 * Builds the per-application paths from the environment; nothing is created on disk here.
 */
#include "engine/prefs/DataDirectory.h"

#include <cstdlib>

namespace engine {

namespace {
std::filesystem::path XdgDirectory(const char* variable, const std::filesystem::path& underHome,
                                   const std::string& appName) {
    // A variable set to an empty string counts as unset.
    if (const char* xdg = std::getenv(variable); xdg && *xdg) return std::filesystem::path(xdg) / appName;
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative to the working directory: app "demo" gives
    // ./.local/share/demo.
    return std::filesystem::path(home && *home ? home : ".") / underHome / appName;
}
}  // namespace

std::filesystem::path DefaultDataDirectory(const std::string& appName) {
    return XdgDirectory("XDG_DATA_HOME", std::filesystem::path(".local") / "share", appName);
}

std::filesystem::path DefaultCacheDirectory(const std::string& appName) {
    return XdgDirectory("XDG_CACHE_HOME", ".cache", appName);
}

}  // namespace engine
