/*
 * Runs a prefab's builder on copies, on child parts and on one lazily made detached template.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Core.h"

namespace engine {

Prefab::Prefab(std::string name, Builder build)
    : name_(std::move(name)), cloneName_(name_ + "(Clone)"), build_(std::move(build)) {}

Prefab::~Prefab() = default;

void Prefab::Build(GameObject& root) const {
    // An empty builder leaves the object bare.
    if (build_) build_(root);
}

GameObject& Prefab::Template() const {
    if (!template_) {
        // Stored before building, so a builder that calls Template() gets this instance instead of
        // recursing.
        template_ = GameObject::CreateDetached(name_);
        Build(*template_);
    }
    return *template_;
}

GameObject& Prefab::BuildChild(GameObject& parent) const {
    Core::BuildScope scope;
    GameObject& child = parent.AddChild(name_);
    Build(child);
    return child;
}

}  // namespace engine
