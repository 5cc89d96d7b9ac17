// BossAttack2: chases the ship faster and asks for the second attack ("Attack2")
// once within `attackRange` of lining up.
#pragma once

#include "game/enemies/BossChase.h"

namespace game {

class BossAttack2 : public BossChase {
public:
    float distance = 0;

    BossAttack2() {
        speed = 2;
        attackRange = 1;
    }
    void OnStateExit(engine::Animator& animator) override;

protected:
    void Measured(engine::Animator& animator, float measured) override;
};

}  // namespace game
