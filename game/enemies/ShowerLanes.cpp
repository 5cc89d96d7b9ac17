#include "game/enemies/ShowerLanes.h"

#include <cmath>

#include "engine/core/Core.h"
#include "game/enemies/Wave.h"

namespace game {

float ShowerLanes::GapAt(float seconds) const {
    // From the middle out to one side, back across to the other, and so on.
    const float reach = std::max(0.0f, halfWidth - clearWidth / 2);
    if (reach <= 0) return 0;
    const float period = 4 * reach / sweepSpeed;
    const float phase = std::fmod(seconds + period / 4, period) / period;  // 0 at the left end
    return -reach + 2 * reach * (phase < 0.5f ? 2 * phase : 2 - 2 * phase);
}

ShowerLanes::Lane ShowerLanes::LaneFor(float where, float slant, float gap) const {
    const float left = gap - clearWidth / 2, right = gap + clearWidth / 2;
    // The field but the band, laid end to end.
    const float room = std::max(0.0f, left + halfWidth) + std::max(0.0f, halfWidth - right);
    float start = -halfWidth + where * room;
    if (start > left) start += clearWidth;
    float end = std::clamp(start + (2 * slant - 1) * drift, -halfWidth, halfWidth);
    // A rock slants no further than the edge of the band on its side.
    end = start < gap ? std::min(end, left) : std::max(end, right);
    return {start, end};
}

// The wave puts its first rock on the path in its first frame, before any
// OnFrame here: that rock needs a lane too, or it falls down the middle.
void ShowerLanes::OnActivated() { LayNextLane(); }

void ShowerLanes::OnFrame() {
    elapsed_ += engine::Time::deltaTime();
    LayNextLane();
}

void ShowerLanes::LayNextLane() {
    Wave* wave = gameObject().GetComponent<Wave>();
    if (!wave || wave->pathPoints.empty()) return;
    const float where = engine::Random::value();
    const float slant = engine::Random::value();
    const Lane lane = LaneFor(where, slant, GapAt(elapsed_));
    const std::size_t n = wave->pathPoints.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!wave->pathPoints[i]) continue;
        engine::Transform& t = wave->pathPoints[i]->transform();
        const float share = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
        const engine::Vector3 p = t.position();
        t.SetPosition({lane.start + (lane.end - lane.start) * share, p.y, p.z});
    }
}

}  // namespace game
