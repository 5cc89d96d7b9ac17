// Where an application keeps its saved data: $XDG_DATA_HOME/<app>/, else
// ~/.local/share/<app>/.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

std::filesystem::path DefaultDataDirectory(const std::string& appName);

}  // namespace engine
