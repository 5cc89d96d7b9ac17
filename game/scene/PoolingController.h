// PoolingController: reusable copies of object templates. A copy is free while
// its own active flag is off; callers take one, place it and activate it, and
// return it by deactivating it. The pool never refuses: it grows on demand.
//
// A copy belongs to the template it was made from, whatever its name: two
// templates that share a name never share copies. Each return to the pool ends
// the copy's life (engine::GameObject::BeginNewLife), so whoever held it in its
// last use (a wave's firing routine, a beam's target) no longer reaches it.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace game {

struct PoolingObjects {
    const engine::Prefab* pooledPrefab = nullptr;
    int count = 0;
};

class PoolingController : public engine::Component, private engine::ObjectObserver {
public:
    static inline engine::Ref<PoolingController> instance;

    std::vector<PoolingObjects> poolingObjectsClass;

    void OnCreated() override;
    void OnFirstFrame() override { CreateNewList(); }
    void OnDestroyed() override;

    void CreateNewList();
    // An inactive copy of `prefab`: its first free one in creation order, or a new one.
    engine::GameObject& GetPoolingObject(const engine::Prefab& prefab);
    engine::GameObject& AddNewObject(const engine::Prefab& prefab);

    // Take from the pool or make a copy: an active copy of `prefab` at `where`,
    // turned `degrees`, taken from the pool when `pooled` and a pool runs, else new.
    static engine::GameObject& Spawn(const engine::Prefab& prefab, bool pooled, engine::Vector3 where,
                                     float degrees = 0);
    // Return to the pool or destroy: a pooled copy is deactivated (free again, its
    // life over); any other is destroyed.
    static void Release(engine::GameObject& copy, bool pooled);
    static const std::string& GetCloneName(const engine::Prefab& prefab) { return prefab.CloneName(); }

    // Every copy ever made, in creation order; destroyed ones read as empty.
    const std::vector<engine::LastingRef<engine::GameObject>>& pooledObjectsList() const { return pooledObjectsList_; }

private:
    // The copies of one template, in creation order, and which of them are free:
    // a bit each, with every bit below `lowest` clear, so a request looks at
    // a word or two and an activation or return flips one bit.
    struct Family {
        std::vector<uint32_t> copies;  // indices in pooledObjectsList_
        std::vector<uint64_t> free;
        std::size_t lowest = 0;
        void Mark(std::size_t slot, bool isFree);
    };
    struct Copy {
        Family* family;
        uint32_t slot;  // in its family
    };

    void OnActiveSelfChanged(engine::GameObject& object) override;

    std::vector<engine::LastingRef<engine::GameObject>> pooledObjectsList_;
    std::vector<Copy> copies_;  // by each copy's observer key: its index in pooledObjectsList_
    std::unordered_map<const engine::Prefab*, Family> families_;
};

}  // namespace game
