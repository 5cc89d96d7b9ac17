// Moves the object along its own up direction (its rotation decides where).
#pragma once

#include "engine/core/LinearMotion.h"

namespace game {

// `speed`: world units per second; negative moves the other way.
class DirectMoving : public engine::LinearMotion {
public:
    DirectMoving() : LinearMotion(Axis::Up) {}
};

}  // namespace game
