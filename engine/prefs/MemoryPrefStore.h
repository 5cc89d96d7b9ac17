// A preference store that lives only in memory, for tests. It counts its
// commits as the disk store would, so that tests can see what is saved as one.
#pragma once

#include "engine/prefs/PrefStore.h"
#include "engine/prefs/ValueTable.h"

namespace engine {

// Keeps the values in a ValueTable and passes each change through Write, which applies it, marks
// the store dirty and commits at once unless a transaction is open. Begin and Commit only track
// the nesting depth; the outermost commit counts as one save, and only when something was written.
// Reads see a change straight away, even inside a transaction.
class MemoryPrefStore final : public PrefStore {
public:
    void SetInt(const std::string& key, int value) override {
        Write([&] { table_.Set(key, value); });
    }
    void SetFloat(const std::string& key, float value) override {
        Write([&] { table_.Set(key, value); });
    }
    void SetString(const std::string& key, const std::string& value) override {
        Write([&] { table_.Set(key, value); });
    }
    int GetInt(const std::string& key, int fallback) const override { return table_.Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback) const override { return table_.Get(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        return table_.Get(key, fallback);
    }
    bool HasKey(const std::string& key) const override { return table_.Has(key); }
    void DeleteKey(const std::string& key) override {
        // Counts as a write even when the key was not there.
        Write([&] { table_.Erase(key); });
    }
    void DeleteAll() override {
        Write([&] { table_.Clear(); });
    }

    void BeginTransaction() override { ++depth_; }
    void CommitTransaction() override {
        // A commit without a begin is ignored. Begin, Begin, SetInt, Commit, Commit goes through
        // depths 1, 2, 2, 1, 0 and adds one to commits_.
        if (depth_ > 0 && --depth_ == 0 && dirty_) Commit();
    }
    int commits() const override { return commits_; }

private:
    template <class F>
    void Write(F&& change) {
        change();
        dirty_ = true;
        if (depth_ == 0) Commit();
    }
    void Commit() {
        ++commits_;
        dirty_ = false;
    }

    ValueTable table_;
    int depth_ = 0;
    int commits_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
