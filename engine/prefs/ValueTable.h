// The typed key-value table that both stores keep in memory.
#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

#include "engine/core/Log.h"

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

// "an integer", "a float", "a string": for messages about stored values.
const char* PrefKindName(const PrefValue& value);
std::string PrefValueText(const PrefValue& value);

class ValueTable {
public:
    // A value stored with another type than asked for reads as `fallback`, and
    // the log says so once per key.
    template <class T>
    T Get(const std::string& key, T fallback) const {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        if (mismatched_.insert(key).second)
            log::Warn("preferences: '{}' holds {} ({}) where {} is expected; using the default {}", key,
                      PrefKindName(it->second), PrefValueText(it->second), PrefKindName(PrefValue(fallback)),
                      PrefValueText(PrefValue(fallback)));
        return fallback;
    }
    void Set(const std::string& key, PrefValue v) {
        values_[key] = std::move(v);
        mismatched_.erase(key);
    }
    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    void Erase(const std::string& key) { values_.erase(key); }
    void Clear() { values_.clear(); }

private:
    std::map<std::string, PrefValue> values_;
    mutable std::set<std::string> mismatched_;  // keys whose type mismatch was logged
};

}  // namespace engine
