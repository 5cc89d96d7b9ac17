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
    // 0: a ring all round; otherwise a fan of this many degrees, centred down the screen.
    float spread = 0;
    const engine::Prefab* projectile = nullptr;

    void OnFirstFrame() override;

    // The directions of a ring of `count` bullets, in degrees, in firing order.
    static std::vector<float> RingAngles(int count);
    // The directions of a fan of `count` bullets over `spread` degrees, from its
    // right edge (seen from above) to its left.
    static std::vector<float> FanAngles(int count, float spread);

private:
    float angle = 270;
};

}  // namespace game
