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
#include <map>
#include <set>
#include <string>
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
    static const std::string& GetCloneName(const engine::Prefab& prefab) { return prefab.CloneName(); }

    // Every copy ever made, in creation order; destroyed ones read as empty.
    const std::vector<engine::LastingRef<engine::GameObject>>& pooledObjectsList() const { return pooledObjectsList_; }

private:
    struct Copy {
        const engine::Prefab* prefab;
        uint32_t index;  // in pooledObjectsList_
    };

    void OnActiveSelfChanged(engine::GameObject& object) override;

    std::vector<engine::LastingRef<engine::GameObject>> pooledObjectsList_;
    // Free copies of each template, as creation indices: the smallest is the
    // answer, so a request costs a map lookup instead of a walk over every copy.
    std::map<const engine::Prefab*, std::set<uint32_t>> free_;
    std::map<const engine::GameObject*, Copy> copies_;
};

}  // namespace game
