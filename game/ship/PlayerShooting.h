// PlayerShooting: the ship's automatic fire. Every frame it checks the active
// mode's fire timer and emits that mode's shots from the gun points; it keeps the
// weapon power (1 to 4), shows it, and runs the timed full-power bonus. The ray
// mode is in PlayerShootingRay.cpp.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/render/sprite/Sprite.h"
#include "game/scene/TimedEffect.h"

namespace engine {
class AudioSource;
class Image;
class LineRenderer;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace game {

class Enemy;

// Short_Lazer: the short laser ("laser" misspelled).
enum class ActiveShootingMode : int32_t { Short_Lazer = 0, Swirling = 1, Rocket = 2, Ray = 3 };

struct ShootingMode {
    std::string name;
    float fireRate = 1;  // shots per second; for the ray, the damage tick period at power 1
    const engine::Prefab* projectileObject = nullptr;
    float nextFire = 0;
};

struct Guns {
    engine::Ref<engine::GameObject> rightGun, leftGun, centralGun;
    engine::Ref<engine::GameObject> PlayerRay, rayFirePosition, rayStartVFX, rayEndVFX;
    engine::Ref<engine::ParticleSystem> leftGunVFX, rightGunVFX, centralGunVFX;
};

struct PowerIndicators {
    engine::SpriteRef power_1;
    engine::SpriteRef power_2;
    engine::SpriteRef power_3;
    engine::SpriteRef power_4;
};

class PlayerShooting : public engine::Component {
public:
    static inline engine::Ref<PlayerShooting> instance;
    static constexpr float kRayLength = 15;
    // The patterns, pictures and beam widths go up to this power; a raised
    // maxweaponPower fires, shows and draws the strongest of them.
    static constexpr int kStrongestPattern = 4;
    static int PatternPower(int power) { return std::min(power, kStrongestPattern); }

    ActiveShootingMode activeShootingMode = ActiveShootingMode::Short_Lazer;
    PowerIndicators powerIndicatorsSprites;
    std::vector<ShootingMode> shootingModes;  // in the order of ActiveShootingMode
    Guns guns;
    int layer = ~0;  // what the ray can hit
    bool shootingIsActive = false;
    float damageLaser = 0;
    int maxweaponPower = 4;
    engine::Ref<engine::AudioSource> rayHum;  // sounds, looping, while the ray is on

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDeactivated() override { fullPower.Reset(); }

    void MakeAShot();
    void CreateLazerShot(engine::GameObject& lazer, engine::Vector3 pos, float rot);  // "laser", misspelled
    void ShootRay();
    void FillListParticlesRay();
    void SetEstateParticlesRay(bool state);  // "state", misspelled: the ray's sparks on or off
    void UpdatePowerIndicator();
    // The weapon power (1 to maxweaponPower) changes only through these.
    int weaponPower() const { return weaponPower_; }
    void SetWeaponPower(int power);
    void InicialiceWeaponPower();  // "initialise", misspelled
    void IncrementWeaponPower();
    void DecrementWeaponPower();
    // "Bonus counter": full power for TimeBonus seconds, then the power from before.
    void ContadorBonus(float TimeBonus);
    // "Power-up counter": one level of power is taken back after TimePowerUp seconds.
    void ContadorPowerUp(float TimePowerUp);
    void ResetFire() {}

    // The short-laser pattern of a power: which gun and angle each shot takes.
    enum class Gun { Right, Left, Central };
    struct Shot {
        Gun gun;
        float angle;
    };
    static std::vector<Shot> LaserPattern(int power);
    static float RayWidthFor(int power);

private:
    void FireLaser();
    void SwitchRayOff();
    engine::GameObject* GunObject(Gun gun) const;
    void PlayFlash(const engine::Ref<engine::ParticleSystem>& flash);

    int weaponPower_ = 1;
    int oldWeaponPower = 1;  // the power before the first of overlapping full-power bonuses
    TimedEffect fullPower;
    engine::Ref<engine::LineRenderer> rayLineRenderer;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    int mode = 0;
    engine::Ref<Enemy> enemy;
    engine::Ref<engine::Image> powerIndicatorImage;
};

}  // namespace game
