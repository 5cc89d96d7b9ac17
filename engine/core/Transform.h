// Transform: the placement of a GameObject relative to its parent.
//
// Local position (x, y, z), rotation about the depth axis in degrees (positive is
// counter-clockwise) and scale. World values are derived through the parents:
// each point goes through its own scale, rotation and position, then its
// parent's, and so on up. The hierarchy itself is owned by the GameObjects;
// Transform is its view.
//
// World values are kept once worked out. A change marks the transform and its
// descendants stale; the next read of a world value works it out again from the
// parent's kept values. A descendant of a stale transform is always stale too, so
// marking stops at the first one already marked. A move that leaves the turn and
// the scale as they were costs no trigonometry, here or below.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    // Local placement.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        MarkStale(kStalePosition);
    }
    float localRotation() const { return localRotation_; }
    // Setting the turn or the scale it already has changes nothing, and counts
    // no change: a copy sent out unturned is only moved.
    void SetLocalRotation(float degrees) {
        if (SameBits(degrees, localRotation_)) return;
        localRotation_ = degrees;
        MarkStale(kStaleAll);
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (SameBits(s.x, localScale_.x) && SameBits(s.y, localScale_.y) && SameBits(s.z, localScale_.z)) return;
        localScale_ = s;
        MarkStale(kStaleAll);
    }

    // World placement.
    Vector3 position() const {
        const Affine& m = World().toWorld;
        return {m.tx, m.ty, m.tz};
    }
    void SetPosition(Vector3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }
    float rotation() const { return World().rotation; }
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const { return World().scale; }

    // Directions in world space, unit length.
    Vector3 up() const {
        const Placement& w = World();
        return {-w.sin, w.cos, 0};
    }
    Vector3 right() const {
        const Placement& w = World();
        return {w.cos, w.sin, 0};
    }
    Vector3 left() const { return -right(); }
    void SetUp(Vector3 direction);     // turns so that up points along `direction`
    void SetRight(Vector3 direction);  // turns so that right points along `direction`

    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

    // Conversions between this transform's local space and the world.
    // Under a plain translation (no turn and no scale here or above, as a pool's
    // copies are) a point is only moved: the products by one and zero are left out.
    Vector3 TransformPoint(Vector3 local) const {
        const Affine& m = World().toWorld;
        return plain_ ? Vector3{local.x + m.tx, local.y + m.ty, local.z + m.tz} : m.Apply(local);
    }
    Vector3 InverseTransformPoint(Vector3 world) const {
        const Affine& m = ToLocal();
        return plain_ ? Vector3{world.x + m.tx, world.y + m.ty, world.z + m.tz} : m.Apply(world);
    }

    // Counts the changes of this transform's world placement (its own or through a
    // parent), so that a reader can tell whether it moved since it last looked. A
    // change is counted when it makes the kept values stale, so a reader notes the
    // count when it reads a world value. `turns` counts those of them that may have
    // turned or scaled it: between two equal counts, only the position moved.
    uint32_t changes() const { return changes_; }
    uint32_t turns() const { return turns_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    std::size_t childCount() const;
    Transform& GetChild(std::size_t index) const;
    // Moves this object under `parent` (nullptr: to the scene root). With
    // `keepWorld` the world placement stays as it was.
    void SetParent(Transform* parent, bool keepWorld = true);
    Transform& root();
    bool IsChildOf(const Transform& other) const;

private:
    friend class GameObject;
    void InvalidateTransform() { Invalidate(); }

    // x' = a x + c y + tx, y' = b x + d y + ty, z' = sz z + tz.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;
        Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
        Affine Then(const Affine& outer) const;  // this one first, then `outer`
    };
    struct Placement {
        Affine toWorld;  // its origin is the world position
        float cos = 1, sin = 0, rotation = 0;
        Vector3 scale{1, 1, 1};
    };
    // Equal bit for bit: minus zero is not taken for zero, whose sine has no sign.
    static bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
    static constexpr uint8_t kStalePosition = 1;  // only where the origin lies
    static constexpr uint8_t kStaleAll = 3;       // the turn and the scale too

    const Placement& World() const {
        if (stale_) Refresh();
        return world_;
    }
    void Refresh() const;
    void RefreshTurned() const;
    const Affine& ToLocal() const {
        World();  // a stale placement makes the inverse stale too
        if (toLocalStale_) RefreshToLocal();
        return toLocal_;
    }
    void RefreshToLocal() const;
    Affine Local() const;
    Affine LocalInverse() const;
    void MarkStale(uint8_t what) {
        if ((stale_ & what) == what) return;  // and so is every descendant
        if (what & ~stale_ & ~kStalePosition) ++turns_;
        stale_ |= what;
        ++changes_;
        if (mayHaveChildren_) MarkChildrenStale(what);
    }
    void MarkChildrenStale(uint8_t what);

    // What a frame reads and writes comes first, the flags in the tail of the base:
    // a move, a read and a physics sync each touch two cache lines of the object.
    mutable uint8_t stale_ = kStaleAll;
    mutable bool toLocalStale_ = true;
    bool mayHaveChildren_ = false;  // once it had one: without, a change marks nothing below
    mutable bool plain_ = true;     // unturned and unscaled, here and above: a plain translation
    uint32_t changes_ = 0;
    GameObject* owner_;
    Transform* parent_ = nullptr;  // the parent object's transform; the objects own the hierarchy
    uint32_t turns_ = 0;
    Vector3 localPosition_{};
    mutable Placement world_;
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
    mutable Affine toLocal_;  // the inverse of world_.toWorld, worked out when asked for
};

}  // namespace engine
