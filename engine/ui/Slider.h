// Slider: a value between minValue and maxValue, shown by its fill image
// (made a filled image, filled to the value's share of the range). Values
// outside the range show as the nearest end.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/Image.h"

namespace engine {

class Slider : public Component, public CanvasElement {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    Ref<Image> fillImage;

    // value's place in the range, 0..1.
    float normalizedValue() const;

    void Refresh() override;
};

}  // namespace engine
