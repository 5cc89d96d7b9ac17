// Rocket: accelerates along its own up direction and, on touching an enemy or an
// asteroid, explodes, damaging every enemy within its range.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace game {

class Rocket : public engine::Component {
public:
    float acceleration = 10;
    float startingSpeed = 2;
    float maxSpeed = 14;
    float attackRange = 1;
    int damage = 2;
    const engine::Prefab* explosionVFX = nullptr;

    void OnActivated() override { speed = startingSpeed; }
    void OnFrame() override;
    void OnTriggerBegin(engine::Collider2D& other) override;
    void ExplosionDamage(float radius);

    float currentSpeed() const { return speed; }

private:
    float speed = 0;
};

}  // namespace game
