#include "engine/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// A name beside the damaged file that says when it was set aside.
fs::path AsideName(const fs::path& file) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    fs::path aside = file;
    aside += std::string(".damaged-") + stamp;
    for (int n = 2; fs::exists(aside); ++n) {
        aside = file;
        aside += std::string(".damaged-") + stamp + "-" + std::to_string(n);
    }
    return aside;
}

}  // namespace

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(file));
    if (store->Connect() && store->LoadAll()) return store;

    store->Close();
    if (fs::exists(file)) {
        store->setAside_ = AsideName(file);
        fs::rename(file, store->setAside_, ec);
        if (ec) {
            log::Error("preferences: cannot move the damaged '{}' aside: {}", file.string(), ec.message());
            return nullptr;
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            fs::path side = file;
            side += suffix;
            fs::path sideAside = store->setAside_;
            sideAside += suffix;
            if (fs::exists(side)) fs::rename(side, sideAside, ec);
        }
        log::Error("preferences: '{}' is damaged; kept as '{}', starting from defaults", file.string(),
                   store->setAside_.string());
    }
    if (store->Connect() && store->LoadAll()) return store;
    log::Error("preferences: cannot open '{}'", file.string());
    return nullptr;
}

SqlitePrefStore::~SqlitePrefStore() { Close(); }

void SqlitePrefStore::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePrefStore::Connect() {
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db_, 2000);
    char* err = nullptr;
    const std::string setup = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; ") + kSchema + ";";
    if (sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        log::Warn("preferences: '{}': {}", file_.string(), err ? err : "unknown error");
        sqlite3_free(err);
        return false;
    }
    return true;
}

bool SqlitePrefStore::LoadAll() {
    sqlite3_stmt* check = nullptr;
    bool ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
              sqlite3_step(check) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok) {
        log::Warn("preferences: '{}' fails its integrity check", file_.string());
        return false;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) return false;
    table_.Clear();
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const std::string kind = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        if (kind == "i") {
            table_.Set(key, static_cast<int>(sqlite3_column_int64(st, 2)));
        } else if (kind == "f") {
            table_.Set(key, static_cast<float>(sqlite3_column_double(st, 2)));
        } else if (kind == "s") {
            const unsigned char* text = sqlite3_column_text(st, 2);
            table_.Set(key, std::string(text ? reinterpret_cast<const char*>(text) : ""));
        } else {
            log::Warn("preferences: key '{}' has an unknown kind '{}'; ignored", key, kind);
        }
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

bool SqlitePrefStore::Exec(const char* sql, const std::string& key, const PrefValue* value) {
    if (!db_) return false;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) {
        log::Error("preferences: {}", sqlite3_errmsg(db_));
        return false;
    }
    if (sqlite3_bind_parameter_count(st) >= 1) sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (value) {
        std::visit(
            [st](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>) {
                    sqlite3_bind_text(st, 2, "i", -1, SQLITE_STATIC);
                    sqlite3_bind_int64(st, 3, v);
                } else if constexpr (std::is_same_v<V, float>) {
                    sqlite3_bind_text(st, 2, "f", -1, SQLITE_STATIC);
                    sqlite3_bind_double(st, 3, v);
                } else {
                    sqlite3_bind_text(st, 2, "s", -1, SQLITE_STATIC);
                    sqlite3_bind_text(st, 3, v.c_str(), -1, SQLITE_TRANSIENT);
                }
            },
            *value);
    }
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    if (!ok) log::Error("preferences: writing '{}' failed: {}", key, sqlite3_errmsg(db_));
    sqlite3_finalize(st);
    return ok;
}

void SqlitePrefStore::Write(const std::string& key, PrefValue value) {
    Exec(kUpsert, key, &value);
    table_.Set(key, std::move(value));  // the session keeps the value even if the disk refused it
}

void SqlitePrefStore::DeleteKey(const std::string& key) {
    Exec("DELETE FROM prefs WHERE key = ?1", key, nullptr);
    table_.Erase(key);
}

void SqlitePrefStore::DeleteAll() {
    Exec("DELETE FROM prefs", "", nullptr);
    table_.Clear();
}

}  // namespace engine
