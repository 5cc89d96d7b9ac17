// Where an application keeps its files: saved data in $XDG_DATA_HOME/<app>/,
// else ~/.local/share/<app>/; what it can make again (a cache) in
// $XDG_CACHE_HOME/<app>/, else ~/.cache/<app>/.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

std::filesystem::path DefaultDataDirectory(const std::string& appName);
std::filesystem::path DefaultCacheDirectory(const std::string& appName);

}  // namespace engine
