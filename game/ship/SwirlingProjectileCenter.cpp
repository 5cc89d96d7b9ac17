/*
 * Spins two child projectiles around a climbing centre and widens their circle until it reaches a
 * limit set by the weapon power.
 */
#include "game/ship/SwirlingProjectileCenter.h"

#include "engine/core/Core.h"
#include "game/ship/PlayerShooting.h"

namespace game {

void SwirlingProjectileCenter::OnFirstFrame() {
    // Read once, so a later power change does not touch a pair in flight. With the default values,
    // power 3 gives a limit of 0.75 and 900 degrees per second.
    const float power = PlayerShooting::instance
                            ? static_cast<float>(PlayerShooting::PatternPower(PlayerShooting::instance->weaponPower()))
                            : 1.0f;
    rotationSpeed = basicRotationSpeed * power;
    maxRadius = basicMaxRadius * power;
    engine::Transform& t = transform();
    if (t.childCount() > 0) firstProjectile = t.GetChild(0).gameObject();
    if (t.childCount() > 1) secondProjectile = t.GetChild(1).gameObject();
    radius = 0;
}

void SwirlingProjectileCenter::OnFrame() {
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    if (t.childCount() > 0) {
        t.Rotate(rotationSpeed * 10 * dt);
        if (radius < maxRadius) {
            radius += expansionSpeed * dt;
            // A half removed by a hit is left alone; the other keeps widening.
            if (firstProjectile) firstProjectile->transform().SetLocalPosition({-radius, 0, 0});
            if (secondProjectile) secondProjectile->transform().SetLocalPosition({radius, 0, 0});
        }
    } else {
        // Both halves are gone, so the empty centre goes too.
        engine::Destroy(gameObject());
    }
    // A fixed up vector, because the centre's own up direction turns with the spin.
    t.Translate(engine::Vector3{0, 1, 0} * (speed * dt));
}

}  // namespace game
