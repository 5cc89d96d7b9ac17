/*
 * Keeps the preferences in an SQLite table with a copy in memory. Open reads the file into table_;
 * each write then changes table_ and unsaved_, and Flush, run at once or when the outermost
 * transaction ends, saves the pending changes in one SQL transaction. When the disk refuses, they
 * stay pending and the next Flush tries again on a fresh connection. A damaged file is renamed and
 * a new one begun; a file with content that cannot be read sets leaveAlone_, which stops saving
 * for the session.
 */
#include "engine/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)";
// A delete and an insert rather than an upsert: a table that another program
// made may lack the unique key an upsert needs.
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kInsert = "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr int kBusyWaitMs = 1000;

// Extended result codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff is 5, SQLITE_BUSY.
bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }
bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// A name beside the damaged file that says when it was set aside.
fs::path AsideName(const fs::path& file) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    fs::path aside = file;
    aside += std::string(".damaged-") + stamp;
    std::error_code ec;
    // Two files set aside within the same second would share a stamp; the second gets "-2".
    for (int n = 2; fs::exists(aside, ec); ++n) {
        aside = file;
        aside += std::string(".damaged-") + stamp + "-" + std::to_string(n);
    }
    return aside;
}

fs::path WithSuffix(fs::path file, const char* suffix) { return file += suffix; }

// The file as an SQLite URI that reads it as it stands, without the index of a
// write-ahead log (which a read-only disk has no room for).
std::string ImmutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (char c : file.string()) {
        // In a URI these three would start an escape, the query or the fragment: "a#b" becomes
        // "a%23b".
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?immutable=1";
}

// What a stored cell holds, for messages: its type and the start of its text.
std::string CellText(sqlite3_stmt* st, int column) {
    static const char* const types[] = {"", "an integer", "a float", "text", "a blob", "nothing (NULL)"};
    const int type = sqlite3_column_type(st, column);
    std::string out = types[type];
    if (type == SQLITE_TEXT || type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
        const std::string shown = std::string(text ? text : "").substr(0, 40);
        out += " '" + shown + (std::char_traits<char>::length(text ? text : "") > 40 ? "...'" : "'");
    }
    return out;
}

std::string Describe(const std::map<std::string, std::optional<PrefValue>>& values, bool clearAll) {
    std::string out = clearAll ? "(everything deleted)" : "";
    for (const auto& [key, value] : values) {
        if (!out.empty()) out += ", ";
        out += key + "=" + (value ? PrefValueText(*value) : "(deleted)");
    }
    return out;
}

}  // namespace

// The store comes back even when the file could not be read. A directory that cannot be made is
// not checked here, as opening the file in Load then fails.
std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(file));
    int rc = store->Load();
    if (IsDamage(rc)) {
        store->SetAside();
        if (!store->leaveAlone_) rc = store->Load();
    }
    if (rc != SQLITE_OK && !store->leaveAlone_) store->CannotRead(rc);
    return store;
}

SqlitePrefStore::~SqlitePrefStore() {
    try {
        // One last try for what is still pending, including the writes of a transaction left open.
        // With leaveAlone_ set, Flush returns false on purpose and the reason was logged earlier.
        if (!Flush() && !leaveAlone_)
            log::Error("preferences: the last changes could not be saved to '{}': {}", file_.string(), refusal_);
    } catch (...) {
        // Out of memory on the way out: the file is still closed below, and the
        // program ends instead of terminating.
    }
    Close();
}

void SqlitePrefStore::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// Opens the file and reads every value; SQLite's result code on failure.
int SqlitePrefStore::Load() {
    int rc = Connect(Mode::Shared);
    if (rc == SQLITE_OK) rc = ReadAll();
    // Another mode helps neither damage nor a lock, so Open gets these codes at once.
    if (rc == SQLITE_OK || IsDamage(rc) || IsBusy(rc)) return rc;
    // A disk with no room for the shared-memory index of the log (full, or
    // read-only) can still be read without one.
    std::error_code ec;
    const bool logPending = fs::exists(WithSuffix(file_, "-wal"), ec);
    for (Mode mode : {Mode::Exclusive, Mode::ReadAsItStands}) {
        if (mode == Mode::ReadAsItStands && logPending) break;  // it would miss what the log holds
        if (Connect(mode) == SQLITE_OK && ReadAll() == SQLITE_OK) {
            if (mode == Mode::ReadAsItStands) mode_ = Mode::Shared;  // writes go the usual way, when they can
            return SQLITE_OK;
        }
    }
    return rc;
}

int SqlitePrefStore::Connect(Mode mode) {
    Close();
    mode_ = mode;
    const bool asItStands = mode == Mode::ReadAsItStands;
    const std::string name = asItStands ? ImmutableUri(file_) : file_.string();
    const int flags = asItStands ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, and it has to be closed.
        Close();
        return rc;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    if (asItStands) return SQLITE_OK;
    // This has to come before the first use of the log: in exclusive mode from the start, SQLite
    // keeps the log's index in its own memory and needs no -shm file.
    if (mode == Mode::Exclusive) Step("PRAGMA locking_mode=EXCLUSIVE");
    // A file that cannot change its journal mode (read-only, locked) keeps the
    // one it has; only damage stops here.
    for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kSchema})
        if (rc = Step(setup); IsDamage(rc)) return rc;
    return SQLITE_OK;
}

