// An effect that removes itself a fixed time after each activation; whether it
// goes back to the pool or away is decided when the time is up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class VisualEffect : public engine::Component {
public:
    float destructionTime = 0;
    bool isPooled = false;

    void OnActivated() override { StartRoutine(RemoveLater()); }

private:
    engine::Routine RemoveLater();
};

}  // namespace game
