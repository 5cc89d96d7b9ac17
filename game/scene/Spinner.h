// Turns its object steadily about the view axis (tumbling rocks, rotating icons).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

class Spinner : public engine::Component {
public:
    float degreesPerSecond = 45;
    void OnFrame() override { transform().Rotate(degreesPerSecond * engine::Time::deltaTime()); }
};

}  // namespace game
