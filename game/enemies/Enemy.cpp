/*
 * Carries an enemy through its life: activation restores health, hits lower it, and the hit that
 * brings it to zero sets isDying and calls the virtual Destruction, which pays the score, spawns
 * the effects and releases the object. Ordinary hits come in through GetDamage and ray ticks
 * through GetIndestructibleDamage; both rely on isDying so that one life ends once. OnCreated has
 * to record startingHealth before the first activation, because OnActivated copies it back into
 * health. Firing runs apart from this, in a static routine that holds the enemy by Ref and stops
 * when its health is gone.
 */
#include "game/enemies/Enemy.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "engine/render/text/TextMesh.h"
#include "game/levelrun/LevelController.h"
#include "game/levelrun/RunEvents.h"
#include "game/levelrun/RunView.h"
#include "game/scene/PoolingController.h"
#include "game/scene/Tags.h"
#include "game/scene/VisualEffect.h"
#include "game/services/SoundManager.h"
#include "game/ship/Player.h"
#include "game/ship/Projectile.h"

namespace game {

using engine::GameObject;
using engine::Prefab;

namespace {

// A copy of an effect template at `where`: from the pool when the template says
// so, else a new one.
GameObject* SpawnEffect(const Prefab* fx, engine::Vector3 where) {
    if (!fx) return nullptr;
    // A template without a VisualEffect counts as not pooled. Both callers switch the result on
    // themselves.
    const VisualEffect* effect = fx->Get<VisualEffect>();
    return &PoolingController::Spawn(*fx, effect && effect->isPooled, where);
}

}  // namespace

engine::SpriteRenderer* Enemy::FirstSprite() const {
    return gameObject().GetComponentInChildren<engine::SpriteRenderer>();
}

void Enemy::OnActivated() {
    // A pooled enemy returns with the state of its last life; without this reset it would come
    // back with no health and could not die again.
    isDying = false;
    health = startingHealth;
}

void Enemy::OnDeactivated() {
    flashes_ = 0;  // their routines ended with the object
    transform().SetLocalPosition({0, 0, 0});
    // The sprite a cut-short flash left tinted (an inactive object finds no sprite).
    if (spriteRenderer) {
        spriteRenderer->SetColor(engine::Color::White());
        spriteRenderer->flash = 0;
    }
}

void Enemy::OnTriggerBegin(engine::Collider2D& other) {
    // The ship is reached through the current run, not through the collider, so contact outside a
    // run does nothing.
    if (!other.gameObject().CompareTag(tags::kPlayer)) return;
    const RunView* run = RunView::Current();
    if (Player* ship = run ? run->Ship() : nullptr) ship->GetDestroyForColisionOtherNavy();
}

void Enemy::GetDamage(int damage) {
    health -= damage;
    if (health <= 0 && !isDying) {
        isDying = true;
        Destruction();
        return;
    }
    // A hit that lands after death also gets here, and the active check keeps it from starting a
    // flash on an object already switched off.
    if (engine::SpriteRenderer* sprite = FirstSprite(); sprite && gameObject().activeInHierarchy())
        StartRoutine(CrearBoteNave(sprite->transform()));
}

void Enemy::GetIndestructibleDamage(float frequency, int damage) {
    const float now = engine::Time::time();
    // The frequency is the pause between ray ticks in seconds, not a rate: with 0.2, a tick at 5.0
    // s makes calls up to 5.2 s do nothing. The limit belongs to the enemy, so several rays share
    // it.
    if (!(now > nextRayDamage)) return;
    health -= damage;
    if (health <= 0) {
        // An enemy dies once: a second death would pay and count it twice.
        if (!isDying) {
            isDying = true;
            Destruction();
        }
        return;
    }
    if (hitRayEffect && PoolingController::instance) {
        GameObject& burn = PoolingController::instance->GetPoolingObject(*hitRayEffect);
        burn.transform().SetPosition(transform().position());
        // As a child of the enemy, the burn moves along with it.
        burn.transform().SetParent(&transform());
        burn.SetActive(true);
    }
    nextRayDamage = now + frequency;
}

engine::Routine Enemy::CrearBoteNave(engine::Ref<engine::Transform> spriteTransform) {
    // Overlapping hits share one tint through this count. Hits at 0 s and 0.05 s raise it to 2;
    // the first routine wakes at 0.1 s, leaves 1 and returns, and the second clears the tint and
    // the offset at 0.15 s.
    ++flashes_;
    if (spriteTransform) spriteTransform->SetLocalPosition({0, 0.05f, 0});
    spriteRenderer = FirstSprite();
    if (spriteRenderer) spriteRenderer->flash = kHitFlash;
    co_await engine::Wait(0.1f);
    if (--flashes_ > 0) co_return;  // a later hit's flash is still showing
    if (spriteTransform) spriteTransform->SetLocalPosition({0, 0, 0});
    if (spriteRenderer) spriteRenderer->flash = 0;
}

void Enemy::ReportKill(bool counts) const {
    if (RunEvents* run = RunEvents::Current()) run->EnemyKilled(scoreReward, counts);
}

LevelController* Enemy::Level() {
    const RunView* run = RunView::Current();
    return run ? run->Level() : nullptr;
}

void Enemy::ShowFloatingScore() {
    const RunView* run = RunView::Current();
    if (!run) return;
    GameObject* label = SpawnEffect(run->FloatingScore(), transform().position());
    if (!label) return;
    // The score is written before the label is switched on, so a reused label starts with this
    // enemy's number.
    if (auto* text = label->GetComponentInChildren<engine::TextMesh>(true)) text->text = std::to_string(scoreReward);
    label->SetActive(true);
}

void Enemy::Explode() {
    if (GameObject* fx = SpawnEffect(destructionVFX, transform().position())) fx->SetActive(true);
}

void Enemy::Destruction() {
    // Asteroids pay their score too, but are reported as not counting.
    ReportKill(!isAsteroids);
    ShowFloatingScore();
    Explode();
    if (LevelController* level = Level()) level->GenerateBonusDeadEnemy(transform());
    if (SoundManager::instance) SoundManager::instance->PlaySound("explosion");
    // Release comes last because the steps above still read this object's position and fields.
    PoolingController::Release(gameObject(), isPooled);
}

engine::Routine Enemy::ActivateShooting(engine::Ref<Enemy> self) {
    while (self && self->health > 0) {
        co_await engine::Wait(engine::Random::Range(self->shotTimeMin, self->shotTimeMax));
        // The enemy may be destroyed during the wait, so the Ref is tested again before use.
        if (!self) co_return;
        // The chance is a percentage: 25 fires when the draw is below 0.25. Health is checked
        // again because the enemy may have died during the wait.
        if (engine::Random::value() < self->shotChance / 100.0f && self->health >= 1) self->FireVolley();
    }
}

void Enemy::FireVolley() {
    if (!Projectile) return;
    const game::Projectile* bullet = Projectile->Get<game::Projectile>();
    const bool pooled = bullet && bullet->isPooled;
    for (const auto& muzzle : firePosMuzzle) {
        // Empty muzzle slots are skipped; each of the others fires its own projectile and plays
        // its own sound.
        if (!muzzle) continue;
        PoolingController::Spawn(*Projectile, pooled, muzzle->transform().position());
        if (auto* flash = muzzle->GetComponent<engine::ParticleSystem>()) flash->Play();
        if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySoundFX(sound->shortLazer);
    }
}

}  // namespace game
