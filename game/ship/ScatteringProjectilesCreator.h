// A one-shot emitter: on its first frame it sends a ring of bullets out in all
// directions, turned with the emitter itself, then removes itself.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace game {

class ScatteringProjectilesCreator : public engine::Component {
public:
    int count = 8;
    float speed = 4;
    const engine::Prefab* projectile = nullptr;

    void OnFirstFrame() override;

    // The directions of a ring of `count` bullets, in degrees, in firing order.
    static std::vector<float> RingAngles(int count);

private:
    float angle = 270;
};

}  // namespace game
