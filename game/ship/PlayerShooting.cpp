/*
 * Fires the active mode's shots on a timer and keeps the weapon power that shapes them. A frame
 * goes from OnFrame through MakeAShot, which asks the current run for leave, to the laser,
 * swirling, rocket or ray branch. Laser shots and rockets come from the PoolingController and are
 * switched on after they are placed; the swirling shot is instantiated. The power sets the laser
 * pattern and the rocket interval, and each change of it refreshes the indicator picture.
 * shootingModes must follow the order of ActiveShootingMode, because the enum value is its index.
 */
#include "game/ship/PlayerShooting.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/enemies/Enemy.h"
#include "game/levelrun/RunView.h"
#include "game/scene/PoolingController.h"
#include "game/scene/SecondCountdown.h"
#include "game/scene/Tags.h"
#include "game/services/SoundManager.h"

namespace game {

using engine::GameObject;

namespace {
void PlaySound(const char* name) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(name);
}
}  // namespace

void PlayerShooting::OnCreated() {
    if (!instance) instance = this;
    if (GameObject* ui = engine::FindWithTag(tags::kPowerIndicator))
        powerIndicatorImage = ui->GetComponent<engine::Image>();
}

void PlayerShooting::OnFirstFrame() {
    auto flashOf = [](const engine::Ref<GameObject>& gun) {
        return gun ? engine::Ref<engine::ParticleSystem>(gun->GetComponent<engine::ParticleSystem>()) : nullptr;
    };
    guns.leftGunVFX = flashOf(guns.leftGun);
    guns.rightGunVFX = flashOf(guns.rightGun);
    guns.centralGunVFX = flashOf(guns.centralGun);
    UpdatePowerIndicator();
    // Ray is index 3, so without a fourth mode there is no beam line to look up.
    if (shootingModes.size() > 3 && guns.PlayerRay)
        rayLineRenderer = guns.PlayerRay->GetComponentInChildren<engine::LineRenderer>(true);
    FillListParticlesRay();
}

void PlayerShooting::OnFrame() {
    if (!shootingIsActive) {
        SwitchRayOff();
        return;
    }
    mode = static_cast<int>(activeShootingMode);
    if (mode < 0 || mode >= static_cast<int>(shootingModes.size())) return;
    // The ray skips the fire timer: its beam has to follow the ship every frame, and ShootRay uses
    // nextFire for its damage ticks.
    if (activeShootingMode == ActiveShootingMode::Ray) {
        MakeAShot();
        return;
    }
    ShootingMode& m = shootingModes[mode];
    const float now = engine::Time::time();
    if (now > m.nextFire) {
        MakeAShot();
        float interval = 1 / m.fireRate;
        // With a fireRate of 4 the interval is 0.25 seconds; a rocket at power 2 halves it to
        // 0.125.
        if (activeShootingMode == ActiveShootingMode::Rocket) interval /= static_cast<float>(weaponPower_);
        // Counted from now, so time spent not firing is not made up with a burst. It also moves on
        // when the run refused the shot.
        m.nextFire = now + interval;
    }
}

void PlayerShooting::SwitchRayOff() {
    if (rayHum) rayHum->Stop();
    // This is called on every idle frame; the active check means the sparks are stopped once, when
    // the beam goes off.
    if (guns.PlayerRay && guns.PlayerRay->activeSelf()) {
        guns.PlayerRay->SetActive(false);
        SetEstateParticlesRay(false);
    }
}

void PlayerShooting::MakeAShot() {
    const RunView* run = RunView::Current();
    if (!run || !run->FiringAllowed()) return;
    const int current = static_cast<int>(activeShootingMode);
    if (current < 0 || current >= static_cast<int>(shootingModes.size())) return;
    // A change from the ray to another mode takes the beam away here, at that mode's first
    // permitted shot.
    if (activeShootingMode != ActiveShootingMode::Ray) SwitchRayOff();
    const engine::Prefab* shot = shootingModes[current].projectileObject;
    switch (activeShootingMode) {
        case ActiveShootingMode::Short_Lazer:
            FireLaser();
            PlaySound("shortLazer");
            break;
        case ActiveShootingMode::Swirling:
            if (shot && guns.centralGun)
                engine::Instantiate(*shot, guns.centralGun->transform().position(),
                                    guns.centralGun->transform().rotation());
            PlaySound("swirling");
            break;
        case ActiveShootingMode::Rocket:
            if (shot && PoolingController::instance) {
                GameObject& rocket = PoolingController::instance->GetPoolingObject(*shot);
                rocket.transform().SetPosition(transform().position());
                rocket.SetActive(true);
            }
            PlaySound("rocket");
            break;
        case ActiveShootingMode::Ray:
            ShootRay();
            break;
    }
}

