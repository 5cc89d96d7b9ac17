/*
 * Passes the value's clamped share of its range to the fill image on Refresh.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    // An empty range would divide by zero.
    if (std::fabs(span) < 1e-9f) return 0;
    return mathf::Clamp01((value - minValue) / span);
}

void Slider::Refresh() {
    if (Image* fill = fillImage.get()) {
        fill->type = Image::Type::Filled;
        fill->fillAmount = normalizedValue();
    }
}

}  // namespace engine
