/*
 * Keeps painted pixels on disk, one file per picture, recipe and version. Fetch derives the path
 * and key, tries Read, and when that yields nothing runs the painter and passes the result to
 * Write. Read and Write both take the header's layout from HeaderOf, so a change there makes
 * existing entries fail the checks and be painted again. A failed write costs only the stored
 * copy: the caller still gets the pixels.
 */
#include "engine/render/sprite/PictureCache.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <fstream>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr char kPictureMagic[8] = {'N', 'V', 'P', 'I', 'C', '0', '1', '\n'};
// An entry's temporary file is its name followed by this and who is writing it.
constexpr std::string_view kTemporaryMark = ".pic.tmp-";
constexpr uint64_t kFnvOffset = 14695981039346656037ull, kFnvPrime = 1099511628211ull;

// FNV-1a, byte by byte. The result is part of the file name, so changing it makes stored entries
// impossible to find.
uint64_t HashOf(const std::string& text) {
    uint64_t h = kFnvOffset;
    for (unsigned char c : text) h = (h ^ c) * kFnvPrime;
    return h;
}

// FNV-1a over whole 64-bit words, then the bytes left: enough to see a damaged
// file, and eight times quicker than byte by byte.
uint64_t ChecksumOf(const uint8_t* data, std::size_t size) {
    // 20 bytes are taken as two words and then four single bytes. The memcpy reads a word without
    // requiring aligned data.
    uint64_t h = kFnvOffset;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, 8);
        h = (h ^ word) * kFnvPrime;
    }
    for (; i < size; ++i) h = (h ^ data[i]) * kFnvPrime;
    return h;
}

// Letters, digits, '-' and '_' stay; anything else becomes '_'.
std::string FileNameOf(const std::string& name) {
    // The cast matters because isalnum is undefined for negative char values. Dots are replaced
    // too, which RemoveOthers relies on to tell where the name ends.
    std::string safe = name.empty() ? "_" : name;
    for (char& c : safe)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return safe;
}

// Negative sides count as 0, and widening before the multiplication keeps large pictures from
// overflowing int.
std::size_t PixelBytes(int width, int height) {
    return static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4;
}

// The header as it is laid out on disk, before the pixels.
std::string HeaderOf(const std::string& key, int width, int height, uint64_t checksum) {
    // Magic (8 bytes), key length (4), key, width (4), height (4), checksum (8): 28 bytes plus the
    // key, with numbers in the machine's own byte order. The checksum must stay last, since Read
    // finds it by counting back from the end.
    std::string header(kPictureMagic, sizeof kPictureMagic);
    auto put = [&header](auto value) { header.append(reinterpret_cast<const char*>(&value), sizeof value); };
    put(static_cast<uint32_t>(key.size()));
    header += key;
    put(static_cast<uint32_t>(width));
    put(static_cast<uint32_t>(height));
    put(checksum);
    return header;
}

}  // namespace

PictureCache::PictureCache(fs::path directory, std::string version)
    : directory_(std::move(directory)), version_(std::move(version)) {
    RemoveAbandonedTemporaries();
}

void PictureCache::RemoveAbandonedTemporaries() const {
    // Age is what separates an abandoned file from one that another process is still writing in
    // the same folder. A folder that does not exist yet sets the error code and ends the loop at
    // once.
    const auto oldest = fs::file_time_type::clock::now() - kAbandonedAfter;
    int removed = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator(directory_, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (it->path().filename().string().find(kTemporaryMark) == std::string::npos) continue;
        // Kept apart from the loop's own error code, so that one file vanishing or refusing
        // removal does not stop the sweep.
        std::error_code fileError;
        const auto written = fs::last_write_time(it->path(), fileError);
        if (!fileError && written < oldest && fs::remove(it->path(), fileError)) ++removed;
    }
    if (removed > 0)
        log::Info("picture cache: removed {} temporary file{} left by interrupted writes in {}", removed,
                  removed == 1 ? "" : "s", directory_.string());
}

std::string PictureCache::KeyOf(const std::string& name, const std::string& recipe) const {
    return fmt::format("{}\n{}\n{}", name, recipe, version_);
}

fs::path PictureCache::EntryFor(const std::string& name, const std::string& recipe) const {
    // The picture "rock/1" becomes "rock_1.", 16 hex digits and ".pic". The hash covers the
    // unaltered name, the recipe and the version, so a change to one of them leads to another
    // file.
    return directory_ / fmt::format("{}.{:016x}.pic", FileNameOf(name), HashOf(KeyOf(name, recipe)));
}

