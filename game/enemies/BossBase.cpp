/*
 * Gives large enemies their health bar, hit flash and two muzzle volleys. Animation events arrive
 * by name through ReceiveSharedMessage and fire the attacks, which do nothing unless a run is
 * being played. Each attack decides once whether its shot comes from the pool, spawns one per
 * muzzle, and then plays a single sound for the whole volley.
 */
#include "game/enemies/BossBase.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/enemies/HealthBar.h"
#include "game/levelrun/RunView.h"
#include "game/scene/PoolingController.h"
#include "game/scene/VisualEffect.h"
#include "game/services/Localization.h"
#include "game/services/SoundManager.h"
#include "game/ship/Projectile.h"

namespace game {

using engine::GameObject;

// Keeps the starting health as totalHealth, since `health` itself drops with damage. A bar found
// on sliderBar replaces the one set in healthBar.
void BossBase::OnFirstFrame() {
    totalHealth = health;
    if (sliderBar) healthBar = sliderBar->GetComponent<HealthBar>();
    if (healthBar) healthBar->SetMaxHealth(health);
    if (Localization::Instance && warning) warning->text = Localization::Instance->GetString("warning");
}

void BossBase::UpdateBar() {
    if (healthBar) healthBar->SetHealth(health);
}

void BossBase::StartFlash() {
    if (FirstSprite() && gameObject().activeInHierarchy()) StartRoutine(CrearEffectImpactoNave());
}

namespace {

void FlashSprites(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites, float amount) {
    for (const auto& s : sprites)
        if (s) s->flash = amount;
}

}  // namespace

// flashes_ counts overlapping hits. With hits at 0 and 0.05 s, the first routine wakes at 0.1 s,
// finds one still counted and leaves the sprites lit; the second clears them at 0.15 s.
engine::Routine BossBase::CrearEffectImpactoNave() {
    ++flashes_;
    FlashSprites(sprites, kHitFlash);
    co_await engine::Wait(0.1f);
    if (--flashes_ > 0) co_return;  // a later hit's flash is still showing
    FlashSprites(sprites, 0);
}

void BossBase::OnDeactivated() {
    Enemy::OnDeactivated();
    FlashSprites(sprites, 0);  // its flash routine ended with it
}

void BossBase::Explocion() { Explode(); }

namespace {

// A shot marked as pooled still counts as new when no pool exists in the scene.
bool Pooled(const engine::Prefab* shot) {
    const Projectile* p = shot ? shot->Get<Projectile>() : nullptr;
    return p && p->isPooled && PoolingController::instance;
}

// The muzzle must not be null, which both attacks check first; one without a particle system just
// shows no flash.
void Flash(const engine::Ref<GameObject>& muzzle) {
    if (auto* ps = muzzle->GetComponent<engine::ParticleSystem>()) ps->Play();
}

bool Fighting() {
    const RunView* run = RunView::Current();
    return run && run->Playing();
}

}  // namespace

void BossBase::AttackFireType1() {
    if (!Fighting() || !Projectile) return;
    const bool pooled = Pooled(Projectile);
    for (const auto& muzzle : fire1PosMuzzle) {
        if (!muzzle) continue;
        const engine::Transform& m = muzzle->transform();
        PoolingController::Spawn(*Projectile, pooled, m.position(), m.rotation());
        Flash(muzzle);
    }
    if (SoundManager::instance) SoundManager::instance->PlaySoundFX(AudioFire1);
}

void BossBase::AttackFireType2() {
    if (!Fighting() || !Proyectile2) return;
    const bool pooled = Pooled(Proyectile2);
    for (const auto& muzzle : fire2PosMuzzle) {
        if (!muzzle) continue;
        if (pooled) {
            PoolingController::Spawn(*Proyectile2, pooled, muzzle->transform().position());
        } else {
            // New copies start from the boss itself, not from the muzzle.
            PoolingController::Spawn(*Proyectile2, pooled, transform().position(), nextSecondAttackTurn_);
            // The angle moves on per muzzle, not per volley, and carries over to the next attack:
            // a turn of 100 gives 0, 100, 200, 300, then 40.
            nextSecondAttackTurn_ = std::fmod(nextSecondAttackTurn_ + secondAttackTurn, 360.0f);
        }
        Flash(muzzle);
    }
    if (SoundManager::instance) SoundManager::instance->PlaySoundFX(AudioFire2);
}

// False means the name is not a shared event, so the caller can try its own.
bool BossBase::ReceiveSharedMessage(const std::string& name) {
    if (name == "AttackFireType1")
        AttackFireType1();
    else if (name == "AttackFireType2")
        AttackFireType2();
    else if (name == "Explocion")
        Explocion();
    else
        return false;
    return true;
}

}  // namespace game
