// One of two equal background tiles placed edge to edge: once it has scrolled
// out below, it jumps two tile heights up, beyond the other tile.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class RepeatingBackground : public engine::Component {
public:
    float verticalSize = 0;  // height of one tile, world units
    void OnFrame() override {
        const engine::Vector3 p = transform().position();
        if (p.y < -verticalSize) transform().SetPosition({p.x, p.y + 2 * verticalSize, 0});
    }
};

}  // namespace game
