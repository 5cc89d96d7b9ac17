// Damage is routed by the tag of the object hit, not by its class: "BossEnemy"
// and "MiniBossEnemy" take it through their own rules, enemies and asteroids
// through the plain enemy's.
#pragma once

#include "engine/core/GameObject.h"

namespace game {

class BossController;
class Enemy;
class MiniBossController;

struct DamageReceiver {
    // Projectiles hit only "Enemy" and "Asteroides" besides the bosses; the ray
    // burns any enemy component it finds.
    enum class Others { TaggedEnemies, AnyEnemy };

    static DamageReceiver For(engine::GameObject& target, Others others);

    explicit operator bool() const { return enemy || boss || miniBoss; }
    void GetDamage(int damage) const;

    Enemy* enemy = nullptr;
    BossController* boss = nullptr;
    MiniBossController* miniBoss = nullptr;
};

}  // namespace game
