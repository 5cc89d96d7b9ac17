/*
 * Takes the boss from its first hit to its removal. GetDamage only sets animator flags, and a boss
 * at zero health stays in the scene until the Destruction message arrives.
 */
#include "game/enemies/BossController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "game/levelrun/LevelController.h"
#include "game/levelrun/RunEvents.h"
#include "game/scene/PoolingController.h"

namespace game {

// The rage test uses the health from before this hit: with a total of 100, a hit from 60 to 40
// passes quietly, and the next one finds 40 <= 50.
void BossController::GetDamage(int damage) {
    if (isInvulnerable) return;
    auto* animator = gameObject().GetComponent<engine::Animator>();
    // The hit that takes health below half does not enrage yet; the next one does.
    if (health <= totalHealth / 2 && animator) animator->SetBool("IsEnraged", true);
    health -= damage;
    UpdateBar();
    if (health <= 0) {
        if (animator) animator->SetBool("Death", true);
        return;
    }
    StartFlash();
}

// Release comes last because the bonus still needs this object's transform.
void BossController::Destruction() {
    ReportKill(true);
    if (LevelController* level = Level()) level->GenerateBonusDeadBoss(transform());
    ShowFloatingScore();
    if (RunEvents* run = RunEvents::Current()) run->BossDown();
    PoolingController::Release(gameObject(), isPooled);
}

bool BossController::ReceiveMessage(const std::string& name) {
    if (ReceiveSharedMessage(name)) return true;
    if (name != "Destruction") return false;
    Destruction();
    return true;
}

}  // namespace game
