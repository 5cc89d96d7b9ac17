// Projectile: a bullet's hit rules — whom it damages, the impact effect, and
// whether it goes away on a hit. Bullets fly by a DirectMoving on the same object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace game {

class Projectile : public engine::Component {
public:
    const engine::Prefab* impactBulletFX = nullptr;
    int damage = 1;
    bool enemyBullet = false;
    bool destroyedByCollision = true;
    bool isPooled = false;

    void OnTriggerBegin(engine::Collider2D& other) override;
    void Destruction();

private:
    void ImpactEffect();
};

}  // namespace game
