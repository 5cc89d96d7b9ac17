// Keeps its object at least `margin` below the top edge of the main camera's
// view: a floating score stops there instead of rising over what the screen
// shows along its top.
#pragma once

#include "engine/core/Component.h"

namespace game {

class KeepBelowTop : public engine::Component {
public:
    float margin = 1;  // world units

    void OnActivated() override { Clamp(); }
    void OnFrame() override { Clamp(); }

private:
    void Clamp();
};

}  // namespace game
