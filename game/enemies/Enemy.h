// Enemy: every hostile thing the ship can shoot down — enemy ships, asteroids,
// and (as their base) the bosses. It takes damage, flashes when hit, fires volleys
// at random intervals while a wave drives it, destroys the ship on contact, and on
// death pays its score, updates the level's counters, shows a floating score and
// an explosion, may drop a bonus, and goes back to the pool or away.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LevelController;

struct Shooting {
    int shotChance = 0;
    float shotTimeMin = 0;
    float shotTimeMax = 0;
};

class Enemy : public engine::Component {
public:
    // A hit tints the sprite this far towards white and keeps it opaque: a
    // see-through enemy would seem to vanish under fire.
    static constexpr float kHitFlash = 0.5f;

    int health = 1;
    const engine::Prefab* Projectile = nullptr;
    std::vector<engine::Ref<engine::GameObject>> firePosMuzzle;
    const engine::Prefab* destructionVFX = nullptr;
    const engine::Prefab* hitRayEffect = nullptr;
    bool isPooled = false;
    int scoreReward = 10;
    bool isAsteroids = false;
    int shotChance = 0;
    float shotTimeMin = 1;
    float shotTimeMax = 2;

    float nextRayDamage = 0;
    int startingHealth = 0;
    bool isDying = false;

    void OnCreated() override { startingHealth = health; }
    void OnActivated() override;
    void OnDeactivated() override;
    void OnTriggerBegin(engine::Collider2D& other) override;

    // The boss and the mini-boss take damage and die by rules of their own, and
    // must do so however they are held: as an enemy too.
    virtual void GetDamage(int damage);
    void GetIndestructibleDamage(float frequency, int damage);
    virtual void Destruction();
    // The firing sequences; the wave runs them, so they hold the enemy by Ref.
    static engine::Routine ActivateShooting(engine::Ref<Enemy> self);
    static engine::Routine ActivateShootingBlock(engine::Ref<Enemy> self) { return ActivateShooting(std::move(self)); }
    // "Make the ship jolt": the hit flash.
    engine::Routine CrearBoteNave(engine::Ref<engine::Transform> spriteTransform);

protected:
    engine::SpriteRenderer* FirstSprite() const;
    // The kill told to the run: the score, and whether it counts down the level.
    void ReportKill(bool counts) const;
    // The controller of the level being played, for the bonuses a kill drops.
    static LevelController* Level();
    // The floating score and the explosion of a death, pooled or copied.
    void ShowFloatingScore();
    void Explode();
    void FireVolley();

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    int flashes_ = 0;  // hit flashes showing: each lasts its full 0.1 s, the last one ends the tint
};

}  // namespace game
