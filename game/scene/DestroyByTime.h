// Removes the object a fixed time after each activation: back to the pool
// (deactivated) when pooled, for good otherwise. The choice is made at activation.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class DestroyByTime : public engine::Component {
public:
    float lifetime = 0;
    bool isPooled = false;

    void OnActivated() override;

private:
    engine::Routine DeactivateLater();
};

}  // namespace game
