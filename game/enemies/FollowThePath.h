// FollowThePath: moves its object along a smooth curve through the path points (a
// uniform Catmull-Rom spline with mirrored ends, closed when the last point repeats
// the first), optionally turning it along the curve; at the end it starts again
// or removes the object.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class FollowThePath : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> path;
    float speed = 0;  // path progress of speed / 100 per second
    bool rotationByPath = false;
    bool loop = false;
    float currentPathPercent = 0;
    std::vector<engine::Vector3> pathPositions;
    bool movingIsActive = false;

    void OnFrame() override;
    void SetPath();

    engine::Vector3 NewPositionByPath(const std::vector<engine::Vector3>& points) const;
    static std::vector<engine::Vector3> CreatePoints(const std::vector<engine::Vector3>& points);
    static engine::Vector3 Interpolate(const std::vector<engine::Vector3>& controlPoints, float t);

private:
    void RemoveAtEnd();
    std::vector<engine::Vector3> controlPoints_;
};

}  // namespace game
