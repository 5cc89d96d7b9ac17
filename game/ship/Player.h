// Player: the ship's lives (0 to 3), the window after a hit in which further
// damage is ignored, the lives indicator, and three protections: the start
// protection, the shield booster and the shield bonus. At zero lives it destroys
// the ship and starts the game over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct HealthIndicators {
    const engine::Sprite* health_0 = nullptr;
    const engine::Sprite* health_1 = nullptr;
    const engine::Sprite* health_2 = nullptr;
    const engine::Sprite* health_3 = nullptr;
};

struct ShipSkins {
    const engine::Sprite* short_LazerShip = nullptr;
    const engine::Sprite* rocketShip = nullptr;
    const engine::Sprite* swirlingShip = nullptr;
    const engine::Sprite* rayShip = nullptr;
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

    void GetDamage(int damage);
    void GetDestroyForColisionOtherNavy();
    void Destruction();
    void UpdateHealthIndicator();
    void ActivaEscudoInicio();
    void AddUnoLife();
    void ActiveBoosterShield();
    void ActiveBonusShield(float BonusShieldTime);
    void DesactiveCollider2d();
    void UpdateSkin() {}

    float nextDamage() const { return nextDamage_; }

private:
    engine::Routine TimeCountDownShield();
    engine::Routine TimeCountDownBonus();
    void ShowShield(bool on);

    engine::Ref<engine::Image> healthIndicatorImage;
    float nextDamage_ = 0;
    engine::Ref<engine::SpriteRenderer> playerSprite;
    float CurrentBonusShieldTime = 0;
    float CurrentBoosterShieldTime = 0;
    engine::Ref<engine::Animator> anin;
};

}  // namespace game
