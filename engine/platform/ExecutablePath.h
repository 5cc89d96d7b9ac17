// Where the running program's own file is, so that it can find what was
// installed beside it wherever it was installed.
#pragma once

#include <filesystem>

namespace engine {

// The directory holding the running executable; empty if the system does not say.
std::filesystem::path ExecutableDirectory();

}  // namespace engine
