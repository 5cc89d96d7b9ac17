/*
 * Finds the Enemy component a hit should damage; in TaggedEnemies mode an object without one of
 * the four tags gives null even if it carries an Enemy.
 */
#include "game/enemies/DamageReceiver.h"

#include "game/enemies/Enemy.h"
#include "game/scene/Tags.h"

namespace game {

Enemy* DamageReceiver::For(engine::GameObject& target, Others others) {
    const bool tagged = target.CompareTag(tags::kEnemy) || target.CompareTag(tags::kAsteroid) ||
                        target.CompareTag(tags::kBoss) || target.CompareTag(tags::kMiniBoss);
    if (!tagged && others == Others::TaggedEnemies) return nullptr;
    return target.GetComponent<Enemy>();
}

}  // namespace game
