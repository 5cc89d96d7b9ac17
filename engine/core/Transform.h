// Transform: the placement of a GameObject relative to its parent.
//
// Local position (x, y, z), rotation about the depth axis in degrees (positive is
// counter-clockwise) and scale. World values are derived through the parents.
// The hierarchy itself is owned by the GameObjects; Transform is its view.
#pragma once

#include <cstddef>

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
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // World placement.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;

    // Directions in world space, unit length.
    Vector3 up() const;
    Vector3 right() const;
    Vector3 left() const { return -right(); }
    void SetUp(Vector3 direction);     // turns so that up points along `direction`
    void SetRight(Vector3 direction);  // turns so that right points along `direction`

    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(float degrees) { localRotation_ += degrees; }

    // Conversions between this transform's local space and the world.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Hierarchy.
    Transform* parent() const;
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

    GameObject* owner_;
    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
