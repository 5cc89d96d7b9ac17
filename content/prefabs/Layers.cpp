/*
 * Names the physics layers and decides which of them can collide. Define first switches every pair
 * off and then switches on the listed ones, so a pair left out of the list does not meet, and a
 * new layer collides with nothing until it is added there.
 */
#include "content/prefabs/Layers.h"

#include <utility>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace content::layers {

void Define() {
    using engine::LayerMask;
    using engine::Physics2D;
    const std::pair<int, const char*> names[] = {
        {kShip, "Ship"},     {kShipShot, "ShipShot"}, {kEnemy, "Enemy"},    {kEnemyShot, "EnemyShot"},
        {kPickup, "Pickup"}, {kBoundary, "Boundary"}, {kScenery, "Scenery"}};
    for (const auto& [layer, name] : names) LayerMask::DefineLayer(layer, name);
    // Starting b at a covers each pair once, a layer with itself included, so enemies do not hit
    // one another.
    for (int a = 0; a < 32; ++a)
        for (int b = a; b < 32; ++b) Physics2D::SetLayerCollision(a, b, false);
    const std::pair<int, int> meet[] = {
        {kShip, kEnemy},      {kShip, kEnemyShot},    {kShip, kPickup},
        {kShipShot, kEnemy},  {kBoundary, kShipShot}, {kBoundary, kEnemyShot},
        {kBoundary, kPickup}, {kBoundary, kEnemy},    {kBoundary, kScenery},
    };
    for (const auto& [a, b] : meet) Physics2D::SetLayerCollision(a, b, true);
    // Bullets are small and plentiful: cells about their spread.
    Physics2D::SetCellSize(0.8f);
}

}  // namespace content::layers