int SqlitePrefStore::ReadAll() {
    sqlite3_stmt* check = nullptr;
    // A sound file answers with the single row "ok", a damaged one with descriptions of what is
    // wrong. Any other first row becomes SQLITE_CORRUPT, which makes Open set the file aside.
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
        const unsigned char* verdict = sqlite3_column_text(check, 0);
        rc = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_OK) return rc;

    sqlite3_stmt* st = nullptr;
    if (rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &st, nullptr); rc != SQLITE_OK)
        return rc;
    // Load may come here more than once, and an attempt that failed midway leaves some rows
    // behind.
    table_.Clear();
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) TakeRow(st);
    sqlite3_finalize(st);
    // The values are readable but cannot be saved: this warns at the start rather than at the
    // first write.
    if (rc == SQLITE_DONE && sqlite3_db_readonly(db_, "main") == 1) Refused(SQLITE_READONLY);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// One stored row into the table. A row another program wrote can hold anything:
// what does not fit its kind is left out, and reads give the caller's default.
void SqlitePrefStore::TakeRow(sqlite3_stmt* st) {
    const unsigned char* rawKey = sqlite3_column_text(st, 0);
    if (!rawKey) {
        log::Warn("preferences: a stored value without a key is ignored");
        return;
    }
    const std::string key(reinterpret_cast<const char*>(rawKey), sqlite3_column_bytes(st, 0));
    const unsigned char* rawKind = sqlite3_column_text(st, 1);
    const std::string kind = rawKind ? reinterpret_cast<const char*>(rawKind) : "";
    // The type is taken before the cell is read as a number or text, since SQLite leaves it
    // undefined after a conversion.
    const int type = sqlite3_column_type(st, 2);
    auto reject = [&](const char* expected) {
        log::Warn("preferences: '{}' should hold {} but holds {}; the default is used until it is saved again", key,
                  expected, CellText(st, 2));
    };
    if (kind == "i") {
        const sqlite3_int64 v = sqlite3_column_int64(st, 2);
        // A stored 3000000000 fits SQLite's 64 bits but not an int, and is rejected rather than
        // cut short.
        if (type != SQLITE_INTEGER || v < INT_MIN || v > INT_MAX) return reject("a whole number of 32 bits");
        table_.Set(key, static_cast<int>(v));
    } else if (kind == "f") {
        const double v = sqlite3_column_double(st, 2);
        // A whole number is accepted, as another program may store 2 for 2.0. 1e39 is finite as a
        // double but beyond the largest float, about 3.4e38, and is rejected.
        if ((type != SQLITE_FLOAT && type != SQLITE_INTEGER) || !std::isfinite(v) ||
            std::fabs(v) > std::numeric_limits<float>::max())
            return reject("a number");
        table_.Set(key, static_cast<float>(v));
    } else if (kind == "s") {
        if (type == SQLITE_NULL) return reject("text");
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        table_.Set(key, std::string(text ? text : "", sqlite3_column_bytes(st, 2)));
    } else {
        log::Warn("preferences: '{}' has {}; ignored", key, rawKind ? "an unknown kind '" + kind + "'" : "no kind");
    }
}

void SqlitePrefStore::SetAside() {
    // The connection goes first, so that SQLite does not hold the file while it is renamed.
    Close();
    setAside_ = AsideName(file_);
    std::error_code ec;
    fs::rename(file_, setAside_, ec);
    if (ec) {
        leaveAlone_ = true;
        log::Error(
            "preferences: '{}' is damaged and cannot be moved aside ({}); it is left as it is, and this "
            "session's progress is not saved",
            file_.string(), ec.message());
        setAside_.clear();
        return;
    }
    // SQLite finds these files by the database's name. Left behind, they could be taken for the
    // new file's own; moved along, they stay with the data they belong to.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code sideEc;
        if (fs::exists(WithSuffix(file_, suffix), sideEc))
            fs::rename(WithSuffix(file_, suffix), WithSuffix(setAside_, suffix), sideEc);
    }
    log::Error("preferences: '{}' is damaged; kept as '{}', starting from defaults", file_.string(),
               setAside_.string());
}

void SqlitePrefStore::CannotRead(int rc) {
    Close();
    std::error_code ec;
    // A missing or empty file has nothing to protect, so saving stays allowed. One with content
    // may hold progress this session never saw, and writing to it could overwrite that.
    const auto size = fs::file_size(file_, ec);
    if (ec || size == 0) {
        Refused(rc);  // nothing saved there yet: saving waits until the disk allows it
        return;
    }
    leaveAlone_ = true;
    log::Error(
        "preferences: cannot read the saved progress in '{}': {}. The file is left as it is and is not "
        "written while the game runs; start the game again to play on with it",
        file_.string(), Why(rc));
}

