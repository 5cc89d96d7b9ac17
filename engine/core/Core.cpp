/*
 * Runs the life of objects and the phases of a frame. New objects wait in pendingAwaken_ while a
 * build scope is open, then get their hooks through Awaken. Activation enters a component in the
 * per-frame lists, deactivation leaves a hole there, and destruction deactivates, calls
 * OnDestroyed and parks the memory in graveyard_. Hooks may call back into these methods, so flags
 * are set before a hook runs and checked again after it, and queues are moved out before they are
 * worked through. EndFrame closes up the holes and frees the graveyard, so it has to follow the
 * other phases.
 */
#include "engine/core/Core.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/LinearMotion.h"
#include "engine/core/Log.h"

namespace engine {

Core* Core::current_ = nullptr;

namespace detail {
double GameTimeNow() { return Core::Get().clock().time(); }
uint64_t FrameCountNow() { return Core::Get().clock().frameCount(); }
}  // namespace detail

Core::Core(uint64_t seed) : random_(seed), routines_(clock_) {
    if (current_) {
        std::fprintf(stderr, "engine: a second Core was created while one runs\n");
        std::abort();
    }
    current_ = this;
}

Core::~Core() {
    tearingDown_ = true;
    // The size is read afresh each turn, since a hook run by DestroyNow may add roots. current_
    // stays set until the end because those hooks reach the Core through Get.
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i]) DestroyNow(*roots_[i]);
    graveyard_.clear();
    roots_.clear();
    current_ = nullptr;
}

Core& Core::Get() {
    if (!current_) {
        std::fprintf(stderr, "engine: no game is running (no Core)\n");
        std::abort();
    }
    return *current_;
}

// ---- objects -----------------------------------------------------------------

GameObject& Core::NewObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name), this));
    GameObject& ref = *go;
    ++liveObjects_;
    ref.serial_ = nextSerial_++;
    const bool parentLive = parent == nullptr || parent->awakened_;
    ref.awakened_ = buildDepth_ == 0 && parentLive;
    // Only the top of an unawakened subtree is queued, as Awaken walks down from it. For a prefab
    // with two children built in a scope, that is one entry, not three.
    if (!ref.awakened_ && parentLive) pendingAwaken_.emplace_back(ref);
    if (parent) {
        ref.SetParentLink(parent);
        parent->children_.push_back(std::move(go));
        ref.RefreshActiveInHierarchy();
    } else {
        AdoptRoot(std::move(go));
    }
    return ref;
}

