/*
 * Keeps an object tree consistent while it is built, switched, tagged and torn down. Objects with
 * a Core pass child creation, activation and tag changes through it; detached ones do that work on
 * their own data. The effective active flag is cached per object, so a change must be pushed down
 * the tree, parent before child.
 */
#include "engine/core/GameObject.h"

#include <utility>

#include "engine/core/Core.h"
#include "engine/core/Log.h"

namespace engine {

GameObject::GameObject(std::string name, Core* core) : transform_(*this), name_(std::move(name)), core_(core) {}

GameObject::~GameObject() {
    // Children first, so that each component's owner is still whole while it goes.
    children_.clear();
    components_.clear();
    transform_.InvalidateTransform();
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
}

void GameObject::SetActive(bool active) {
    // A request that changes nothing ends here, so the observer hears of real changes only.
    if (activeSelf_ == active || dying_) return;
    activeSelf_ = active;
    if (core_ && !IsDestroyed())
        core_->ChangeHierarchyActive(*this, active);
    else
        RefreshActiveInHierarchy();
    if (observer_ && !IsDestroyed()) observer_->OnActiveSelfChanged(*this);
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    // Untag and Tag are given just the object, so the old tag must still be in place for the first
    // call and the new one for the second.
    if (core_ && !IsDestroyed()) core_->Untag(*this);
    tag_ = std::move(tag);
    if (core_ && !IsDestroyed()) core_->Tag(*this);
}

void GameObject::BeginNewLife() {
    Object::BeginNewLife();
    transform_.BeginNewLife();
    for (auto& c : components_) c->BeginNewLife();
}

void GameObject::RefreshActiveInHierarchy() {
    // Reads the parent's cached flag, so the parent must be up to date first. An object with
    // activeSelf_ true under an inactive parent gets false.
    activeInHierarchy_ = activeSelf_ && ParentActiveInHierarchy();
    for (auto& ch : children_) ch->RefreshActiveInHierarchy();
}

void GameObject::MarkSurviveSceneLoad() {
    GameObject* root = this;
    while (GameObject* p = root->parent()) root = p;
    root->survives_ = true;
}

bool GameObject::survivesSceneLoad() const {
    const GameObject* root = this;
    while (GameObject* p = root->parent()) root = p;
    return root->survives_;
}

GameObject& GameObject::AddChild(std::string name) {
    if (core_) return core_->NewObject(std::move(name), this);
    auto child = std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
    GameObject& ref = *child;
    // The link must precede the refresh, which would otherwise see no parent and make a child of
    // an inactive object active.
    ref.SetParentLink(this);
    children_.push_back(std::move(child));
    ref.RefreshActiveInHierarchy();
    return ref;
}

Component& GameObject::Attach(std::unique_ptr<Component> c, uint8_t hooks) {
    Component& ref = *c;
    hooks_ |= hooks;
    ref.owner_ = this;
    ref.hooks_ = hooks;
    components_.push_back(std::move(c));
    if (core_ && awakened_ && activeInHierarchy_) core_->DeliverActivate(ref);
    return ref;
}

bool GameObject::SendMessage(const std::string& name) {
    bool any = false;
    // Goes by index and rereads the size, because a handler may attach a component and reallocate
    // the vector.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->isActiveAndEnabled() && components_[i]->ReceiveMessage(name)) any = true;
    return any;
}

bool GameObject::BroadcastMessage(const std::string& name) {
    if (!activeInHierarchy_) return false;
    bool any = SendMessage(name);
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->BroadcastMessage(name)) any = true;
    return any;
}

void GameObject::InvalidateTree() {
    for (auto& ch : children_) ch->InvalidateTree();
    for (auto& c : components_) c->MarkDestroyed();
    transform_.InvalidateTransform();
    // An object that already reads as destroyed skips the count and the untagging, so neither is
    // done twice.
    if (core_ && !IsDestroyed()) {
        --core_->liveObjects_;
        core_->Untag(*this);
    }
    Invalidate();
}

}  // namespace engine
