// A preference file that any program could have written: rows of any key, kind
// and value (or, when the input is a database file itself, any bytes of one).
// Opening it and starting the game's progress from it never crashes, and never
// loses a value it could read.
//
// Input: a raw SQLite file (starting "SQLite format 3"), or lines of
// key<TAB>kind<TAB>type<TAB>value, where type is i (integer), f (float),
// t (text), b (blob) or n (NULL), and a key or kind of \N is NULL.
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "engine/runtime/Runtime.h"
#include "game/progress/GalaxyManager.h"
#include "game/services/SoundManager.h"

namespace fs = std::filesystem;

namespace {

void BindText(sqlite3_stmt* st, int column, const std::string& text) {
    if (text == "\\N")
        sqlite3_bind_null(st, column);
    else
        sqlite3_bind_text(st, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void WriteRows(const fs::path& file, const std::string& input) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "BEGIN; CREATE TABLE prefs (key TEXT, kind TEXT, value)", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES (?1, ?2, ?3)", -1, &st, nullptr);
    std::istringstream lines(input);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string key, kind, type, value;
        if (!std::getline(fields, key, '\t') || !std::getline(fields, kind, '\t') || !std::getline(fields, type, '\t'))
            continue;
        std::getline(fields, value);
        BindText(st, 1, key);
        BindText(st, 2, kind);
        if (type == "i")
            sqlite3_bind_int64(st, 3, std::strtoll(value.c_str(), nullptr, 10));
        else if (type == "f")
            sqlite3_bind_double(st, 3, std::strtod(value.c_str(), nullptr));
        else if (type == "b")
            sqlite3_bind_blob(st, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        else if (type == "n")
            sqlite3_bind_null(st, 3);
        else
            sqlite3_bind_text(st, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path dir = [] {
        engine::log::Init("off");
        // In memory where there is such a disk: every save waits for its sync.
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("nv-fuzz-prefs-" + std::to_string(getpid()));
    }();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.db";
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (input.rfind("SQLite format 3", 0) == 0)
        std::ofstream(file, std::ios::binary) << input;
    else
        WriteRows(file, input);

    engine::RuntimeOptions options;
    options.prefs = engine::SqlitePrefStore::Open(file);
    {
        engine::Runtime runtime(std::move(options));
        auto& progress = engine::CreateObject("GalaxyManager").AddComponent<game::GalaxyManager>();
        progress.TOTAL_LEVEL = 60;
        progress.NaveCost = {0, 300, 900, 2000};
        progress.LoadData();
        progress.Init();
        (void)game::SoundManager::IsMusicOn();
        (void)game::SoundManager::IsSoundOn();
        progress.Coins = engine::SaturatingAdd(progress.Coins, 1);
        progress.SaveData();
        if (engine::Prefs::GetInt("Coins", 0) != progress.Coins) __builtin_trap();
    }
    fs::remove_all(dir);
    return 0;
}
