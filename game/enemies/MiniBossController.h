// MiniBossController: a boss without invulnerability, rage or death animation:
// when its health runs out it explodes and goes at once, with its own explosion
// sound and an ordinary enemy's bonus drop.
#pragma once

#include "game/enemies/BossBase.h"

namespace game {

class MiniBossController : public BossBase {
public:
    std::shared_ptr<const engine::AudioClip> AudioExplosion;

    bool ReceiveMessage(const std::string& name) override;
    void GetDamage(int damage) override;
    void Destruction() override;
};

}  // namespace game
