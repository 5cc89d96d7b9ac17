#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
Vector2 RotateVector(Vector2 v, float degrees) {
    const float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
float SafeInverse(float v) { return std::fabs(v) > 1e-12f ? 1.0f / v : 0.0f; }
}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector2 p = RotateVector({local.x * localScale_.x, local.y * localScale_.y}, localRotation_) + localPosition_.xy();
    Vector3 here{p.x, p.y, localPosition_.z + local.z * localScale_.z};
    const Transform* up = parent();
    return up ? up->TransformPoint(here) : here;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* up = parent();
    Vector3 inParent = up ? up->InverseTransformPoint(world) : world;
    Vector2 p = RotateVector(inParent.xy() - localPosition_.xy(), -localRotation_);
    return {p.x * SafeInverse(localScale_.x), p.y * SafeInverse(localScale_.y),
            (inParent.z - localPosition_.z) * SafeInverse(localScale_.z)};
}

Vector3 Transform::position() const {
    const Transform* up = parent();
    return up ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* up = parent();
    localPosition_ = up ? up->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    const Transform* up = parent();
    return localRotation_ + (up ? up->rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* up = parent();
    localRotation_ = worldDegrees - (up ? up->rotation() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up ? Vector3::Scale(up->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::up() const {
    const float r = rotation() * kDeg2Rad;
    return {-std::sin(r), std::cos(r), 0};
}

Vector3 Transform::right() const {
    const float r = rotation() * kDeg2Rad;
    return {std::cos(r), std::sin(r), 0};
}

void Transform::SetUp(Vector3 d) {
    if (d.xy().SqrLength() > 0) SetRotation(std::atan2(-d.x, d.y) * kRad2Deg);
}

void Transform::SetRight(Vector3 d) {
    if (d.xy().SqrLength() > 0) SetRotation(std::atan2(d.y, d.x) * kRad2Deg);
}

Transform* Transform::parent() const {
    GameObject* p = owner_->parent_;
    return p ? &p->transform_ : nullptr;
}

std::size_t Transform::childCount() const { return owner_->children_.size(); }

Transform& Transform::GetChild(std::size_t index) const { return owner_->children_.at(index)->transform_; }

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    GameObject& self = *owner_;
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(*this)) {
        log::Error("cannot move '{}' under its own descendant", self.name_);
        return;
    }
    Core* core = self.core_;
    if (!core || (newParent && newParent->owner_->core_ != core) || self.IsDestroyed()) {
        log::Error("cannot move '{}' between a template and the scene", self.name_);
        return;
    }
    const Vector3 worldPos = position();
    const float worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    auto owned = core->TakeOwnership(self);
    if (newParent) {
        self.parent_ = newParent->owner_;
        self.survives_ = false;
        newParent->owner_->children_.push_back(std::move(owned));
    } else {
        core->AdoptRoot(std::move(owned));
    }
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = newParent ? newParent->lossyScale() : Vector3{1, 1, 1};
        localScale_ = {worldScale.x * SafeInverse(ps.x), worldScale.y * SafeInverse(ps.y),
                       worldScale.z * SafeInverse(ps.z)};
    }
    const bool wasActive = self.activeInHierarchy_;
    const bool nowActive = self.activeSelf_ && self.ParentActiveInHierarchy();
    if (wasActive != nowActive) core->ChangeHierarchyActive(self, nowActive);
}

}  // namespace engine
