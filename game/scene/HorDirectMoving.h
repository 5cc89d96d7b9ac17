// Moves the object along its own left direction.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

class HorDirectMoving : public engine::Component {
public:
    float speed = 0;  // world units per second
    void OnFrame() override { transform().Translate(transform().left() * (speed * engine::Time::deltaTime())); }
};

}  // namespace game
