// A preference store that lives only in memory, for tests.
#pragma once

#include "engine/prefs/PrefStore.h"
#include "engine/prefs/ValueTable.h"

namespace engine {

class MemoryPrefStore final : public PrefStore {
public:
    void SetInt(const std::string& key, int value) override { table_.Set(key, value); }
    void SetFloat(const std::string& key, float value) override { table_.Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override { table_.Set(key, value); }
    int GetInt(const std::string& key, int fallback) const override { return table_.Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback) const override { return table_.Get(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        return table_.Get(key, fallback);
    }
    bool HasKey(const std::string& key) const override { return table_.Has(key); }
    void DeleteKey(const std::string& key) override { table_.Erase(key); }
    void DeleteAll() override { table_.Clear(); }

private:
    ValueTable table_;
};

}  // namespace engine
