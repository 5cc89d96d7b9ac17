// Moves the object along its own left direction.
#pragma once

#include "engine/core/LinearMotion.h"

namespace game {

// `speed`: world units per second.
class HorDirectMoving : public engine::LinearMotion {
public:
    HorDirectMoving() : LinearMotion(Axis::Left) {}
};

}  // namespace game
