/*
 * Turns path points into spline control points once, in SetPath, and then samples the curve each
 * frame at currentPathPercent, which runs from 0 to 1. SetPath must run before the object can
 * move, since it fills controlPoints_ and sets movingIsActive. It copies the positions, so moving
 * or removing the path objects later does not change a flight under way.
 */
#include "game/enemies/FollowThePath.h"

#include <cmath>

#include "engine/core/Core.h"
#include "game/enemies/Enemy.h"
#include "game/scene/PoolingController.h"

namespace game {

using engine::Vector3;

std::vector<Vector3> FollowThePath::CreatePoints(const std::vector<Vector3>& p) {
    const std::size_t m = p.size();
    if (m < 2) return {};
    std::vector<Vector3> c(m + 2);
    for (std::size_t i = 0; i < m; ++i) c[i + 1] = p[i];
    // The extra point at each end lets the curve reach the first and last path points: x values 0
    // and 2 become -2, 0, 2, 4.
    c[0] = c[1] + (c[1] - c[2]);
    c[m + 1] = c[m] + (c[m] - c[m - 1]);
    if ((c[1] - c[m]).SqrLength() < 1e-10f) {  // a closed loop
        // A loop takes its real neighbours across the seam instead of mirrored points, so the
        // direction does not jump there.
        c[0] = c[m - 1];
        c[m + 1] = c[2];
    }
    return c;
}

Vector3 FollowThePath::Interpolate(const std::vector<Vector3>& c, float t) {
    const int sections = static_cast<int>(c.size()) - 3;
    if (sections < 1) return c.empty() ? Vector3{} : c.front();
    // Four path points make three sections, so t = 0.5 gives 1.5: section 1, halfway along. The
    // upper limit keeps k in range when t reaches 1 or more, as the look-ahead in OnFrame does;
    // the last section is then extended past its end.
    const int k = std::min(static_cast<int>(std::floor(t * sections)), sections - 1);
    const float u = t * sections - k;
    const Vector3 &a = c[k], &b = c[k + 1], &d = c[k + 2], &e = c[k + 3];
    return ((-a + b * 3 - d * 3 + e) * (u * u * u) + (a * 2 - b * 5 + d * 4 - e) * (u * u) + (-a + d) * u + b * 2) *
           0.5f;
}

Vector3 FollowThePath::NewPositionByPath(const std::vector<Vector3>& points) const {
    return Interpolate(CreatePoints(points), currentPathPercent);
}

void FollowThePath::SetPath() {
    currentPathPercent = 0;
    pathPositions.clear();
    for (const auto& point : path)
        if (point) pathPositions.push_back(point->transform().position());
    controlPoints_ = CreatePoints(pathPositions);
    if (controlPoints_.empty()) {
        // The spline needs two points; a follower without them stays put.
        movingIsActive = false;
        return;
    }
    transform().SetPosition(Interpolate(controlPoints_, 0));
    if (!rotationByPath) transform().SetRotation(0);
    movingIsActive = true;
}

void FollowThePath::OnFrame() {
    if (!movingIsActive) return;
    // At speed 10 the whole path takes 10 s, however long it is.
    currentPathPercent += speed / 100 * engine::Time::deltaTime();
    const Vector3 here = Interpolate(controlPoints_, currentPathPercent);
    transform().SetPosition(here);
    if (rotationByPath) {
        const Vector3 ahead = Interpolate(controlPoints_, currentPathPercent + 0.01f);
        // Right axis toward the way ahead, then a quarter turn: the object's
        // down axis points along its travel.
        transform().SetRight(ahead - here);
        transform().Rotate(90);
    }
    if (currentPathPercent > 1) {
        if (loop)
            currentPathPercent = 0;
        else
            RemoveAtEnd();
    }
}

void FollowThePath::RemoveAtEnd() {
    // A follower without an Enemy on the same object is released as not pooled.
    const Enemy* e = gameObject().GetComponent<Enemy>();
    PoolingController::Release(gameObject(), e && e->isPooled);
}

}  // namespace game
