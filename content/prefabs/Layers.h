// The game's physics layers and which of them meet.
#pragma once

namespace content::layers {

inline constexpr int kShip = 8, kShipShot = 9, kEnemy = 10, kEnemyShot = 11, kPickup = 12, kBoundary = 13,
                     kScenery = 14;

// Names the layers and sets the collision matrix of the running game.
void Define();

}  // namespace content::layers
