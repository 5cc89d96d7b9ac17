/*
 * Captures the camera's centre and scale once, for mapping many points.
 */
#include "engine/render/camera/WorldView.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/camera/Camera.h"

namespace engine {

WorldView WorldView::From(const Camera& camera) {
    WorldView v;
    v.centre = camera.transform().position().xy();
    v.screenSize = {static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight())};
    // 960 pixels at size 5 give 96; the floor prevents division by zero.
    v.pixelsPerUnit = v.screenSize.y / (2 * std::max(camera.orthographicSize, 1e-4f));
    return v;
}

}  // namespace engine
