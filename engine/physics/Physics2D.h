// Physics2D: what components ask of the running game's trigger world. Queries
// see every collider where it stood at the last physics step, and one enabled
// since as it stands now; SyncTransforms brings them all up to date. Shapes that
// only touch count as touching.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

struct Physics2D {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider on the layers of `layerMask` along `direction` (any
    // length but zero) within `maxDistance`; an origin inside a collider hits it
    // at distance 0. Ties go to the older collider.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float maxDistance = kInfinity,
                                int layerMask = LayerMask::kEverything);
    // Every collider on the layers of `layerMask` that overlaps the circle, oldest first.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius,
                                                     int layerMask = LayerMask::kEverything);

    // Whether colliders on the two layers meet; every pair does at first.
    static void SetLayerCollision(int layerA, int layerB, bool collide);
    static bool GetLayerCollision(int layerA, int layerB);

    // The side of the grid's square cells, in world units: about the size of the
    // most common collider, so that each sits in one or a few cells.
    static void SetCellSize(float size);
    static float cellSize();

    static void SyncTransforms();
};

}  // namespace engine
