/*
 * Applies a pickup's effect when an object tagged as the player touches it, then destroys the
 * pickup. Apply chooses by bonusType: the weapon types set the mode on the current PlayerShooting,
 * while life and shield go to the ship that RunView names. Either target may be absent; its effect
 * is then skipped, but the sound is still requested and the pickup is still used up.
 */
#include "game/pickups/Bonus.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "game/levelrun/RunView.h"
#include "game/scene/Tags.h"
#include "game/services/SoundManager.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerShooting.h"

namespace game {

namespace {
void Play(const char* name) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(name);
}
void SetMode(ActiveShootingMode mode) {
    if (PlayerShooting::instance) PlayerShooting::instance->activeShootingMode = mode;
}
// Reached through the run, so with no run being played there is no ship to receive a life or
// shield.
Player* Ship() {
    const RunView* run = RunView::Current();
    return run ? run->Ship() : nullptr;
}
}  // namespace

void Bonus::OnTriggerBegin(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(tags::kPlayer)) return;
    Apply();
    engine::Destroy(gameObject());
}

void Bonus::Apply() {
    PlayerShooting* guns = PlayerShooting::instance.get();
    switch (bonusType) {
        case BonusType::levelup:
            // Power stops at the maximum: if that is 4, a pickup raises 3 to 4 but leaves 4 as it
            // is.
            if (guns && guns->weaponPower() < guns->maxweaponPower) guns->IncrementWeaponPower();
            Play("powerUp");
            break;
        case BonusType::short_Lazer:
            SetMode(ActiveShootingMode::Short_Lazer);
            Play("powerUp");
            break;
        case BonusType::rocket:
            SetMode(ActiveShootingMode::Rocket);
            Play("powerUp");
            break;
        case BonusType::swirling:
            SetMode(ActiveShootingMode::Swirling);
            Play("powerUp");
            break;
        case BonusType::ray:
            Play("ray");
            SetMode(ActiveShootingMode::Ray);
            break;
        case BonusType::life:
            Play("BonusLife");
            if (Player* ship = Ship()) ship->AddUnoLife();
            break;
        case BonusType::shield:
            Play("BonusShield");
            if (Player* ship = Ship()) ship->ActiveBonusShield(timeBonus);
            break;
        case BonusType::powerfull:
            Play("BonusFullPower");
            if (guns) guns->ContadorBonus(timeBonus);
            break;
    }
}

}  // namespace game
