// Every object template of the game, by name, made once for the whole run: what
// an editor's project would hold. Templates refer to each other by pointer, so
// they are added in the order they need each other.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/levels/LevelFile.h"
#include "engine/core/Prefab.h"

namespace content {

enum class PrefabKind { Effect, Shot, Enemy, Asteroid, Group, Pickup, Planet, Boss, MiniBoss };

class PrefabSet {
public:
    const engine::Prefab& Add(const std::string& name, PrefabKind kind, engine::Prefab::Builder build);
    // nullptr, with a log line, when no template has the name.
    const engine::Prefab* Find(const std::string& name) const;
    const engine::Prefab& Get(const std::string& name) const;

    // The names a level file may use (with each group's size).
    NameCatalogue Catalogue() const;

private:
    struct Entry {
        std::unique_ptr<engine::Prefab> prefab;
        PrefabKind kind;
    };
    std::map<std::string, Entry> entries_;
};

// The game's templates.
const PrefabSet& GamePrefabs();

}  // namespace content