void Core::AdoptRoot(std::unique_ptr<GameObject> object) {
    // The index push_back is about to fill. TakeOwnership uses it to find a root without a search.
    object->rootSlot_ = static_cast<int>(roots_.size());
    object->SetParentLink(nullptr);
    roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Core::TakeOwnership(GameObject& object) {
    std::unique_ptr<GameObject> owned;
    if (GameObject* p = object.parent()) {
        auto& kids = p->children_;
        for (auto it = kids.begin(); it != kids.end(); ++it) {
            if (it->get() == &object) {
                owned = std::move(*it);
                kids.erase(it);
                break;
            }
        }
    } else if (object.rootSlot_ >= 0) {
        // A root leaves a hole where a child is erased: the other roots' rootSlot_ values are
        // indexes into this list, and loops up the stack may be walking it by index.
        owned = std::move(roots_[object.rootSlot_]);
        ++rootHoles_;
        object.rootSlot_ = -1;
    }
    object.SetParentLink(nullptr);
    return owned;
}

GameObject& Core::CreateObject(std::string name) { return NewObject(std::move(name), nullptr); }

GameObject& Core::Instantiate(const Prefab& prefab, std::optional<Vector3> position, std::optional<float> rotation,
                              Transform* parent) {
    GameObject* go;
    {
        // Closes at the brace below, after the placement is set, so OnCreated already sees the
        // final position. Inside an outer scope the hooks wait for that one to close.
        BuildScope scope;
        go = &NewObject(prefab.CloneName(), parent ? &parent->gameObject() : nullptr);
        prefab.Build(*go);
        // Without a position the built placement stays, local to the parent.
        if (position) go->transform().SetPosition(*position);
        if (rotation) go->transform().SetRotation(*rotation);
    }
    return *go;
}

void Core::FlushPendingAwaken() {
    if (buildDepth_ > 0) return;
    while (!pendingAwaken_.empty()) {
        // A hook may instantiate, and the closing of that scope flushes again from inside this
        // loop. With the batch moved out, the inner call finds only the newcomers.
        auto batch = std::move(pendingAwaken_);
        pendingAwaken_.clear();
        for (auto& r : batch)
            if (GameObject* go = r.get(); go && !go->awakened_) Awaken(*go);
    }
}

void Core::Awaken(GameObject& root) {
    std::vector<GameObject*> active;
    auto visit = [&](GameObject& go, auto& self) -> void {
        // The whole subtree is flagged before the first hook runs, because DeliverActivate turns
        // away objects that are not awakened.
        go.awakened_ = true;
        if (go.activeInHierarchy_) active.push_back(&go);
        for (auto& ch : go.children_) self(*ch, self);
    };
    visit(root, visit);
    DeliverHierarchy(active, true);
}

// Hooks of a subtree whose active-in-hierarchy state changes. The flags of the
// whole subtree change first; then each object's components hear of it, parents
// before children.
void Core::ChangeHierarchyActive(GameObject& object, bool active) {
    if (object.children_.empty()) {  // most copies a pool hands out: nothing to gather
        const bool now = object.activeSelf_ && object.ParentActiveInHierarchy();
        if (object.activeInHierarchy_ == now) return;
        object.activeInHierarchy_ = now;
        if (object.awakened_) DeliverObject(object, active);
        return;
    }
    std::vector<GameObject*> changed;
    auto visit = [&](GameObject& go, auto& self) -> void {
        // The walk goes from the top down, so the parent's flag is already the new one. A child
        // whose own activeSelf_ is false stays inactive when its parent is activated, and its
        // subtree is skipped.
        const bool now = go.activeSelf_ && go.ParentActiveInHierarchy();
        if (go.activeInHierarchy_ == now) return;  // and so is everything below
        go.activeInHierarchy_ = now;
        changed.push_back(&go);
        for (auto& ch : go.children_) self(*ch, self);
    };
    visit(object, visit);
    // A subtree still being built takes the flags only; Awaken later reads them to choose which
    // objects get hooks.
    if (object.awakened_) DeliverHierarchy(changed, active);
}

// Every hook re-checks the state, so a hook may (de)activate or destroy objects
// of the same subtree safely.
void Core::DeliverHierarchy(const std::vector<GameObject*>& objects, bool active) {
    for (GameObject* go : objects) DeliverObject(*go, active);
}

void Core::DeliverObject(GameObject& go, bool active) {
    if (go.IsDestroyed() || go.activeInHierarchy_ != active) return;
    // Walked by index, as a hook may add components and so move the vector's storage.
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        if (active) {
            DeliverActivate(c);
        } else {
            DeliverDeactivate(c);
            // Stopped here and not in DeliverDeactivate, so a component switched off by SetEnabled
            // keeps its routines while its object stays active.
            if (c.routineCount_ > 0) routines_.StopAll(c);
        }
        // An OnDeactivated hook may turn the object on again. Going on would then shut down the
        // later components, still activated, on an active object.
        if (go.IsDestroyed() || go.activeInHierarchy_ != active) return;
    }
}

