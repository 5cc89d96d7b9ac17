// Bounds: an axis-aligned box in the world, as renderers report what they cover.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 size;

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
};

}  // namespace engine