std::vector<uint8_t> PictureCache::Fetch(const std::string& name, const std::string& recipe, int width, int height,
                                         const Paint& paint) const {
    const fs::path file = EntryFor(name, recipe);
    const std::string key = KeyOf(name, recipe);
    if (auto stored = Read(file, key, width, height)) return std::move(*stored);
    // No lock is held here, so two threads missing the same entry may both paint it; the later
    // rename then replaces the earlier file.
    std::vector<uint8_t> pixels = paint();
    // Read expects exactly this many bytes, so a short result is padded with transparent black and
    // a long one cut.
    pixels.resize(PixelBytes(width, height), 0);
    Write(file, key, name, width, height, pixels);
    return pixels;
}

std::optional<std::vector<uint8_t>> PictureCache::Read(const fs::path& file, const std::string& key, int width,
                                                       int height) const {
    // Opening at the end lets tellg give the file's size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;  // not made yet
    const auto size = static_cast<std::size_t>(in.tellg());
    // The checksum is not known yet, so 0 fills its place and the comparison below stops just
    // before it.
    const std::string expected = HeaderOf(key, width, height, 0);
    const std::size_t checksumAt = expected.size() - sizeof(uint64_t);
    std::vector<uint8_t> pixels(PixelBytes(width, height));
    const char* damage = nullptr;
    // Checking the size first turns away a truncated file before its contents are read.
    if (size != expected.size() + pixels.size()) {
        damage = "its size is wrong";
    } else {
        std::string header(expected.size(), '\0');
        in.seekg(0);
        in.read(header.data(), static_cast<std::streamsize>(header.size()));
        in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
        uint64_t stored = 0;
        // The header string already has its full length, so this copy stays in bounds even after a
        // failed read; the value is used only once the stream has proved good. The header
        // comparison includes the whole key, so two pictures whose hashes collide are not mistaken
        // for each other.
        std::memcpy(&stored, header.data() + checksumAt, sizeof stored);
        if (!in)
            damage = "it cannot be read";
        else if (header.compare(0, checksumAt, expected, 0, checksumAt) != 0)
            damage = "its header is not this picture's";
        else if (stored != ChecksumOf(pixels.data(), pixels.size()))
            damage = "its checksum is wrong";
    }
    if (!damage) return pixels;
    log::Warn("picture cache: {} is damaged ({}); painting it again", file.string(), damage);
    return std::nullopt;
}

void PictureCache::Write(const fs::path& file, const std::string& key, const std::string& name, int width, int height,
                         const std::vector<uint8_t>& pixels) const {
    // The process id keeps processes apart, and this counter keeps threads and successive writes
    // within one process apart.
    static std::atomic<unsigned> serial{0};
    // "rock.<hash>.pic" is written as "rock.<hash>.pic.tmp-412-0". It does not end in ".pic", so
    // RemoveOthers passes over it.
    const fs::path temporary =
        fs::path(file).replace_extension().concat(fmt::format("{}{}-{}", kTemporaryMark, ::getpid(), serial++));
    std::error_code ec;
    fs::create_directories(directory_, ec);
    if (!ec) {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const std::string header = HeaderOf(key, width, height, ChecksumOf(pixels.data(), pixels.size()));
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
        // Closing before the test flushes the buffer, so a full disk shows up here and not after
        // the rename.
        out.close();
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    // The temporary file is in the same folder, so the rename swaps in the finished file in one
    // step and readers do not meet a half-written entry.
    if (!ec) fs::rename(temporary, file, ec);
    if (ec) {
        // A separate code, so that the clean-up does not overwrite the error about to be logged.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        std::call_once(toldWriteFailure_, [&] {
            log::Warn("picture cache: cannot write in {} ({}); pictures are painted at each start", directory_.string(),
                      ec.message());
        });
        return;
    }
    // Older entries go only after the new one is in place.
    RemoveOthers(name, file);
}

// Entries of the same picture made by an earlier recipe or version.
void PictureCache::RemoveOthers(const std::string& name, const fs::path& keep) const {
    // The dot keeps "rock" from matching the entries of "rock2".
    const std::string prefix = FileNameOf(name) + '.';
    std::error_code ec;
    for (auto it = fs::directory_iterator(directory_, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        const std::string file = path.filename().string();
        // <name>.<16 hex digits>.pic: the name itself holds no '.'.
        if (path == keep || !file.starts_with(prefix) || file.size() != prefix.size() + 16 + 4 ||
            !file.ends_with(".pic"))
            continue;
        std::error_code ignored;
        fs::remove(path, ignored);
    }
}

}  // namespace engine
