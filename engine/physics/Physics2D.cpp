/*
 * Checks that a game is running, then hands each request to its physics world. Without one, an
 * error is logged and the caller gets an empty hit, an empty list, false or 0. Layer pairs and
 * cell sizes are checked here, while the world checks rays and circles itself.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

PhysicsWorld* World() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) log::Error("physics asked for with no game running");
    return world;
}

// The matrix indexes its rows unchecked, so both layers are tested before it is reached.
bool BothLayers(int a, int b) {
    if (LayerMatrix::IsLayer(a) && LayerMatrix::IsLayer(b)) return true;
    log::Error("layers {} and {}: a layer is 0..{}", a, b, LayerMatrix::kLayers - 1);
    return false;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, int layerMask) {
    PhysicsWorld* world = World();
    // The cast turns -1 into 32 set bits, every layer.
    return world ? world->Raycast(origin, direction, maxDistance, static_cast<uint32_t>(layerMask)) : RaycastHit2D{};
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 centre, float radius, int layerMask) {
    PhysicsWorld* world = World();
    if (!world) return {};
    return world->OverlapCircle(centre, radius, static_cast<uint32_t>(layerMask));
}

void Physics2D::SetLayerCollision(int layerA, int layerB, bool collide) {
    PhysicsWorld* world = World();
    if (world && BothLayers(layerA, layerB)) world->triggers().layers().Set(layerA, layerB, collide);
}

bool Physics2D::GetLayerCollision(int layerA, int layerB) {
    PhysicsWorld* world = World();
    // False also when no game runs or a layer is invalid.
    return world && BothLayers(layerA, layerB) && world->triggers().layers().Get(layerA, layerB);
}

void Physics2D::SetCellSize(float size) {
    PhysicsWorld* world = World();
    if (!world) return;
    // NaN fails isfinite, though it would pass the comparison; a refused size leaves the current
    // one.
    if (!std::isfinite(size) || size <= 0) {
        log::Error("grid cell size {} refused: it must be positive", size);
        return;
    }
    world->triggers().SetCellSize(size);
}

float Physics2D::cellSize() {
    PhysicsWorld* world = World();
    return world ? world->triggers().cellSize() : 0.0f;
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* world = World()) world->SyncTransforms();
}

}  // namespace engine
