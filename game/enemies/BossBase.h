// What the boss and the mini-boss share beyond the plain enemy: a health bar in
// the HUD, a localized warning banner, two attacks fired from two sets of
// muzzles by their animations, a hit flash over all their sprites, and the
// explosion.
#pragma once

#include <memory>
#include <vector>

#include "game/enemies/Enemy.h"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine

namespace game {

class HealthBar;

class BossBase : public Enemy {
public:
    const engine::Prefab* Proyectile2 = nullptr;
    std::vector<engine::Ref<engine::GameObject>> fire1PosMuzzle;
    std::vector<engine::Ref<engine::GameObject>> fire2PosMuzzle;
    engine::Ref<engine::GameObject> sliderBar;
    engine::Ref<HealthBar> healthBar;
    bool isInvulnerable = false;
    engine::Ref<engine::Text> warning;
    int totalHealth = 0;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    std::shared_ptr<const engine::AudioClip> AudioFire1, AudioFire2;
    // Each new (not pooled) copy of the second attack is turned this many degrees
    // further than the one before: a ring emitter then fires a turning ring.
    float secondAttackTurn = 0;

    void OnFirstFrame() override;
    void OnDeactivated() override;

    void Explocion();  // "explosion", misspelled
    void AttackFireType1();
    void AttackFireType2();
    engine::Routine CrearEffectImpactoNave();  // "make the ship's impact effect"

protected:
    // Animation events both bosses answer to.
    bool ReceiveSharedMessage(const std::string& name);
    void StartFlash();
    void UpdateBar();

private:
    float nextSecondAttackTurn_ = 0;
};

}  // namespace game
