// BossInvulnerable: a boss state that no damage gets through, for exactly as
// long as it lasts; leaving it clears the flag, whatever set it before.
// BossEnraged (its fit of rage) and BossDeath are the two such states.
#pragma once

#include "engine/anim/StateMachineBehaviour.h"

namespace game {

class BossInvulnerable : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator) override { Set(animator, true); }
    void OnStateExit(engine::Animator& animator) override { Set(animator, false); }

private:
    static void Set(engine::Animator& animator, bool on);
};

class BossEnraged : public BossInvulnerable {};
class BossDeath : public BossInvulnerable {};

}  // namespace game
