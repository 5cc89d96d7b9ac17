// On an asteroid shower: before each rock is put on the path, the path's points
// move to a fresh lane, so that a shower falls all over the field instead of in
// one line.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ShowerLanes : public engine::Component {
public:
    float halfWidth = 2.4f;  // lanes lie within this of the centre
    float drift = 1.2f;      // how far a rock may slant sideways on its way down

    void OnFrame() override;
};

}  // namespace game
