// Places its object, each time it appears, at least `topMargin` below the top
// edge of the main camera's view and `sideMargin` inside its sides: a floating
// score that starts there rises and fades whole, without reaching what the
// screen shows along its top or being cut by an edge. Only where it starts is
// moved, so two scores shown one after the other keep apart.
#pragma once

#include "engine/core/Component.h"

namespace game {

class KeepInView : public engine::Component {
public:
    float topMargin = 1;   // world units
    float sideMargin = 0;  // world units

    void OnActivated() override;
};

}  // namespace game
