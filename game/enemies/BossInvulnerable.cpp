/*
 * Switches the boss's damage immunity on or off, doing nothing on an object without a
 * BossController.
 */
#include "game/enemies/BossInvulnerable.h"

#include "engine/anim/Animator.h"
#include "game/enemies/BossController.h"

namespace game {

void BossInvulnerable::Set(engine::Animator& animator, bool on) {
    if (auto* boss = animator.gameObject().GetComponent<BossController>()) boss->isInvulnerable = on;
}

}  // namespace game
