// Places its object, each time it appears, at least `margin` below the top edge
// of the main camera's view: a floating score that starts low enough rises and
// fades without reaching what the screen shows along its top. Only where it
// starts is moved, so two scores shown one after the other keep apart.
#pragma once

#include "engine/core/Component.h"

namespace game {

class KeepBelowTop : public engine::Component {
public:
    float margin = 1;  // world units

    void OnActivated() override;
};

}  // namespace game
