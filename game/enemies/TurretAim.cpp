/*
 * Each frame picks a goal rotation, limited to maxAngle either side of the parent's, and turns
 * toward it by at most one step. The ship is looked up by tag only while no reference to it is
 * held.
 */
#include "game/enemies/TurretAim.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/core/Time.h"
#include "game/scene/Tags.h"

namespace game {

// A target straight below gives 0, one level to the right gives 90.
float TurretAim::AimAngle(engine::Vector3 from, engine::Vector3 to) {
    // Rotation 0 points down the screen; positive turns counter-clockwise.
    return std::atan2(to.x - from.x, -(to.y - from.y)) * engine::kRad2Deg;
}

void TurretAim::OnFrame() {
    if (!ship_) {
        if (engine::GameObject* found = engine::FindWithTag(tags::kPlayer)) ship_ = *found;
    }
    const float parent = transform().parent() ? transform().parent()->rotation() : 0;
    float goal = parent;
    if (ship_ && ship_->activeInHierarchy()) {
        const float aim = AimAngle(transform().position(), ship_->transform().position());
        // The remainder takes the short way round: aim -170 with parent 180 differs by 10 degrees,
        // not -350.
        goal = parent + engine::mathf::Clamp(std::remainder(aim - parent, 360.0f), -maxAngle, maxAngle);
    }
    const float now = transform().rotation();
    const float step = turnSpeed * engine::Time::deltaTime();
    transform().SetRotation(now + engine::mathf::Clamp(std::remainder(goal - now, 360.0f), -step, step));
}

}  // namespace game
