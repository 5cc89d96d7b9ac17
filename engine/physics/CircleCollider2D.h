// CircleCollider2D: a circle trigger. Its radius grows with the larger of the
// transform's two scale factors.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        Resized();
    }

    TriggerShape worldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
