// Bonus: a pickup that changes the weapon mode or power, adds a life, or starts a
// shield or full power when the ship touches it; then it is gone.
#pragma once

#include "engine/core/Component.h"

namespace game {

enum class BonusType : int32_t {
    levelup = 0,
    short_Lazer = 1,  // "laser", misspelled
    rocket = 2,
    swirling = 3,
    ray = 4,
    life = 5,
    shield = 6,
    powerfull = 7
};

class Bonus : public engine::Component {
public:
    BonusType bonusType = BonusType::levelup;
    float timeBonus = 5;  // seconds, for shield and powerfull

    void OnTriggerBegin(engine::Collider2D& other) override;
    void Apply();
};

}  // namespace game
