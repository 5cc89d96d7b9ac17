// Who takes a hit. Projectiles hurt only what is tagged "Enemy", "Asteroides",
// "BossEnemy" or "MiniBossEnemy"; the ray burns any enemy it finds. Each takes the
// damage by its own rules (a boss's are its own).
#pragma once

#include "engine/core/GameObject.h"

namespace game {

class Enemy;

struct DamageReceiver {
    enum class Others { TaggedEnemies, AnyEnemy };

    // The enemy a hit on `target` damages, or none.
    static Enemy* For(engine::GameObject& target, Others others);
};

}  // namespace game
