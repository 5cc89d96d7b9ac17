/*
 * Sets the trigger again on every measurement within range, so leaving the state resets it, or a
 * leftover request could start another attack.
 */
#include "game/enemies/BossAttack1.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace game {

void BossAttack1::Measured(engine::Animator& animator, float measured) {
    distance = measured;
    if (distance > attackRange) return;
    if (randondAttack1) animator.SetInteger("RandondAttack1", engine::Random::Range(0, 4));
    animator.SetTrigger("Attack1");
}

void BossAttack1::OnStateExit(engine::Animator& animator) { animator.ResetTrigger("Attack1"); }

}  // namespace game
