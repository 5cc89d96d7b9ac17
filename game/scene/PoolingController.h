// PoolingController: reusable copies of object templates. A copy is free while
// its own active flag is off; callers take one, place it and activate it, and
// return it by deactivating it. The pool never refuses: it grows on demand.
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
    // An inactive copy of `prefab`: the first free one in creation order among the
    // copies that still carry its clone name, or a new one.
    engine::GameObject& GetPoolingObject(const engine::Prefab& prefab);
    engine::GameObject& AddNewObject(const engine::Prefab& prefab);
    static const std::string& GetCloneName(const engine::Prefab& prefab) { return prefab.CloneName(); }

    // Every copy ever made, in creation order; destroyed ones read as empty.
    const std::vector<engine::Ref<engine::GameObject>>& pooledObjectsList() const { return pooledObjectsList_; }

private:
    void OnActiveSelfChanged(engine::GameObject& object) override;
    void OnRenamed(engine::GameObject& object, const std::string& oldName) override;
    uint32_t IndexOf(const engine::GameObject& object) const;

    std::vector<engine::Ref<engine::GameObject>> pooledObjectsList_;
    // Free copies by their current name, as creation indices: the smallest is the
    // answer, so a request costs a map lookup instead of a walk over every copy.
    std::map<std::string, std::set<uint32_t>, std::less<>> free_;
    std::map<const engine::GameObject*, uint32_t> index_;
};

}  // namespace game
