/*
 * Moves the bot toward a place beside the ship in the physics step and fires pooled bullets in the
 * frame step. The ship is looked up once, on the first frame; without it the bot stays where it
 * is. Firing does not depend on that lookup, only on the ship's guns being active.
 */
#include "game/ship/BotController.h"

#include "engine/core/Time.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/levelrun/RunView.h"
#include "game/scene/PoolingController.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerMoving.h"
#include "game/ship/PlayerShooting.h"

namespace game {

void BotController::OnFirstFrame() {
    const RunView* run = RunView::Current();
    if (Player* ship = run ? run->Ship() : nullptr) target = ship->gameObject();
}

void BotController::OnPhysicsStep() {
    if (!target) return;
    const engine::Vector3 ship = target->transform().position();
    if (PlayerMoving* moving = PlayerMoving::instance.get()) {
        // Sides change only at the borders, so the bot does not flip to and fro mid-screen.
        if (ship.x - offset.x < moving->borders.minX)
            botDerecha = true;
        else if (ship.x + offset.x > moving->borders.maxX)
            botDerecha = false;
    }
    const engine::Vector3 desired = botDerecha ? ship + offset : ship - offset;
    // A share of the remaining gap: a step of 0.02 s at speed 8 covers 16% of it. The clamp keeps
    // a long step from overshooting.
    const float t = engine::mathf::Clamp01(engine::Time::fixedDeltaTime() * smoothSpeed);
    const engine::Vector3 at = transform().position();
    transform().SetPosition(at + (desired - at) * t);
}

void BotController::OnFrame() {
    const PlayerShooting* guns = PlayerShooting::instance.get();
    if (!guns || !guns->shootingIsActive) return;
    const float now = engine::Time::time();
    if (!(now > nextTimeFire)) return;
    // Counted from now, not from the previous mark, so a pause in firing is not made up by a
    // burst. At fireRate 4 the gap is 0.25 s.
    nextTimeFire = now + 1 / fireRate;
    MakeAShot();
}

void BotController::MakeAShot() {
    if (!bulletPrefab || !PoolingController::instance) return;
    engine::GameObject& bullet = PoolingController::instance->GetPoolingObject(*bulletPrefab);
    bullet.transform().SetPosition(MuzzleParticule ? MuzzleParticule->transform().position() : transform().position());
    bullet.transform().SetRotation(0);
    // Activated last, so whatever runs on activation finds the bullet already in place.
    bullet.SetActive(true);
    if (MuzzleParticule) MuzzleParticule->Play();
}

}  // namespace game
