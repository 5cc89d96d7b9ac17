// The typed key-value table that both stores keep in memory.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class ValueTable {
public:
    template <class T>
    T Get(const std::string& key, T fallback) const {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return fallback;  // stored with another type
    }
    void Set(const std::string& key, PrefValue v) { values_[key] = std::move(v); }
    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    void Erase(const std::string& key) { values_.erase(key); }
    void Clear() { values_.clear(); }

private:
    std::map<std::string, PrefValue> values_;
};

}  // namespace engine
