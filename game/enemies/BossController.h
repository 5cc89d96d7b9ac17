// BossController: a large enemy driven by its animation state machine. Damage is
// ignored while one of its states makes it invulnerable; below half health it
// becomes enraged; at zero it only asks for its death animation, which then
// calls Explocion and Destruction. Its death drops the boss bonus shower.
#pragma once

#include "game/enemies/BossBase.h"

namespace game {

class BossController : public BossBase {
public:
    bool ReceiveMessage(const std::string& name) override;
    void GetDamage(int damage) override;
    void Destruction() override;
};

}  // namespace game
