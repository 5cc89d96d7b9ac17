/*
 * Speeds the rocket up as it flies and turns a touch on an enemy or asteroid into a blast around
 * it.
 */
#include "game/ship/Rocket.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/Enemy.h"
#include "game/scene/Tags.h"

namespace game {

void Rocket::OnFrame() {
    const float dt = engine::Time::deltaTime();
    // Tested before the step, so the speed can end slightly above maxSpeed: 13.9 plus 10 x 0.02
    // gives 14.1.
    if (speed < maxSpeed) speed += acceleration * dt;
    transform().Translate(transform().up() * (speed * dt));
}

void Rocket::OnTriggerBegin(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(tags::kEnemy) || other.gameObject().CompareTag(tags::kAsteroid))
        ExplosionDamage(attackRange);
}

void Rocket::ExplosionDamage(float radius) {
    // Collect first: damage may deactivate what the overlap found.
    std::vector<engine::Ref<Enemy>> hit;
    // An object tagged as an asteroid sets the blast off but takes no damage from it.
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(transform().position().xy(), radius))
        if (c->gameObject().CompareTag(tags::kEnemy))
            if (Enemy* e = c->gameObject().GetComponent<Enemy>()) hit.emplace_back(e);
    for (auto& e : hit)
        if (e) e->GetDamage(damage);
    if (explosionVFX) engine::Instantiate(*explosionVFX, transform().position(), transform().rotation());
    // Switched off rather than destroyed, which lets a pool reuse it; OnActivated resets the
    // speed.
    gameObject().SetActive(false);
}

}  // namespace game
