/*
 * Shows health on the Slider found on its own object: SetMaxHealth sets the range and fills the
 * bar, SetHealth only moves it, and without a slider both do nothing.
 */
#include "game/enemies/HealthBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

namespace game {

void HealthBar::OnCreated() { slider = gameObject().GetComponent<engine::Slider>(); }

void HealthBar::SetMaxHealth(int health) {
    if (!slider) return;
    slider->maxValue = static_cast<float>(health);
    slider->value = static_cast<float>(health);
}

void HealthBar::SetHealth(int health) {
    if (slider) slider->value = static_cast<float>(health);
}

}  // namespace game
