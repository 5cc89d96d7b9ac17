// The boss's health bar in the HUD: a slider.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Slider;
}

namespace game {

class HealthBar : public engine::Component {
public:
    void OnCreated() override;
    void SetMaxHealth(int health);
    void SetHealth(int health);

private:
    engine::Ref<engine::Slider> slider;
};

}  // namespace game
