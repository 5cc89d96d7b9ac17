/*
 * Reads Linux's /proc/self/exe link and turns a failure into an empty path.
 */
#include "engine/platform/ExecutablePath.h"

namespace engine {

std::filesystem::path ExecutableDirectory() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

}  // namespace engine
