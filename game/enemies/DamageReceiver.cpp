#include "game/enemies/DamageReceiver.h"

#include "game/enemies/Enemy.h"

namespace game {

Enemy* DamageReceiver::For(engine::GameObject& target, Others others) {
    const bool tagged = target.CompareTag("Enemy") || target.CompareTag("Asteroides") ||
                        target.CompareTag("BossEnemy") || target.CompareTag("MiniBossEnemy");
    if (!tagged && others == Others::TaggedEnemies) return nullptr;
    return target.GetComponent<Enemy>();
}

}  // namespace game
