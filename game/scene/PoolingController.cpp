#include "game/scene/PoolingController.h"

#include "engine/core/Core.h"

namespace game {

using engine::GameObject;
using engine::Prefab;

void PoolingController::OnCreated() {
    if (!instance) instance = this;
}

void PoolingController::OnDestroyed() {
    // Copies moved out of the group may outlive it: they must not call back.
    for (auto& ref : pooledObjectsList_)
        if (GameObject* go = ref.get(); go && go->observer() == this) go->SetObserver(nullptr);
}

void PoolingController::CreateNewList() {
    for (const PoolingObjects& entry : poolingObjectsClass) {
        if (!entry.pooledPrefab) continue;
        for (int i = 0; i < entry.count; ++i) AddNewObject(*entry.pooledPrefab);
    }
}

GameObject& PoolingController::GetPoolingObject(const Prefab& prefab) {
    if (auto bucket = free_.find(&prefab); bucket != free_.end()) {
        auto& indices = bucket->second;
        while (!indices.empty()) {
            GameObject* go = pooledObjectsList_[*indices.begin()].get();
            if (go && !go->activeSelf()) return *go;
            indices.erase(indices.begin());  // destroyed since
        }
    }
    return AddNewObject(prefab);
}

GameObject& PoolingController::AddNewObject(const Prefab& prefab) {
    GameObject& copy = engine::Instantiate(prefab, transform());
    const auto index = static_cast<uint32_t>(pooledObjectsList_.size());
    pooledObjectsList_.emplace_back(copy);
    copies_[&copy] = {&prefab, index};
    copy.SetActive(false);
    free_[&prefab].insert(index);  // after SetActive: no observer yet
    copy.SetObserver(this);
    return copy;
}

void PoolingController::OnActiveSelfChanged(GameObject& object) {
    const Copy& copy = copies_.at(&object);
    auto& indices = free_[copy.prefab];
    if (object.activeSelf()) {
        indices.erase(copy.index);
    } else {
        object.BeginNewLife();  // back in the pool: its last use is over
        indices.insert(copy.index);
    }
}

}  // namespace game
