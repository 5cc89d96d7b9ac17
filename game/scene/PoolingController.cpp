/*
 * Hands out inactive copies of prefabs and learns which are free by observing their active flags.
 * AddNewObject files a copy in its prefab's family and registers the pool as its observer; from
 * then on OnActiveSelfChanged updates the copy's free bit. GetPoolingObject leaves the copy it
 * returns marked free, so a caller must activate it before asking again, or may be given the same
 * one.
 */
#include "game/scene/PoolingController.h"

#include <bit>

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

void PoolingController::Family::Mark(std::size_t slot, bool isFree) {
    const uint64_t bit = uint64_t{1} << (slot % 64);
    if (isFree) {
        free[slot / 64] |= bit;
        // Only a return lowers this bound. Taking a slot leaves it alone, since a bound that is
        // too low merely lengthens the scan.
        lowest = std::min(lowest, slot);
    } else {
        free[slot / 64] &= ~bit;
    }
}

GameObject& PoolingController::Spawn(const Prefab& prefab, bool pooled, engine::Vector3 where, float degrees) {
    if (!pooled || !instance) return engine::Instantiate(prefab, where, degrees);
    GameObject& copy = instance->GetPoolingObject(prefab);
    // A reused copy starts placed and turned as a new one would, not as its last life left it.
    copy.transform().SetPosition(where);
    copy.transform().SetRotation(degrees);
    // Activation comes last because handlers such as KeepInView::OnActivated read the position.
    // For a pooled copy it also clears the free bit, through the observer.
    copy.SetActive(true);
    return copy;
}

void PoolingController::Release(GameObject& copy, bool pooled) {
    if (pooled)
        copy.SetActive(false);
    else
        engine::Destroy(copy);
}

GameObject& PoolingController::GetPoolingObject(const Prefab& prefab) {
    if (auto it = families_.find(&prefab); it != families_.end()) {
        Family& f = it->second;
        for (std::size_t word = f.lowest / 64; word < f.free.size(); ++word) {
            while (uint64_t bits = f.free[word]) {
                // The lowest set bit gives the oldest free copy: bit 6 of word 1 is slot 70.
                const std::size_t slot = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                f.lowest = slot;
                GameObject* go = pooledObjectsList_[f.copies[slot]].get();
                if (go && !go->activeSelf()) return *go;
                f.Mark(slot, false);  // destroyed since
            }
        }
        // Nothing is free, so later searches start at the end until a return lowers the bound.
        f.lowest = f.copies.size();
    }
    return AddNewObject(prefab);
}

GameObject& PoolingController::AddNewObject(const Prefab& prefab) {
    GameObject& copy = engine::Instantiate(prefab, transform());
    const auto index = static_cast<uint32_t>(pooledObjectsList_.size());
    pooledObjectsList_.emplace_back(copy);
    Family& f = families_[&prefab];
    const auto slot = static_cast<uint32_t>(f.copies.size());
    f.copies.push_back(index);
    if (f.free.size() * 64 <= slot) f.free.push_back(0);
    // The pointer stays valid as families_ grows, because an unordered_map does not move its
    // elements when it rehashes.
    copies_.push_back({&f, slot});
    copy.SetActive(false);
    f.Mark(slot, true);  // after SetActive: no observer yet
    copy.SetObserver(this, index);
    return copy;
}

void PoolingController::OnActiveSelfChanged(GameObject& object) {
    const Copy& copy = copies_[object.observerKey()];
    if (!object.activeSelf()) object.BeginNewLife();  // back in the pool: its last use is over
    copy.family->Mark(copy.slot, !object.activeSelf());
}

}  // namespace game
