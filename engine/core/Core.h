// Core: the live scene and everything that runs it on the main thread: the
// objects and their hooks, time, routines, timed calls, deferred destruction and
// scene loads. The Runtime calls its frame phases in order; components reach it
// through the free functions below and the Time, Random and SceneManager facades.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TimedCalls.h"

namespace engine {

class Core {
public:
    explicit Core(uint64_t seed = 0);
    ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // The running game. There is one at a time.
    static Core& Get();
    static Core* Current() { return current_; }

    Clock& clock() { return clock_; }
    Rng& random() { return random_; }
    SceneManager& scenes() { return scenes_; }
    RoutineRunner& routines() { return routines_; }
    TimedCalls& timedCalls() { return timed_; }

    // Objects.
    GameObject& CreateObject(std::string name);
    GameObject& Instantiate(const Prefab& prefab, std::optional<Vector3> position = std::nullopt,
                            std::optional<float> rotation = std::nullopt, Transform* parent = nullptr);
    void Destroy(GameObject& object, float delay = 0);  // at the end of the frame, or after `delay`
    void DestroyImmediate(GameObject& object);          // hooks now, memory at the end of the frame

    // Active objects only. By tag: in creation order, through an index, so a
    // look-up costs the objects of that tag, not all of them. By name: depth first.
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    GameObject* Find(const std::string& name) const;
    template <class T>
    T* FindObjectOfType() const;
    // Every T on an active object, in hierarchy order.
    template <class T>
    std::vector<T*> FindObjectsOfType() const;

    std::size_t liveObjectCount() const { return liveObjects_; }

    // Objects created while a scope is open get their hooks when the outermost
    // scope closes, once they are fully built.
    class BuildScope {
    public:
        BuildScope() : core_(Core::Current()) {
            if (core_) ++core_->buildDepth_;
        }
        ~BuildScope() {
            if (core_ && --core_->buildDepth_ == 0) core_->FlushPendingAwaken();
        }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Core* core_;
    };

    // Loads a scene of the build list at once (start-up; tests).
    void LoadSceneNow(int buildIndex);

    // Frame phases, in the order the Runtime calls them.
    void BeginFrame(double unscaledSeconds) { clock_.BeginFrame(unscaledSeconds); }
    void RunFirstFrames();
    bool NextPhysicsStep() { return clock_.NextPhysicsStep(); }
    void RunPhysicsStepHooks();
    void RunFrameHooks();  // and then the linear motions (LinearMotion)
    void RunTimedCalls() { timed_.RunDue(clock_.time()); }
    void RunRoutines() { routines_.ResumeFrameWaits(); }
    void RunEndOfFrameRoutines() { routines_.ResumeEndOfFrameWaits(); }
    void RunDeferredDestruction();
    void RunPendingSceneLoad();
    void EndFrame();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // Lifecycle plumbing for GameObject, Component and Transform.
    GameObject& NewObject(std::string name, GameObject* parent);
    void FlushPendingAwaken();
    void Awaken(GameObject& root);
    void ChangeHierarchyActive(GameObject& object, bool active);
    void DeliverHierarchy(const std::vector<GameObject*>& objects, bool active);
    void DeliverObject(GameObject& object, bool active);
    void DeliverActivate(Component& c);
    void DeliverDeactivate(Component& c);
    void QueueFirstFrame(Component& c);
    void RunMotions(std::size_t count);
    void DestroyNow(GameObject& object);
    std::unique_ptr<GameObject> TakeOwnership(GameObject& object);
    void Tag(GameObject& object);
    void Untag(GameObject& object);
    void AdoptRoot(std::unique_ptr<GameObject> object);
    template <class F>
    void ForEachLive(F&& f) const;

    static Core* current_;

    Clock clock_;
    Rng random_;
    SceneManager scenes_;
    RoutineRunner routines_;
    TimedCalls timed_;

    std::vector<std::unique_ptr<GameObject>> roots_;  // holes until EndFrame closes them up
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<Component*> frameList_;  // holes until EndFrame closes them up
    std::vector<Component*> stepList_;
    std::vector<Listed<LinearMotion>> motionList_;
    std::size_t rootHoles_ = 0, frameHoles_ = 0, stepHoles_ = 0, motionHoles_ = 0;
    // The frame's own queues reach an object in every life: a pooled copy put back
    // still gets its first frame, its hooks and the destruction asked of it.
    std::vector<LastingRef<Component>> firstFrameQueue_;
    std::vector<LastingRef<GameObject>> pendingAwaken_;
    std::vector<LastingRef<GameObject>> destroyQueue_;
    std::size_t liveObjects_ = 0;
    uint64_t nextSerial_ = 1;
    // Live objects by tag, in creation order; the default tag is not kept.
    std::map<std::string, std::vector<GameObject*>, std::less<>> tagged_;
    int buildDepth_ = 0;
    bool tearingDown_ = false;
};

template <class F>
void Core::ForEachLive(F&& f) const {
    auto visit = [&](const GameObject& go, auto& self) -> bool {
        if (!go.activeInHierarchy()) return true;
        if (!f(const_cast<GameObject&>(go))) return false;
        for (std::size_t i = 0; i < go.childCount(); ++i)
            if (!self(go.child(i), self)) return false;
        return true;
    };
    for (const auto& r : roots_)
        if (r && !visit(*r, visit)) return;
}

template <class T>
T* Core::FindObjectOfType() const {
    T* found = nullptr;
    ForEachLive([&](GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Core::FindObjectsOfType() const {
    std::vector<T*> found;
    ForEachLive([&](GameObject& go) {
        if (T* t = go.GetComponent<T>()) found.push_back(t);
        return true;
    });
    return found;
}

// What components call.
GameObject& CreateObject(std::string name);
GameObject& Instantiate(const Prefab& prefab);
GameObject& Instantiate(const Prefab& prefab, Vector3 position, float rotation = 0);
GameObject& Instantiate(const Prefab& prefab, Transform& parent);
GameObject& Instantiate(const Prefab& prefab, Vector3 position, float rotation, Transform& parent);
void Destroy(GameObject& object, float delay = 0);
void DestroyImmediate(GameObject& object);
GameObject* FindWithTag(const std::string& tag);
std::vector<GameObject*> FindAllWithTag(const std::string& tag);
GameObject* Find(const std::string& name);
template <class T>
T* FindObjectOfType() {
    return Core::Get().FindObjectOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType() {
    return Core::Get().FindObjectsOfType<T>();
}

}  // namespace engine
