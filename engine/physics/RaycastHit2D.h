// RaycastHit2D: what a ray cast found; false when it found nothing.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;  // where the ray met it
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
