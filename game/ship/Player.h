// Player: the ship's lives (0 to 3), the window after a hit in which further
// damage is ignored, the lives indicator, and three protections: the start
// protection, the shield booster and the shield bonus. At zero lives it destroys
// the ship and starts the game over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/render/sprite/Sprite.h"
#include "game/scene/TimedEffect.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct HealthIndicators {
    engine::SpriteRef health_0;
    engine::SpriteRef health_1;
    engine::SpriteRef health_2;
    engine::SpriteRef health_3;
};

struct ShipSkins {
    engine::SpriteRef short_LazerShip;
    engine::SpriteRef rocketShip;
    engine::SpriteRef swirlingShip;
    engine::SpriteRef rayShip;
};

class Player : public engine::Component {
public:
    int health = 3;
    float damageFrequency = 1;
    ShipSkins shipSkins;
    HealthIndicators healthIndicatorsSprites;
    engine::Ref<engine::GameObject> shield;
    const engine::Prefab* destructionFX = nullptr;
    float BoosterShieldTime = 10;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDeactivated() override;

    void GetDamage(int damage);
    void GetDestroyForColisionOtherNavy();  // "destroyed by a collision with another ship"
    void Destruction();
    void UpdateHealthIndicator();
    void ActivaEscudoInicio();
    void AddUnoLife();  // "add one life"
    void ActiveBoosterShield();
    void ActiveBonusShield(float BonusShieldTime);
    void DesactiveCollider2d();
    void UpdateSkin() {}

    float nextDamage() const { return nextDamage_; }
    // The shield bonus protects: from its pickup until a second after its picture goes.
    bool BonusShieldOn() const { return bonusShieldOn_; }

private:
    engine::Routine DropBonusShieldLater();
    // The shield picture shows while the booster or the bonus shield runs.
    void RefreshShieldPicture();

    engine::Ref<engine::Image> healthIndicatorImage;
    float nextDamage_ = 0;
    engine::Ref<engine::SpriteRenderer> playerSprite;
    TimedEffect bonusShield;
    bool bonusShieldOn_ = false;
    engine::Ref<engine::Animator> anin;  // "anim", misspelled
};

}  // namespace game
