/*
 * Builds a line as a triangle strip: two vertices per point, one to either side, and two triangles
 * per segment. Lengths are measured first, in the xy plane, because width, colour and texture u
 * all follow the share of the length covered. SetPositionCount must make room before SetPosition
 * can fill a new index.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/sprite/SpriteFactory.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        log::Warn("line '{}': position count {} is negative; using 0", gameObject().name(), count);
        count = 0;
    }
    // Shrinking drops points from the end; growing keeps those already set.
    positions_.resize(static_cast<std::size_t>(count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        log::Error("line '{}': no position {} (it has {})", gameObject().name(), index, positionCount());
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        log::Error("line '{}': no position {} (it has {})", gameObject().name(), index, positionCount());
        return {};
    }
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::Draw(DrawList& out, const WorldView& view) const {
    const std::size_t n = positions_.size();
    if (n < 2) return;
    std::vector<float> along(n, 0.0f);  // length up to each point
    for (std::size_t i = 1; i < n; ++i)
        along[i] = along[i - 1] + Vector2::Distance(positions_[i - 1].xy(), positions_[i].xy());
    const float total = along.back();
    // All points coincide in xy: there is no direction to follow, and t below would divide by
    // zero.
    if (total <= 0) return;

    const SpriteRef& strip = sprite ? sprite : SpriteFactory::SoftStrip();
    out.Begin(*strip->texture(), blend, gameObject().name());
    uint32_t prevLeft = 0, prevRight = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The strip turns at a point along the mean of its two segments.
        const Vector2 a = positions_[i == 0 ? 0 : i - 1].xy();
        // An end point stands in for its missing neighbour. For (0,0), (1,0), (1,1) the middle
        // point gets direction (0.71, 0.71) and normal (-0.71, 0.71).
        const Vector2 b = positions_[i + 1 == n ? i : i + 1].xy();
        const Vector2 dir = (b - a).Normalized();
        const Vector2 normal{-dir.y, dir.x};
        // By distance, not by index: points at lengths 0, 1 and 4 get t = 0, 0.25 and 1.
        const float t = along[i] / total;
        const float half = 0.5f * widthMultiplier * mathf::Lerp(startWidth, endWidth, t);
        const Color c = Color::Lerp(startColor, endColor, t);
        const Vector2 p = positions_[i].xy();
        const uint32_t left = out.AddVertex({view.ToScreen(p + normal * half), c, {t, 0}});
        const uint32_t right = out.AddVertex({view.ToScreen(p - normal * half), c, {t, 1}});
        // The first point has no pair before it; each later one closes a quad, split from prevLeft
        // to right.
        if (i > 0) {
            out.AddTriangle(prevLeft, prevRight, right);
            out.AddTriangle(prevLeft, right, left);
        }
        prevLeft = left;
        prevRight = right;
    }
}

}  // namespace engine
