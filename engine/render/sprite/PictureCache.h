// PictureCache: pictures kept on disk between runs, so that one painted once is
// read back instead of painted again. An entry is found by what the picture is
// made from (its name, its recipe and the version of the painting code) and is
// trusted only when its header, size and checksum all agree: a missing, stale
// or damaged entry is painted again and replaced (a damaged one with a log
// line). Entries are written whole or not at all, to a temporary file renamed
// into place, and an entry replaced by a newer recipe is removed. The folder is
// made on the first write: nothing is written until a picture is painted.
// Opening the cache removes the temporary files of writes that were killed
// before their rename: those left alone for longer than any write takes.
// Any thread may use it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PictureCache {
public:
    using Paint = std::function<std::vector<uint8_t>()>;

    // No live writer leaves its temporary file untouched this long.
    static constexpr std::chrono::minutes kAbandonedAfter{10};

    PictureCache(std::filesystem::path directory, std::string version);

    // The width x height RGBA pixels of `name` as `recipe` makes them: those of
    // its entry, or those `paint` gives, which are then stored.
    std::vector<uint8_t> Fetch(const std::string& name, const std::string& recipe, int width, int height,
                               const Paint& paint) const;

    // The file of that entry.
    std::filesystem::path EntryFor(const std::string& name, const std::string& recipe) const;
    const std::filesystem::path& directory() const { return directory_; }

private:
    std::string KeyOf(const std::string& name, const std::string& recipe) const;
    std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file, const std::string& key, int width,
                                             int height) const;
    void Write(const std::filesystem::path& file, const std::string& key, const std::string& name, int width,
               int height, const std::vector<uint8_t>& pixels) const;
    void RemoveOthers(const std::string& name, const std::filesystem::path& keep) const;
    void RemoveAbandonedTemporaries() const;

    std::filesystem::path directory_;
    std::string version_;
    mutable std::once_flag toldWriteFailure_;
};

}  // namespace engine
