/*
 * Lowers an object that starts too high: with the view's top at 5 and a margin of 1, a height of
 * 4.5 becomes 4. Without a main camera it stays put.
 */
#include "game/scene/KeepBelowTop.h"

#include "engine/core/Transform.h"
#include "engine/render/camera/Camera.h"

namespace game {

void KeepBelowTop::OnActivated() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const float ceiling = camera->ViewportToWorldPoint({0, 1, 0}).y - margin;
    const engine::Vector3 p = transform().position();
    if (p.y > ceiling) transform().SetPosition({p.x, ceiling, p.z});
}

}  // namespace game
