// BossAttack1: chases the ship and, once lined up within `attackRange`, asks for
// the first attack ("Attack1"), with a random variant when `randondAttack1` is set.
#pragma once

#include "game/enemies/BossChase.h"

namespace game {

class BossAttack1 : public BossChase {
public:
    bool randondAttack1 = false;
    float distance = 0;

    BossAttack1() { attackRange = 3; }
    void OnStateExit(engine::Animator& animator) override;

protected:
    void Measured(engine::Animator& animator, float measured) override;
};

}  // namespace game
