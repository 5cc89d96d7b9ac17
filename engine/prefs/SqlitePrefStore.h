// The preference store on SQLite (WAL, full sync). A write is on disk when the
// call returns, or, inside a transaction, when the outermost one ends. Reads are
// served from memory: this store is the file's only writer.
//
// When something goes wrong, what the file holds is never replaced by defaults:
// - a file that SQLite reports as not a database, or corrupt, is moved aside with
//   a timestamp (kept, never deleted) and the store starts empty;
// - a file that cannot be written (read-only, locked by another program, a full
//   disk, an I/O error) stays as it is: the values live on in memory, the log says
//   so once, and every later save, and closing the store, tries again;
// - a file that holds data but cannot be read stays as it is and is not written
//   at all while this store lives, since the game would save defaults over it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/prefs/PrefStore.h"
#include "engine/prefs/ValueTable.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefStore final : public PrefStore {
public:
    // Never empty: at worst a store that keeps its values in memory only.
    static std::unique_ptr<SqlitePrefStore> Open(const std::filesystem::path& file);
    ~SqlitePrefStore() override;

    void SetInt(const std::string& key, int value) override { Write(key, value); }
    void SetFloat(const std::string& key, float value) override { Write(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Write(key, value); }
    int GetInt(const std::string& key, int fallback) const override { return table_.Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback) const override { return table_.Get(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        return table_.Get(key, fallback);
    }
    bool HasKey(const std::string& key) const override { return table_.Has(key); }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    void BeginTransaction() override { ++depth_; }
    void CommitTransaction() override;
    int commits() const override { return commits_; }

    // Tries again to save what the disk refused so far; true when all is saved.
    bool Flush();

    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved at opening, if it was.
    const std::filesystem::path& setAside() const { return setAside_; }
    // Everything written so far is on disk.
    bool saved() const { return unsaved_.empty() && !clearAll_; }
    // The file could not be read, so this store never writes it.
    bool leavesFileAlone() const { return leaveAlone_; }

private:
    // How the file is opened: as usual; holding its lock, with no shared-memory
    // index (a full disk has no room for one); read-only as it stands (a
    // read-only disk with no index beside the file).
    enum class Mode { Shared, Exclusive, ReadAsItStands };

    explicit SqlitePrefStore(std::filesystem::path file) : file_(std::move(file)) {}
    int Load();
    int Connect(Mode mode);
    int ReadAll();
    void TakeRow(sqlite3_stmt* row);
    void SetAside();
    void CannotRead(int rc);
    void Close();
    void Write(const std::string& key, PrefValue value);
    int Step(const char* sql, const std::string* key = nullptr, const PrefValue* value = nullptr);
    void Refused(int rc);
    std::string Why(int rc) const;

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    sqlite3* db_ = nullptr;
    Mode mode_ = Mode::Shared;
    ValueTable table_;
    std::map<std::string, std::optional<PrefValue>> unsaved_;  // empty value: deleted
    bool clearAll_ = false;
    bool leaveAlone_ = false;
    int depth_ = 0;
    int commits_ = 0;
    std::string refusal_;  // why the disk last refused; empty once all is saved
};

}  // namespace engine