// Runs one statement to its end; `key` and `value` fill its parameters.
int SqlitePrefStore::Step(const char* sql, const std::string* key, const PrefValue* value) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    if (key) sqlite3_bind_text(st, 1, key->data(), static_cast<int>(key->size()), SQLITE_TRANSIENT);
    if (value) {
        std::visit(
            [st](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>) {
                    sqlite3_bind_text(st, 2, "i", -1, SQLITE_STATIC);
                    sqlite3_bind_int64(st, 3, v);
                } else if constexpr (std::is_same_v<V, float>) {
                    sqlite3_bind_text(st, 2, "f", -1, SQLITE_STATIC);
                    // Widening a float to double is exact, so the cast back in TakeRow gives the
                    // same value.
                    sqlite3_bind_double(st, 3, v);
                } else {
                    sqlite3_bind_text(st, 2, "s", -1, SQLITE_STATIC);
                    sqlite3_bind_text(st, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
                }
            },
            *value);
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// True when nothing is left to save. The pending changes are dropped only after COMMIT has
// succeeded, so a failure at any step keeps them for the next try.
bool SqlitePrefStore::Flush() {
    if (leaveAlone_) return false;
    if (saved()) return true;
    // A refused save closes the connection, so it is made again here. The rows are not read again:
    // memory is newer than the file.
    int rc = db_ ? SQLITE_OK : Connect(mode_);
    const std::string batch = Describe(unsaved_, clearAll_);
    log::Debug("preferences: saving {}", batch);
    // IMMEDIATE takes the write lock now, so a locked file shows before the first change rather
    // than halfway through.
    if (rc == SQLITE_OK) rc = Step("BEGIN IMMEDIATE");
    // The wipe comes before the rows, because unsaved_ then holds only what was written after
    // DeleteAll.
    if (rc == SQLITE_OK && clearAll_) rc = Step("DELETE FROM prefs");
    for (auto it = unsaved_.begin(); rc == SQLITE_OK && it != unsaved_.end(); ++it) {
        const auto& [key, value] = *it;
        rc = Step(kDelete, &key);
        if (rc == SQLITE_OK && value) rc = Step(kInsert, &key, &*value);
    }
    if (rc == SQLITE_OK) rc = Step("COMMIT");
    if (rc != SQLITE_OK) {
        // Autocommit is off only while a transaction is open; after some errors, such as a full
        // disk, SQLite may have rolled back by itself.
        if (db_ && !sqlite3_get_autocommit(db_)) Step("ROLLBACK");
        Refused(rc);
        Close();  // the next try opens the file afresh: it may be writable by then
        return false;
    }
    ++commits_;
    unsaved_.clear();
    clearAll_ = false;
    log::Debug("preferences: saved {}", batch);
    if (!refusal_.empty()) log::Info("preferences: progress is saved to '{}' again", file_.string());
    refusal_.clear();
    return true;
}

// Says once why the disk refuses, until a save goes through.
void SqlitePrefStore::Refused(int rc) {
    const std::string why = Why(rc);
    // Each write made while the disk refuses comes back here, so a reason is logged again only
    // when it differs from the last.
    if (why == refusal_) return;
    refusal_ = why;
    log::Warn(
        "preferences: cannot save to '{}': {}. Progress is kept while the game runs and saved as soon as the "
        "disk allows it",
        file_.string(), why);
}

std::string SqlitePrefStore::Why(int rc) const {
    switch (rc & 0xff) {
        case SQLITE_READONLY:
            return "it is read-only";
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program holds a lock on it";
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return "it cannot be opened";
        default:
            return std::string("the disk reported an error (") + sqlite3_errstr(rc) + ")";
    }
}

void SqlitePrefStore::Write(const std::string& key, PrefValue value) {
    // A later write to a key replaces the pending one: setting it to 1 and then 2 in one
    // transaction saves a single row with 2. The copy is made before the next line moves the value
    // away.
    unsaved_[key] = value;
    table_.Set(key, std::move(value));
    // The caller is not told of a refused save: the change stays in unsaved_ and goes out with a
    // later Flush.
    if (depth_ == 0) Flush();
}

void SqlitePrefStore::DeleteKey(const std::string& key) {
    // The key stays pending without a value, which tells Flush to delete its row; merely dropping
    // it from unsaved_ would leave the old row in the file.
    unsaved_[key] = std::nullopt;
    table_.Erase(key);
    if (depth_ == 0) Flush();
}

void SqlitePrefStore::DeleteAll() {
    // Earlier pending changes mean nothing once the whole table is wiped.
    unsaved_.clear();
    clearAll_ = true;
    table_.Clear();
    if (depth_ == 0) Flush();
}

void SqlitePrefStore::CommitTransaction() {
    // A commit without a begin is ignored, and an inner one only lowers the depth: two nested
    // transactions go 1, 2, 1, 0 and save once, at 0.
    if (depth_ > 0 && --depth_ == 0) Flush();
}

}  // namespace engine