void Core::DeliverActivate(Component& c) {
    GameObject& go = c.gameObject();
    if (c.IsDestroyed() || !go.activeInHierarchy_ || !go.awakened_) return;
    if (!c.created_) {
        // Set before the call: if OnCreated switches its object off and on, this method is entered
        // again and must not create the component twice.
        c.created_ = true;
        c.OnCreated();
        if (c.IsDestroyed() || !go.activeInHierarchy_) return;
    }
    // Tested only after OnCreated, so a disabled component is still created. activated_ may
    // already be true here if OnCreated led to a nested activation.
    if (!c.enabled_ || c.activated_) return;
    c.activated_ = true;
    // The lists are joined before OnActivated runs. If that hook disables the component,
    // DeliverDeactivate finds the slots and can vacate them.
    if (c.Overrides(Component::kFrame)) {
        c.frameSlot_ = static_cast<int>(frameList_.size());
        frameList_.push_back(&c);
    }
    if (c.Overrides(Component::kStep)) {
        c.stepSlot_ = static_cast<int>(stepList_.size());
        stepList_.push_back(&c);
    }
    if (c.Overrides(Component::kMotion)) {
        auto& motion = static_cast<LinearMotion&>(c);
        motion.motionSlot_ = static_cast<int>(motionList_.size());
        motionList_.push_back({&motion, &go});
    }
    if (c.Overrides(Component::kActivated)) c.OnActivated();
    if (c.activated_ && !c.started_) QueueFirstFrame(c);
}

void Core::DeliverDeactivate(Component& c) {
    if (!c.activated_) return;
    c.activated_ = false;
    // Entries are nulled, not erased: RunFrameHooks or RunPhysicsStepHooks may be in the middle of
    // the list, and the slots of other components must stay right.
    if (c.frameSlot_ >= 0) {
        frameList_[c.frameSlot_] = nullptr;
        ++frameHoles_;
    }
    if (c.stepSlot_ >= 0) {
        stepList_[c.stepSlot_] = nullptr;
        ++stepHoles_;
    }
    c.frameSlot_ = c.stepSlot_ = -1;
    if (c.Overrides(Component::kMotion)) {
        auto& motion = static_cast<LinearMotion&>(c);
        if (motion.motionSlot_ >= 0) {
            motionList_[motion.motionSlot_] = {};
            ++motionHoles_;
        }
        motion.motionSlot_ = -1;
    }
    if (c.Overrides(Component::kDeactivated)) c.OnDeactivated();
}

void Core::QueueFirstFrame(Component& c) {
    // Keeps a component to one queue entry, however often it is switched off and on before its
    // first frame.
    if (c.startQueued_ || c.started_) return;
    c.startQueued_ = true;
    firstFrameQueue_.emplace_back(c);
}

void Core::Destroy(GameObject& object, float delay) {
    if (!object.isLive()) return;
    // A delay of zero or less joins the queue that RunDeferredDestruction empties. An object
    // queued twice is destroyed once, as DestroyNow turns back on a destroyed one.
    if (delay > 0)
        timed_.AddDestroy(object, clock_.time() + delay);
    else
        destroyQueue_.emplace_back(object);
}

void Core::DestroyImmediate(GameObject& object) {
    if (object.isLive()) DestroyNow(object);
}

void Core::DestroyNow(GameObject& object) {
    if (object.IsDestroyed()) return;
    auto markDying = [](GameObject& go, auto& self) -> void {
        go.dying_ = true;
        for (auto& ch : go.children_) self(*ch, self);
    };
    markDying(object, markDying);

    if (object.awakened_ && object.activeInHierarchy_) {
        // Clearing activeSelf_ makes ChangeHierarchyActive work out "inactive" for the subtree, so
        // OnDeactivated reaches all of it before the first OnDestroyed.
        object.activeSelf_ = false;
        ChangeHierarchyActive(object, false);
    }
    std::vector<GameObject*> all;
    auto collect = [&](GameObject& go, auto& self) -> void {
        all.push_back(&go);
        for (auto& ch : go.children_) self(*ch, self);
    };
    // Gathered after the deactivation hooks, which may have added or moved children.
    collect(object, collect);
    for (GameObject* go : all) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            // Needed even after the deactivation above, which is skipped for an object that was
            // already inactive.
            routines_.StopAll(c);
            if (c.created_ && !c.IsDestroyed()) c.OnDestroyed();
        }
    }
    object.InvalidateTree();
    // Only parked, not freed: a hook of this very object may be further up the stack and must
    // return into a component that still exists. EndFrame frees it.
    if (auto owned = TakeOwnership(object)) graveyard_.push_back(std::move(owned));
}

namespace {
const std::string kUntagged = "Untagged";
}  // namespace

