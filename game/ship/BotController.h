// BotController: the support bot, a booster. It flies beside the ship, on its
// left or right, smoothly following it, and changes sides only when the ship
// comes near a border; it fires its own bullets straight up at `fireRate` shots
// a second whenever the ship's weapons are firing, whatever their mode.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BotController : public engine::Component {
public:
    // Set in the scene. `offset` is the bot's place from the ship on its right;
    // on the left the whole vector is taken away instead.
    engine::Vector3 offset{0.9f, -0.3f, 0};
    float smoothSpeed = 8;
    engine::Ref<engine::ParticleSystem> MuzzleParticule;
    float fireRate = 4;
    const engine::Prefab* bulletPrefab = nullptr;

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void MakeAShot();

    bool onRight() const { return botDerecha; }

private:
    engine::Ref<engine::GameObject> target;
    bool botDerecha = false;
    float nextTimeFire = 0;
};

}  // namespace game
