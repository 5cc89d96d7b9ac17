/*
 * Requests the attack on each measurement within range and clears any request still pending when
 * the state ends.
 */
#include "game/enemies/BossAttack2.h"

#include "engine/anim/Animator.h"

namespace game {

void BossAttack2::Measured(engine::Animator& animator, float measured) {
    distance = measured;
    if (distance <= attackRange) animator.SetTrigger("Attack2");
}

void BossAttack2::OnStateExit(engine::Animator& animator) { animator.ResetTrigger("Attack2"); }

}  // namespace game