void Core::Tag(GameObject& object) {
    if (object.tag_ == kUntagged) return;
    auto& list = tagged_[object.tag_];
    // Sorted by serial, so an object tagged late still takes its place in creation order: serial 5
    // goes between 3 and 9.
    list.insert(std::lower_bound(list.begin(), list.end(), object.serial_,
                                 [](const GameObject* a, uint64_t serial) { return a->serial_ < serial; }),
                &object);
}

void Core::Untag(GameObject& object) {
    // Looks under the tag the object has now, so this must run before tag_ is changed. An object
    // with the default tag is in no list and falls through.
    const auto it = tagged_.find(object.tag_);
    if (it == tagged_.end()) return;
    auto& list = it->second;
    const auto at = std::lower_bound(list.begin(), list.end(), object.serial_,
                                     [](const GameObject* a, uint64_t serial) { return a->serial_ < serial; });
    if (at != list.end() && *at == &object) list.erase(at);
}

GameObject* Core::FindWithTag(const std::string& tag) const {
    if (tag == kUntagged) {
        GameObject* found = nullptr;
        // The default tag has no index, so the tree is walked and the first match in hierarchy
        // order wins, not the oldest object.
        ForEachLive([&](GameObject& go) {
            if (go.tag_ == tag) found = &go;
            return found == nullptr;
        });
        return found;
    }
    const auto it = tagged_.find(tag);
    if (it == tagged_.end()) return nullptr;
    for (GameObject* go : it->second)
        if (go->activeInHierarchy_) return go;
    return nullptr;
}

std::vector<GameObject*> Core::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    if (tag == kUntagged) {
        ForEachLive([&](GameObject& go) {
            if (go.tag_ == tag) out.push_back(&go);
            return true;
        });
        return out;
    }
    if (const auto it = tagged_.find(tag); it != tagged_.end())
        for (GameObject* go : it->second)
            if (go->activeInHierarchy_) out.push_back(go);
    return out;
}

GameObject* Core::Find(const std::string& name) const {
    GameObject* found = nullptr;
    ForEachLive([&](GameObject& go) {
        if (go.name_ == name) found = &go;
        // Returning false ends the walk at the first match.
        return found == nullptr;
    });
    return found;
}

// ---- scenes ------------------------------------------------------------------

void Core::LoadSceneNow(int buildIndex) {
    const SceneDef* def = scenes_.Find(buildIndex);
    if (!def) {
        log::Error("no scene with build index {} in the build list", buildIndex);
        return;
    }
    // Fixed before the loop: roots that hooks create during the teardown lie past n and are not
    // destroyed here.
    const std::size_t n = roots_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (GameObject* r = roots_[i].get(); r && !r->survives_) DestroyNow(*r);
    scenes_.MarkLoaded(*def);
    log::Info("scene {} '{}' loaded", def->buildIndex, def->name);
    // Holds back the hooks until the whole scene is built, so an OnCreated can find objects that
    // the build adds after its own.
    BuildScope scope;
    def->build();
}

// ---- frame phases --------------------------------------------------------------

void Core::RunFirstFrames() {
    // Components activated by an OnFirstFrame are queued behind the batch and get theirs in this
    // same call.
    while (!firstFrameQueue_.empty()) {
        auto batch = std::move(firstFrameQueue_);
        firstFrameQueue_.clear();
        for (auto& r : batch) {
            Component* c = r.get();
            if (!c) continue;
            // Cleared before the tests below, or QueueFirstFrame would refuse the component when
            // it is activated again.
            c->startQueued_ = false;
            // An object deactivated since is queued again when it comes back.
            if (c->started_ || !c->activated_) continue;
            c->started_ = true;
            c->OnFirstFrame();
        }
    }
}

void Core::RunPhysicsStepHooks() {
    // Components that the hooks activate are appended past n and wait for the next step. Those
    // they deactivate become null in place.
    const std::size_t n = stepList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        PrefetchAhead<64>(stepList_, i);
        // A component activated after RunFirstFrames is listed but not started, so it gets no step
        // before its OnFirstFrame.
        if (Component* c = stepList_[i]; c && c->started_) c->OnPhysicsStep();
    }
}

