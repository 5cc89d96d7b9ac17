// The pieces the game's templates are built from: pictures, shapes, flashes and
// bursts, and the functions that add each family of templates.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/sprite/SpriteRenderer.h"

namespace content {

class PrefabSet;

inline constexpr const char* kBackgroundSprites[] = {"NebulaBlueA", "NebulaBlueB"};

// Sorting orders of the world, back to front.
namespace order {
inline constexpr int kBackground = -100, kPlanet = -50, kPickup = 0, kEnemy = 10, kEnemyShot = 20, kShip = 30,
                     kShipShot = 25, kEffect = 40, kText = 50;
}

engine::SpriteRenderer& AddSprite(engine::GameObject& go, const std::string& art, int sortingOrder);
// A child "Sprite" holding the picture, so that a hit flash can nudge it.
engine::SpriteRenderer& AddSpriteChild(engine::GameObject& go, const std::string& art, int sortingOrder);
void AddCircle(engine::GameObject& go, float radius);
void AddBox(engine::GameObject& go, engine::Vector2 size, engine::Vector2 offset = {});

// A muzzle flash that plays only when asked.
engine::ParticleSystem& AddMuzzleFlash(engine::GameObject& go, engine::Color colour, int sortingOrder);
// A burst of sparks that plays each time its object is activated: `count` sparks
// of up to `speed` and `size`, living up to `lifetime` seconds, fading `from` → `to`.
struct Burst {
    int count = 0;
    float speed = 0, size = 0, lifetime = 0;
    engine::Color from, to;
    int sortingOrder = order::kEffect;
};
engine::ParticleSystem& AddBurst(engine::GameObject& go, const Burst& burst);

void AddEffectPrefabs(PrefabSet& set);
void AddShotPrefabs(PrefabSet& set);
void AddPickupPrefabs(PrefabSet& set);
void AddEnemyPrefabs(PrefabSet& set);
void AddPlanetPrefabs(PrefabSet& set);
void AddBossPrefabs(PrefabSet& set);

}  // namespace content
