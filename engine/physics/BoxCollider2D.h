// BoxCollider2D: an axis-aligned box trigger, `size` wide and high in the
// transform's local units.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    TriggerShape worldShape() const override;

protected:
    Vector2 dimensions() const override { return size; }
};

}  // namespace engine
