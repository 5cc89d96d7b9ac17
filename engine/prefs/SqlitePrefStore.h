// The preference store on SQLite. Every write is committed (WAL, full sync)
// before the call returns. A damaged file is moved aside with a timestamp, never
// deleted, and the store starts empty.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/prefs/PrefStore.h"
#include "engine/prefs/ValueTable.h"

struct sqlite3;

namespace engine {

class SqlitePrefStore final : public PrefStore {
public:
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

    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved at opening, if it was.
    const std::filesystem::path& setAside() const { return setAside_; }

private:
    explicit SqlitePrefStore(std::filesystem::path file) : file_(std::move(file)) {}
    bool Connect();
    bool LoadAll();
    void Close();
    void Write(const std::string& key, PrefValue value);
    bool Exec(const char* sql, const std::string& key, const PrefValue* value);

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    sqlite3* db_ = nullptr;
    ValueTable table_;  // reads are served from memory; we are the only writer
};

}  // namespace engine
