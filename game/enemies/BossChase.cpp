#include "game/enemies/BossChase.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/core/Time.h"
#include "game/enemies/BossController.h"
#include "game/scene/Tags.h"

namespace game {

void BossChase::FindPlayer(engine::Animator& animator) {
    engine::GameObject* ship = engine::FindWithTag(tags::kPlayer);
    if (!ship) return;
    player = *ship;
    rb = animator.gameObject().GetComponent<engine::Rigidbody2D>();
    bossController = animator.gameObject().GetComponent<BossController>();
}

void BossChase::OnStateUpdate(engine::Animator& animator) {
    if (!player) {
        FindPlayer(animator);
        return;
    }
    if (!rb) return;
    const engine::Vector2 at = rb->position();
    const float shipX = player->transform().position().x;
    const float x = engine::mathf::MoveTowards(at.x, shipX, speed * engine::Time::fixedDeltaTime());
    rb->MovePosition({x, at.y});
    // The difference of the two distances from the middle: a boss and a ship
    // mirrored about it count as lined up.
    Measured(animator, std::fabs(std::fabs(at.x) - std::fabs(shipX)));
}

}  // namespace game
