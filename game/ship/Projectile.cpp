/*
 * Decides on contact whom a bullet hurts: an enemy bullet hits the player's ship, any other hits
 * what DamageReceiver finds for the touched object. The bullet then goes away if
 * destroyedByCollision is set.
 */
#include "game/ship/Projectile.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/Enemy.h"
#include "game/levelrun/RunView.h"
#include "game/scene/PoolingController.h"
#include "game/scene/Tags.h"
#include "game/ship/Player.h"

namespace game {

void Projectile::OnTriggerBegin(engine::Collider2D& other) {
    engine::GameObject& target = other.gameObject();
    if (enemyBullet) {
        if (!target.CompareTag(tags::kPlayer)) return;
        const RunView* run = RunView::Current();
        // Damage goes to the run's ship rather than to the touched object; with no run the bullet
        // deals none but can still be removed.
        if (Player* ship = run ? run->Ship() : nullptr) ship->GetDamage(damage);
    } else {
        Enemy* enemy = DamageReceiver::For(target, DamageReceiver::Others::TaggedEnemies);
        if (!enemy) return;  // anything else: no damage, and the bullet flies on
        ImpactEffect();
        enemy->GetDamage(damage);
    }
    if (destroyedByCollision) Destruction();
}

void Projectile::ImpactEffect() {
    if (!impactBulletFX) return;
    engine::Instantiate(*impactBulletFX, transform().position() + engine::Vector3{0, 0.4f, 0}, transform().rotation());
}

void Projectile::Destruction() { PoolingController::Release(gameObject(), isPooled); }

}  // namespace game
