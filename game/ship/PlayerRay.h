// PlayerRay: on the beam object. Everything its collider keeps touching gets ray
// hits (the enemy's burn effect); the stage effects follow the power.
#pragma once

#include "engine/core/Component.h"

namespace game {

struct RayVfx {
    engine::Ref<engine::GameObject> stage2, stage3, stage4;
};

class PlayerRay : public engine::Component {
public:
    float frequency = 0.2f;
    RayVfx rayVfx;

    void OnFirstFrame() override { UpdateVfx(); }
    void OnTriggerStay(engine::Collider2D& other) override;
    void UpdateVfx();

private:
    int totalDamage = 0;  // the beam's cast deals the damage; these hits show the burn
};

}  // namespace game
