#include "game/enemies/ShowerLanes.h"

#include "engine/core/Core.h"
#include "game/enemies/Wave.h"

namespace game {

void ShowerLanes::OnFrame() {
    Wave* wave = gameObject().GetComponent<Wave>();
    if (!wave || wave->pathPoints.empty()) return;
    const float start = engine::Random::Range(-halfWidth, halfWidth);
    const float end = std::clamp(start + engine::Random::Range(-drift, drift), -halfWidth, halfWidth);
    const std::size_t n = wave->pathPoints.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!wave->pathPoints[i]) continue;
        engine::Transform& t = wave->pathPoints[i]->transform();
        const float share = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
        const engine::Vector3 p = t.position();
        t.SetPosition({start + (end - start) * share, p.y, p.z});
    }
}

}  // namespace game