// Right and left shots mirror each other's angles, so the spread is even about the centre. A power
// below 1 gives no shots, and one above 4 gives the six of power 4.
std::vector<PlayerShooting::Shot> PlayerShooting::LaserPattern(int power) {
    switch (PatternPower(power)) {
        case 1:
            return {{Gun::Right, 0}, {Gun::Left, 0}};
        case 2:
            return {{Gun::Central, 0}, {Gun::Right, -5}, {Gun::Left, 5}};
        case 3:
            return {{Gun::Central, 0}, {Gun::Right, -5}, {Gun::Left, 5}, {Gun::Left, 15}, {Gun::Right, -15}};
        case 4:
            return {{Gun::Central, -2}, {Gun::Central, 2}, {Gun::Right, -5},
                    {Gun::Left, 5},     {Gun::Left, 15},   {Gun::Right, -15}};
        default:
            return {};
    }
}

GameObject* PlayerShooting::GunObject(Gun gun) const {
    switch (gun) {
        case Gun::Right:
            return guns.rightGun.get();
        case Gun::Left:
            return guns.leftGun.get();
        case Gun::Central:
            return guns.centralGun.get();
    }
    return nullptr;
}

void PlayerShooting::FireLaser() {
    const engine::Prefab* shot = shootingModes[static_cast<int>(ActiveShootingMode::Short_Lazer)].projectileObject;
    if (!shot || !PoolingController::instance) return;
    for (const Shot& s : LaserPattern(weaponPower_)) {
        GameObject* gun = GunObject(s.gun);
        // A gun that is not set loses its own shots; the others still fire.
        if (!gun) continue;
        CreateLazerShot(PoolingController::instance->GetPoolingObject(*shot), gun->transform().position(), s.angle);
    }
    // Power 2 also flashes the central gun; every power from 1 flashes left and right.
    if (weaponPower_ == 2) PlayFlash(guns.centralGunVFX);
    if (weaponPower_ >= 1) {
        PlayFlash(guns.leftGunVFX);
        PlayFlash(guns.rightGunVFX);
    }
}

void PlayerShooting::PlayFlash(const engine::Ref<engine::ParticleSystem>& flash) {
    if (flash) flash->Play();
}

void PlayerShooting::CreateLazerShot(GameObject& lazer, engine::Vector3 pos, float rot) {
    lazer.transform().SetPosition(pos);
    lazer.transform().SetRotation(rot);
    lazer.SetActive(true);
}

// ---- power ------------------------------------------------------------------------

void PlayerShooting::UpdatePowerIndicator() {
    // The power shown is the registered ship's, even when another PlayerShooting calls this.
    PlayerShooting* self = instance ? instance.get() : this;
    const engine::SpriteRef sprites[] = {powerIndicatorsSprites.power_1, powerIndicatorsSprites.power_2,
                                         powerIndicatorsSprites.power_3, powerIndicatorsSprites.power_4};
    const int power = PatternPower(self->weaponPower_);
    if (power >= 1 && powerIndicatorImage) powerIndicatorImage->sprite = sprites[power - 1];
}

void PlayerShooting::SetWeaponPower(int power) {
    // std::clamp needs maxweaponPower to be at least 1; a request for 9 with the default maximum
    // gives 4.
    weaponPower_ = std::clamp(power, 1, maxweaponPower);
    UpdatePowerIndicator();
}

void PlayerShooting::InicialiceWeaponPower() {
    weaponPower_ = 1;
    UpdatePowerIndicator();
}

void PlayerShooting::IncrementWeaponPower() {
    if (weaponPower_ >= maxweaponPower) return;
    ++weaponPower_;
    UpdatePowerIndicator();
}

void PlayerShooting::DecrementWeaponPower() {
    if (weaponPower_ <= 1) return;
    --weaponPower_;
    UpdatePowerIndicator();
}

// With power 2, a first bonus saves 2 and raises to 4; a second one leaves the saved 2 in place.
// The end restores it outright, so a level gained or lost meanwhile is dropped.
void PlayerShooting::ContadorBonus(float TimeBonus) {
    // A second bonus while the first runs must not save the raised power.
    if (!fullPower.active()) oldWeaponPower = weaponPower_;
    weaponPower_ = maxweaponPower;
    UpdatePowerIndicator();
    fullPower.Add(*this, TimeBonus, [this] {
        weaponPower_ = oldWeaponPower;
        UpdatePowerIndicator();
    });
}

// The level is not raised here, just taken back. Each call has its own countdown, and
// DecrementWeaponPower stops at 1.
void PlayerShooting::ContadorPowerUp(float TimePowerUp) {
    StartRoutine(SecondCountdown(*this, TimePowerUp, [this] { DecrementWeaponPower(); }));
}

}  // namespace game
