/*
 * Takes hits, counts lives and runs the ship's protections. GetDamage passes a hit only if the hit
 * window, the bonus shield, the booster and the run's state all allow it; the last life leads to
 * Destruction, which switches the object off and so ends in OnDeactivated. The shield picture is
 * one animator flag shared by booster and bonus, so ending either one redraws it from both states.
 */
#include "game/ship/Player.h"

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/levelrun/RunEvents.h"
#include "game/levelrun/RunView.h"
#include "game/progress/GalaxyManager.h"
#include "game/scene/SecondCountdown.h"
#include "game/scene/Tags.h"
#include "game/scene/TimedEffect.h"
#include "game/services/SoundManager.h"
#include "game/ship/PlayerShooting.h"

namespace game {

namespace {
bool Running() {
    const RunView* run = RunView::Current();
    return run && run->Playing();
}
bool BoosterShieldOn() {
    return GalaxyManager::instance && GalaxyManager::instance->RunHas(&GalaxyManager::BoosterShield);
}
float Now() { return engine::Time::time(); }
}  // namespace

void Player::OnCreated() {
    playerSprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (shield) {
        // The shield object stays active throughout; its animator decides what is seen.
        shield->SetActive(true);
        anin = shield->GetComponent<engine::Animator>();
    }
    if (engine::GameObject* hud = engine::FindWithTag(tags::kHealth))
        healthIndicatorImage = hud->GetComponent<engine::Image>();
}

void Player::OnFirstFrame() {
    health = 3;
    UpdateHealthIndicator();
    // The start protection opens at 0.5 s and, with damageFrequency 1, lasts until 1.5 s. With the
    // booster it is not needed, since GetDamage already refuses hits.
    if (!BoosterShieldOn()) Invoke(&Player::ActivaEscudoInicio, 0.5f);
}

void Player::GetDamage(int damage) {
    if (!(Now() > nextDamage_)) return;
    if (bonusShieldOn_) return;
    if (BoosterShieldOn() || !Running()) return;

    health -= damage;
    // Also raises a negative count to 0: one life and a damage of 2 give -1, stored as 0 before
    // the test below.
    UpdateHealthIndicator();
    nextDamage_ = Now() + damageFrequency;
    if (health <= 0) {
        Destruction();
        return;
    }
    if (anin) anin->SetTrigger("Impact");
    if (PlayerShooting* guns = PlayerShooting::instance.get()) guns->DecrementWeaponPower();  // never below 1
    if (RunEvents* run = RunEvents::Current()) run->ShipHit();
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySoundFX(sound->impact);
}

// Takes all lives at once. Only the hit window and a run that is not playing hold it back; the
// shields play no part.
void Player::GetDestroyForColisionOtherNavy() {
    if (!(Now() > nextDamage_) || !Running()) return;
    health = 0;
    UpdateHealthIndicator();
    Destruction();
}

void Player::Destruction() {
    if (destructionFX) engine::Instantiate(*destructionFX, transform().position(), 0);
    if (RunEvents* run = RunEvents::Current()) run->ShipDestroyed();
    gameObject().SetActive(false);
    if (SoundManager* sound = SoundManager::instance.get()) {
        sound->PlaySoundFX(sound->explosion);
        sound->PlaySoundIU(sound->gameOver);
    }
}

void Player::UpdateHealthIndicator() {
    if (health < 0) health = 0;
    const engine::SpriteRef sprites[] = {healthIndicatorsSprites.health_0, healthIndicatorsSprites.health_1,
                                         healthIndicatorsSprites.health_2, healthIndicatorsSprites.health_3};
    // The upper test keeps the index inside the four sprites; a larger count leaves the picture as
    // it was.
    if (health <= 3 && healthIndicatorImage) healthIndicatorImage->sprite = sprites[health];
}

void Player::ActivaEscudoInicio() {
    if (anin) anin->SetTrigger("Impact");
    nextDamage_ = Now() + damageFrequency;
}

void Player::AddUnoLife() {
    if (health > 2) return;
    ++health;
    UpdateHealthIndicator();
}

void Player::RefreshShieldPicture() {
    if (anin) anin->SetBool("BoosterShield", BoosterShieldOn() || bonusShield.active());
}

// Handles the picture and the end of the booster. The protection itself comes from GalaxyManager,
// which GetDamage asks through BoosterShieldOn.
void Player::ActiveBoosterShield() {
    if (anin) anin->SetBool("BoosterShield", true);
    StartRoutine(SecondCountdown(*this, BoosterShieldTime, [this] {
        // Cleared before the refresh, which reads it; the picture then stays only if a bonus
        // shield is still running.
        if (GalaxyManager::instance) GalaxyManager::instance->BoosterShield = false;
        RefreshShieldPicture();
    }));
}

void Player::ActiveBonusShield(float BonusShieldTime) {
    bonusShieldOn_ = true;
    if (anin) anin->SetBool("BoosterShield", true);
    bonusShield.Add(*this, BonusShieldTime, [this] {
        RefreshShieldPicture();
        StartRoutine(DropBonusShieldLater());
    });
}

// The protection outlasts the picture by a second, unless another pickup came.
engine::Routine Player::DropBonusShieldLater() {
    co_await engine::Wait(1);
    // After a 5 s bonus the flag would drop at 6 s. A pickup at 5.5 s is active by then, so the
    // flag stays and that pickup's own end drops it.
    if (!bonusShield.active()) bonusShieldOn_ = false;
}

// The countdowns stop with the ship, so a destroyed ship takes its bonus shield
// along: left on, it would keep the revived ship safe for the rest of the run.
void Player::OnDeactivated() {
    // Reset before the refresh, which would otherwise still see the bonus as active.
    bonusShield.Reset();
    bonusShieldOn_ = false;
    RefreshShieldPicture();
}

// Switches off the collider alone; the object stays active, so OnDeactivated does not run and the
// shields are kept.
void Player::DesactiveCollider2d() {
    if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
}

}  // namespace game
