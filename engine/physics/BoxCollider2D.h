// BoxCollider2D: an axis-aligned box trigger, size().x wide and size().y high in
// the transform's local units.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) {
        size_ = size;
        Resized();
    }

    TriggerShape worldShape() const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
