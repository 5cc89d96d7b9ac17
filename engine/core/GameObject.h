// GameObject: a named, tagged scene object with a Transform, components and
// children. Objects own their children; the Core owns the scene's roots.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Core;
class GameObject;
class LinearMotion;

// Told when an object's own active flag changes; one per object. (An object
// pool keeps its free lists this way instead of walking every copy.)
class ObjectObserver {
public:
    virtual ~ObjectObserver() = default;
    virtual void OnActiveSelfChanged(GameObject& object) = 0;
};

class GameObject : public Object {
public:
    ~GameObject() override;

    // A free-standing object outside any scene: no hooks ever run on it. Prefab
    // templates are built this way so that their authored values can be read.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Starts a new life of this object, its transform and its components: every
    // Ref to them taken before reads as empty from now on, and their member
    // routines end. LastingRefs, and references to the children, still reach them.
    // An object pool calls it when a copy comes back to be reused.
    void BeginNewLife();

    // Keeps this object (its root, for a child) when the next scene loads.
    void MarkSurviveSceneLoad();
    bool survivesSceneLoad() const;

    // Creates an empty child object (at the parent's origin).
    GameObject& AddChild(std::string name);
    GameObject* parent() const { return transform_.parent_ ? transform_.parent_->owner_ : nullptr; }
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t index) const { return *children_[index]; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Whether a component here overrides `hook`: most hear no continuing or ending
    // trigger contact, and the physics then skips those calls.
    bool Hears(Component::Hook hook) const { return (hooks_ & hook) != 0; }

    // Delivers a message to every component of this object that answers to it.
    bool SendMessage(const std::string& name);
    // The same for this object and all of its active descendants.
    bool BroadcastMessage(const std::string& name);

    // `key` is the observer's own: it tells its objects apart without a look-up.
    void SetObserver(ObjectObserver* observer, uint32_t key = 0) {
        observer_ = observer;
        observerKey_ = key;
    }
    ObjectObserver* observer() const { return observer_; }
    uint32_t observerKey() const { return observerKey_; }

    // False for detached objects (templates).
    bool isLive() const { return core_ != nullptr; }
    Core* core() const { return core_; }

private:
    friend class Core;
    friend class Component;
    friend class Transform;
    friend class Prefab;

    GameObject(std::string name, Core* core);
    Component& Attach(std::unique_ptr<Component> c, uint8_t hooks);
    void RefreshActiveInHierarchy();
    bool ParentActiveInHierarchy() const {
        const GameObject* p = parent();
        return p ? p->activeInHierarchy_ : true;
    }
    void SetParentLink(GameObject* p) {
        transform_.parent_ = p ? &p->transform_ : nullptr;
        if (p) p->transform_.mayHaveChildren_ = true;
    }
    void InvalidateTree();

    // What every frame reads first, in the tail of the base and the first two
    // cache lines with the transform's own.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool awakened_ = false;  // hooks may run: the object is in the live scene
    int layer_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::string name_;
    std::string tag_ = "Untagged";
    Core* core_ = nullptr;
    ObjectObserver* observer_ = nullptr;
    uint32_t observerKey_ = 0;
    bool dying_ = false;     // being destroyed: activation is frozen
    bool survives_ = false;  // roots only
    int rootSlot_ = -1;      // index in the Core's root list
    uint64_t serial_ = 0;    // creation order among the live scene's objects
    uint8_t hooks_ = 0;      // of all its components
};

// Which hooks T (or a base between it and Component) overrides, so that the
// frame loops, activations and contacts call only the components that need them.
// A hook that cannot be looked at from here (a private override) counts as overridden.
namespace detail {
template <class T>
constexpr bool KeepsFrame = requires {
    requires std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>;
};
template <class T>
constexpr bool KeepsStep = requires {
    requires std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>;
};
template <class T>
constexpr bool KeepsActivated = requires {
    requires std::is_same_v<decltype(&T::OnActivated), void (Component::*)()>;
};
template <class T>
constexpr bool KeepsDeactivated = requires {
    requires std::is_same_v<decltype(&T::OnDeactivated), void (Component::*)()>;
};
template <class T>
constexpr bool KeepsTriggerBegin = requires {
    requires std::is_same_v<decltype(&T::OnTriggerBegin), void (Component::*)(Collider2D&)>;
};
template <class T>
constexpr bool KeepsTriggerStay = requires {
    requires std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider2D&)>;
};
template <class T>
constexpr bool KeepsTriggerEnd = requires {
    requires std::is_same_v<decltype(&T::OnTriggerEnd), void (Component::*)(Collider2D&)>;
};
template <class T>
constexpr uint8_t HooksOf() {
    using H = Component::Hook;
    return (KeepsFrame<T> ? 0 : H::kFrame) | (KeepsStep<T> ? 0 : H::kStep) | (KeepsActivated<T> ? 0 : H::kActivated) |
           (KeepsDeactivated<T> ? 0 : H::kDeactivated) | (KeepsTriggerBegin<T> ? 0 : H::kTriggerBegin) |
           (KeepsTriggerStay<T> ? 0 : H::kTriggerStay) | (KeepsTriggerEnd<T> ? 0 : H::kTriggerEnd) |
           (std::is_base_of_v<LinearMotion, T> ? H::kMotion : 0);
}
}  // namespace detail

inline Transform& Component::transform() const { return owner_->transform(); }

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c), detail::HooksOf<T>());
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& ch : children_)
        if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto visit = [&](const GameObject& go, auto& self) -> void {
        if (!includeInactive && !go.activeInHierarchy_) return;
        for (const auto& c : go.components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : go.children_) self(*ch, self);
    };
    visit(*this, visit);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->parent())
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
