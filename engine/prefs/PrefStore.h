// The persistent key-value preference store: integer, float and string values by
// key. A value stored with another type reads as the caller's default. Writes
// made inside a transaction reach the disk together or not at all.
#pragma once

#include <optional>
#include <string>

namespace engine {

class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Writes between Begin and Commit are saved as one; a transaction begun
    // inside another joins it. Use PrefTransaction rather than these.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;
    // How many times writes have been saved as one (a write outside any
    // transaction counts on its own).
    virtual int commits() const = 0;
};

// What components call; reads and writes the running game's store.
struct Prefs {
    static void Bind(PrefStore* store);
    static PrefStore& Store();

    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static int GetInt(const std::string& key, int fallback = 0) { return Store().GetInt(key, fallback); }
    static float GetFloat(const std::string& key, float fallback = 0) { return Store().GetFloat(key, fallback); }
    static std::string GetString(const std::string& key, const std::string& fallback = "") {
        return Store().GetString(key, fallback);
    }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
};

}  // namespace engine
