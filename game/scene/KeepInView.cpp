#include "game/scene/KeepInView.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/camera/Camera.h"

namespace game {

void KeepInView::OnActivated() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 bottomLeft = camera->ViewportToWorldPoint({0, 0, 0});
    const engine::Vector3 topRight = camera->ViewportToWorldPoint({1, 1, 0});
    const float left = bottomLeft.x + sideMargin, right = topRight.x - sideMargin;
    const engine::Vector3 p = transform().position();
    const float x = left <= right ? std::clamp(p.x, left, right) : (bottomLeft.x + topRight.x) / 2;
    const float y = std::min(p.y, topRight.y - topMargin);
    if (x != p.x || y != p.y) transform().SetPosition({x, y, p.z});
}

}  // namespace game
