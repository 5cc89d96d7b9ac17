// TurretAim: turns a boss's turret toward the ship, at most `turnSpeed` degrees
// a second, so that what it fires down its barrel flies at the ship. Without a
// ship it swings back to pointing straight down.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class TurretAim : public engine::Component {
public:
    float turnSpeed = 90;
    float maxAngle = 60;  // either side of straight down

    void OnFrame() override;

    // The world rotation that points a barrel painted nose down from `from` at `to`.
    static float AimAngle(engine::Vector3 from, engine::Vector3 to);

private:
    engine::Ref<engine::GameObject> ship_;
};

}  // namespace game
