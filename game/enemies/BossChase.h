// BossChase: what the boss's moving and attacking states share. On entering
// the state (and on any frame that still lacks it) the state looks up the ship;
// then every frame it slides the boss sideways toward the ship's x, at `speed`
// units per second of physics time. A ship lost at game over is not let go: the
// boss keeps chasing where it was last.
#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class BossController;

class BossChase : public engine::StateMachineBehaviour {
public:
    float speed = 1;
    float attackRange = 0.5f;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<BossController> bossController;

    void OnStateEnter(engine::Animator& animator) override { FindPlayer(animator); }
    void OnStateUpdate(engine::Animator& animator) override;

protected:
    // After following, with the distance measured before this frame's move.
    virtual void Measured(engine::Animator& /*animator*/, float /*distance*/) {}

private:
    void FindPlayer(engine::Animator& animator);
};

}  // namespace game
