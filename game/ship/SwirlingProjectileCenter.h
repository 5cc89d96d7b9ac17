// The centre of a swirling pair: two projectiles on opposite sides that spin
// around it and move apart while the centre climbs the screen.
#pragma once

#include "engine/core/Component.h"

namespace game {

class SwirlingProjectileCenter : public engine::Component {
public:
    float speed = 8;
    float basicRotationSpeed = 30;  // degrees per second are this x 10 x power
    float basicMaxRadius = 0.25f;
    float expansionSpeed = 1.5f;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float rotationSpeed = 0;
    float maxRadius = 0;
    float radius = 0;
    engine::Ref<engine::GameObject> firstProjectile, secondProjectile;
};

}  // namespace game
