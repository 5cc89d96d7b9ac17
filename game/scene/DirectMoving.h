// Moves the object along its own up direction (its rotation decides where).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

class DirectMoving : public engine::Component {
public:
    float speed = 0;  // world units per second; negative moves the other way
    void OnFrame() override { transform().Translate(transform().up() * (speed * engine::Time::deltaTime())); }
};

}  // namespace game
