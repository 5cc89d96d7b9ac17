// Rigidbody2D: what moves an object by physics steps. MovePosition asks for a
// place; the next physics step puts the object's transform there (its depth
// stays), before the colliders are read. Until then position() is where it was.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    Vector2 position() const;
    // The last request before a step wins. Dropped if the object is deactivated first.
    void MovePosition(Vector2 target);

private:
    friend class PhysicsWorld;
    void OnActivated() final;
    void OnDeactivated() final;

    PhysicsWorld* world_ = nullptr;  // set while registered
    std::optional<Vector2> target_;
};

}  // namespace engine
