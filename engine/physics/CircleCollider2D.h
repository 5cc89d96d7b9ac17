// CircleCollider2D: a circle trigger. Its radius grows with the larger of the
// transform's two scale factors.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    TriggerShape worldShape() const override;

protected:
    Vector2 dimensions() const override { return {radius, radius}; }
};

}  // namespace engine
