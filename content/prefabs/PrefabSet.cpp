/*
 * Keeps the object templates in a map by name and builds the game's one set on first use. The map
 * owns each template through a pointer, so a reference handed out by Add stays good while more are
 * added and when the whole set is moved. That is what lets a later template hold the address of an
 * earlier one.
 */
#include "content/prefabs/PrefabSet.h"

#include <cstdlib>

#include "content/art/WorldLook.h"
#include "content/prefabs/Parts.h"
#include "engine/core/Log.h"
#include "game/enemies/Enemy.h"

namespace content {

const engine::Prefab& PrefabSet::Add(const std::string& name, PrefabKind kind, engine::Prefab::Builder build) {
    auto prefab = std::make_unique<engine::Prefab>(name, std::move(build));
    const engine::Prefab& ref = *prefab;
    // Use a name once: a second Add under it destroys the earlier template, and pointers to that
    // one would dangle.
    entries_[name] = {std::move(prefab), kind};
    return ref;
}

const engine::Prefab* PrefabSet::Find(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        engine::log::Error("no object template named '{}'", name);
        return nullptr;
    }
    return it->second.prefab.get();
}

const engine::Prefab& PrefabSet::Get(const std::string& name) const {
    const engine::Prefab* p = Find(name);
    if (!p) std::abort();  // a template the game itself asks for: a build fault, not a content error
    return *p;
}

NameCatalogue PrefabSet::Catalogue() const {
    NameCatalogue c;
    for (const auto& [name, e] : entries_) {
        switch (e.kind) {
            case PrefabKind::Enemy:
                c.enemies.insert(name);
                break;
            case PrefabKind::Asteroid:
                c.asteroids.insert(name);
                break;
            case PrefabKind::Pickup:
                c.bonuses.insert(name);
                break;
            case PrefabKind::Planet:
                c.planets.insert(name);
                break;
            case PrefabKind::Boss:
            case PrefabKind::MiniBoss:
                // The value tells the two apart: true for a mini-boss, false for a full boss.
                c.bosses[name] = e.kind == PrefabKind::MiniBoss;
                break;
            case PrefabKind::Group:
                // A group's size is counted from the Enemy components in its template.
                c.groups[name] =
                    static_cast<int>(e.prefab->Template().GetComponentsInChildren<game::Enemy>(true).size());
                break;
            default:
                break;
        }
    }
    for (const WorldLook& w : WorldLooks()) c.backgrounds.insert(std::begin(w.nebula), std::end(w.nebula));
    return c;
}

const PrefabSet& GamePrefabs() {
    // Effects go in first because the shots fetch "ImpactFX" and "RocketBlast" with Get, which
    // aborts when a name is not there yet.
    static const PrefabSet set = [] {
        PrefabSet s;
        AddEffectPrefabs(s);
        AddShotPrefabs(s);
        AddPickupPrefabs(s);
        AddEnemyPrefabs(s);
        AddPlanetPrefabs(s);
        AddBossPrefabs(s);
        return s;
    }();
    return set;
}

}  // namespace content
