// The sideways twin of RepeatingBackground: a tile out on the left jumps two
// tile widths to the right.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class HorRepeatingBackground : public engine::Component {
public:
    float horizontalSize = 0;  // width of one tile, world units
    void OnFrame() override {
        const engine::Vector3 p = transform().position();
        if (p.x < -horizontalSize) transform().SetPosition({p.x + 2 * horizontalSize, p.y, 0});
    }
};

}  // namespace game
