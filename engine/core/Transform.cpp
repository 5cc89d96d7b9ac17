/*
 * Works out kept world placements from the parent's, and moves objects within the hierarchy they
 * are derived through. A stale read enters at Refresh, which has a short way for a mere move and
 * leaves the rest to RefreshTurned; both read the parent through World, so a stale chain is
 * settled from the top down. The inverse goes stale along with them but is worked out only when
 * asked for. SetParent reads the world placement before the move and, if asked, writes it back
 * against the new parent.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// An axis scaled to nearly nothing has no usable inverse; zero keeps infinities out of the
// matrices.
float SafeInverse(float v) { return std::fabs(v) > 1e-12f ? 1.0f / v : 0.0f; }
}  // namespace

// The matrix product with `o` on the left: 2x + 1 here, then a move by 5 in `o`, gives 2x + 6.
Transform::Affine Transform::Affine::Then(const Affine& o) const {
    return {o.a * a + o.c * b,          o.b * a + o.d * b,          o.a * c + o.c * d, o.b * c + o.d * d,
            o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty, o.sz * sz,         o.sz * tz + o.tz};
}

// Scale, then turn, then move.
Transform::Affine Transform::Local() const {
    const float r = localRotation_ * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    const Vector3 k = localScale_, p = localPosition_;
    return {c * k.x, s * k.x, -s * k.y, c * k.y, p.x, p.y, k.z, p.z};
}

// Back by the position, turn back, then undo the scale (a zero scale gives zero).
Transform::Affine Transform::LocalInverse() const {
    const float r = localRotation_ * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    const float ix = SafeInverse(localScale_.x), iy = SafeInverse(localScale_.y), iz = SafeInverse(localScale_.z);
    const Vector3 p = localPosition_;
    // The turn by -r with each row scaled back: at the origin, with a turn of 90 and a scale of 2,
    // the point (0, 2) returns to (1, 0).
    const float a = ix * c, cc = ix * s, b = -iy * s, d = iy * c;
    return {a, b, cc, d, -(a * p.x + cc * p.y), -(b * p.x + d * p.y), iz, -p.z * iz};
}

// The turn and scale stand: only the origin moved.
void Transform::Refresh() const {
    if (stale_ != kStalePosition) return RefreshTurned();
    // A turn or scale change in the parent would have marked this one kStaleAll, so the other kept
    // values still hold.
    const Vector3 origin = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
    world_.toWorld.tx = origin.x;
    world_.toWorld.ty = origin.y;
    world_.toWorld.tz = origin.z;
    stale_ = 0;
    toLocalStale_ = true;
}

void Transform::RefreshTurned() const {
    const Placement* above = parent_ ? &parent_->World() : nullptr;
    Affine& m = world_.toWorld;
    m = above ? Local().Then(above->toWorld) : Local();
    world_.rotation = above ? localRotation_ + above->rotation : localRotation_;
    // Multiplied axis by axis without regard to the turns, so under a turned parent of uneven
    // scale it only approximates what toWorld does.
    world_.scale = above ? Vector3::Scale(above->scale, localScale_) : localScale_;
    const float r = world_.rotation * kDeg2Rad;
    world_.cos = std::cos(r);
    world_.sin = std::sin(r);
    // The parent's plain_ can be read here because World() above has just brought it up to date.
    plain_ = localRotation_ == 0 && localScale_ == Vector3{1, 1, 1} && (!above || parent_->plain_);
    stale_ = 0;
    toLocalStale_ = true;
}

void Transform::MarkChildrenStale(uint8_t what) {
    for (auto& child : owner_->children_) child->transform_.MarkStale(what);
}

// World to this parent's space first, then to this transform's own.
void Transform::RefreshToLocal() const {
    toLocal_ = parent_ ? parent_->ToLocal().Then(LocalInverse()) : LocalInverse();
    toLocalStale_ = false;
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(worldDegrees - (parent_ ? parent_->rotation() : 0.0f));
}

// Up is (-sin, cos), hence atan2(-x, y): the direction (-1, 0) gives 90 degrees. A direction with
// no length in the plane leaves the turn alone.
void Transform::SetUp(Vector3 d) {
    if (d.xy().SqrLength() > 0) SetRotation(std::atan2(-d.x, d.y) * kRad2Deg);
}

void Transform::SetRight(Vector3 d) {
    if (d.xy().SqrLength() > 0) SetRotation(std::atan2(d.y, d.x) * kRad2Deg);
}

std::size_t Transform::childCount() const { return owner_->children_.size(); }

Transform& Transform::GetChild(std::size_t index) const { return owner_->children_.at(index)->transform_; }

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

// A transform counts as its own child, so SetParent also refuses to put an object under itself.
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

    // `owned` carries the object from its old owner to the new one; both branches must hand it on.
    auto owned = core->TakeOwnership(self);
    if (newParent) {
        self.SetParentLink(newParent->owner_);
        self.survives_ = false;
        newParent->owner_->children_.push_back(std::move(owned));
    } else {
        core->AdoptRoot(std::move(owned));
    }
    // The local values now count from another parent, so the world values kept here and below no
    // longer hold.
    MarkStale(kStaleAll);
    if (keepWorld) {
        const Vector3 ps = newParent ? newParent->lossyScale() : Vector3{1, 1, 1};
        // A world scale of 2 under a parent of 4 becomes a local 0.5; where the parent's scale is
        // zero, so is the local one.
        SetLocalScale(
            {worldScale.x * SafeInverse(ps.x), worldScale.y * SafeInverse(ps.y), worldScale.z * SafeInverse(ps.z)});
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
    const bool wasActive = self.activeInHierarchy_;
    const bool nowActive = self.activeSelf_ && self.ParentActiveInHierarchy();
    if (wasActive != nowActive) core->ChangeHierarchyActive(self, nowActive);
}

}  // namespace engine