void Core::RunFrameHooks() {
    routines_.ResumeConditionWaits();  // where a check in OnFrame would look
    const std::size_t n = frameList_.size();
    // Both counts hold through the hooks, as the lists only grow or gain holes until EndFrame.
    const std::size_t moving = motionList_.size();  // not those the hooks activate
    for (std::size_t i = 0; i < n; ++i) {
        PrefetchAhead<64>(frameList_, i);
        if (Component* c = frameList_[i]; c && c->started_) c->OnFrame();
    }
    RunMotions(moving);
}

void Core::RunMotions(std::size_t count) {
    const float dt = static_cast<float>(clock_.deltaTime());
    for (std::size_t i = 0; i < count; ++i) {
        PrefetchAhead<64>(motionList_, i);
        if (LinearMotion* m = motionList_[i].component; m && m->started_) m->Move(dt);
    }
}

void Core::RunDeferredDestruction() {
    for (GameObject* go : timed_.TakeDueDestroys(clock_.time())) destroyQueue_.emplace_back(*go);
    // Destruction asked for by an OnDestroyed hook is carried out in the same frame, in a further
    // round.
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : batch)
            if (GameObject* go = r.get()) DestroyNow(*go);
    }
}

void Core::RunPendingSceneLoad() {
    if (auto due = scenes_.TakeDueLoad()) LoadSceneNow(*due);
}

namespace {

// Closes up a list with holes once a quarter of it is holes, so that a frame that
// removes little pays little; `place` tells each entry its new index.
template <class T, class Place>
void CloseUp(std::vector<T>& list, std::size_t& holes, Place place) {
    // With 100 entries, 24 holes give 96 and the list is left alone; 25 give 100 and it is closed
    // up.
    if (holes == 0 || holes * 4 < list.size()) return;
    std::size_t w = 0;
    for (auto& entry : list) {
        if (!entry) continue;
        // Has to come before the move, which empties the entry when it is a unique_ptr. Entries
        // keep their order, and so do the hooks.
        place(*entry, static_cast<int>(w));
        list[w++] = std::move(entry);
    }
    list.resize(w);
    holes = 0;
}

}  // namespace

void Core::EndFrame() {
    // Slots change here, so no loop over these lists may be under way.
    CloseUp(frameList_, frameHoles_, [](Component& c, int at) { c.frameSlot_ = at; });
    CloseUp(stepList_, stepHoles_, [](Component& c, int at) { c.stepSlot_ = at; });
    CloseUp(motionList_, motionHoles_, [](LinearMotion& m, int at) { m.motionSlot_ = at; });
    CloseUp(roots_, rootHoles_, [](GameObject& go, int at) { go.rootSlot_ = at; });
    graveyard_.clear();
}

// ---- free functions --------------------------------------------------------------

GameObject& CreateObject(std::string name) { return Core::Get().CreateObject(std::move(name)); }
// Like the other functions here, this goes through Core::Get and aborts when there is no Core.
GameObject& Instantiate(const Prefab& prefab) { return Core::Get().Instantiate(prefab); }
GameObject& Instantiate(const Prefab& prefab, Vector3 position, float rotation) {
    // The rotation is passed on even when left at its default of 0, so this form replaces the
    // prefab's own rotation, while the form above keeps it.
    return Core::Get().Instantiate(prefab, position, rotation);
}
GameObject& Instantiate(const Prefab& prefab, Transform& parent) {
    return Core::Get().Instantiate(prefab, std::nullopt, std::nullopt, &parent);
}
GameObject& Instantiate(const Prefab& prefab, Vector3 position, float rotation, Transform& parent) {
    return Core::Get().Instantiate(prefab, position, rotation, &parent);
}
void Destroy(GameObject& object, float delay) { Core::Get().Destroy(object, delay); }
void DestroyImmediate(GameObject& object) { Core::Get().DestroyImmediate(object); }
GameObject* FindWithTag(const std::string& tag) { return Core::Get().FindWithTag(tag); }
std::vector<GameObject*> FindAllWithTag(const std::string& tag) { return Core::Get().FindAllWithTag(tag); }
GameObject* Find(const std::string& name) { return Core::Get().Find(name); }

}  // namespace engine
