/*
 * Turns the beam's contacts into ray hits on enemies and asteroids, and shows its stage effects by
 * the ship's weapon power.
 */
#include "game/ship/PlayerRay.h"

#include "engine/physics/Collider2D.h"
#include "game/enemies/Enemy.h"
#include "game/scene/Tags.h"
#include "game/ship/PlayerShooting.h"

namespace game {

void PlayerRay::UpdateVfx() {
    if (!PlayerShooting::instance) return;
    // PatternPower caps the value at 4, so a raised maximum of 6 still passes the stage 4 test
    // below.
    const int power = PlayerShooting::PatternPower(PlayerShooting::instance->weaponPower());
    if (power < 1) return;
    auto set = [](const engine::Ref<engine::GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    set(rayVfx.stage2, true);
    set(rayVfx.stage3, true);
    set(rayVfx.stage4, power == 4);
}

void PlayerRay::OnTriggerStay(engine::Collider2D& other) {
    engine::GameObject& target = other.gameObject();
    if (!target.CompareTag(tags::kEnemy) && !target.CompareTag(tags::kAsteroid)) return;
    if (Enemy* e = target.GetComponent<Enemy>()) e->GetIndestructibleDamage(frequency, totalDamage);
}

}  // namespace game
