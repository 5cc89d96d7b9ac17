/*
 * Handles a mini-boss's hits and its death in one step. GetDamage lowers health and updates the
 * bar, then either flashes or, on the first hit that leaves no health, calls Explocion and
 * Destruction. Destruction tells the run of both the kill and the boss's fall, and releases the
 * object last because the bonus and the score still need its position.
 */
#include "game/enemies/MiniBossController.h"

#include "engine/core/Core.h"
#include "game/levelrun/LevelController.h"
#include "game/levelrun/RunEvents.h"
#include "game/scene/PoolingController.h"
#include "game/services/SoundManager.h"

namespace game {

void MiniBossController::GetDamage(int damage) {
    health -= damage;
    UpdateBar();
    if (health <= 0) {
        // Hits of the same step after the fatal one must not kill it again.
        if (!isDying) {
            isDying = true;
            Explocion();
            Destruction();
        }
        return;
    }
    StartFlash();
}

void MiniBossController::Destruction() {
    ReportKill(true);
    if (LevelController* level = Level()) level->GenerateBonusDeadEnemy(transform());
    ShowFloatingScore();
    if (SoundManager::instance) SoundManager::instance->PlaySoundFX(AudioExplosion);
    if (RunEvents* run = RunEvents::Current()) run->BossDown();
    PoolingController::Release(gameObject(), isPooled);
}

bool MiniBossController::ReceiveMessage(const std::string& name) { return ReceiveSharedMessage(name); }

}  // namespace game
