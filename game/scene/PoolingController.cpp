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
    auto bucket = free_.find(GetCloneName(prefab));
    if (bucket != free_.end()) {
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
    index_[&copy] = index;
    copy.SetActive(false);
    free_[copy.name()].insert(index);  // after SetActive: no observer yet
    copy.SetObserver(this);
    return copy;
}

uint32_t PoolingController::IndexOf(const GameObject& object) const { return index_.at(&object); }

void PoolingController::OnActiveSelfChanged(GameObject& object) {
    auto& indices = free_[object.name()];
    if (object.activeSelf())
        indices.erase(IndexOf(object));
    else
        indices.insert(IndexOf(object));
}

void PoolingController::OnRenamed(GameObject& object, const std::string& oldName) {
    const uint32_t index = IndexOf(object);
    if (auto it = free_.find(oldName); it != free_.end()) it->second.erase(index);
    if (!object.activeSelf()) free_[object.name()].insert(index);
}

}  // namespace game
