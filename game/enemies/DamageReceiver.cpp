#include "game/enemies/DamageReceiver.h"

#include "game/enemies/BossController.h"
#include "game/enemies/MiniBossController.h"

namespace game {

DamageReceiver DamageReceiver::For(engine::GameObject& target, Others others) {
    DamageReceiver r;
    if (target.CompareTag("BossEnemy")) {
        r.boss = target.GetComponent<BossController>();
    } else if (target.CompareTag("MiniBossEnemy")) {
        r.miniBoss = target.GetComponent<MiniBossController>();
    } else if (others == Others::AnyEnemy || target.CompareTag("Enemy") || target.CompareTag("Asteroides")) {
        r.enemy = target.GetComponent<Enemy>();
    }
    return r;
}

void DamageReceiver::GetDamage(int damage) const {
    if (boss)
        boss->GetDamage(damage);
    else if (miniBoss)
        miniBoss->GetDamage(damage);
    else if (enemy)
        enemy->GetDamage(damage);
}

}  // namespace game
