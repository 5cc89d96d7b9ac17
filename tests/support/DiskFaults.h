// Disks that misbehave, for tests of what the game does with them: a directory
// seen through a read-only mount, and a small disk that fills up. Both need
// mount rights (root); a test skips when it has none.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

class MountedDir {
public:
    // `dir` itself turns read-only until the mount is undone.
    static std::optional<MountedDir> ReadOnly(const std::filesystem::path& dir) {
        if (::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0) return std::nullopt;
        MountedDir m(dir);
        if (::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) return std::nullopt;
        return m;
    }
    // An empty disk of `bytes` mounted at `dir`.
    static std::optional<MountedDir> Small(const std::filesystem::path& dir, std::size_t bytes) {
        std::filesystem::create_directories(dir);
        const std::string size = "size=" + std::to_string(bytes);
        if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, size.c_str()) != 0) return std::nullopt;
        return MountedDir(dir);
    }

    MountedDir(MountedDir&& other) noexcept : dir_(std::move(other.dir_)) { other.dir_.clear(); }
    MountedDir& operator=(MountedDir&&) = delete;
    ~MountedDir() { Undo(); }
    void Undo() {
        if (!dir_.empty()) ::umount2(dir_.c_str(), MNT_DETACH);
        dir_.clear();
    }

private:
    explicit MountedDir(std::filesystem::path dir) : dir_(std::move(dir)) {}
    std::filesystem::path dir_;
};

}  // namespace testing_support
