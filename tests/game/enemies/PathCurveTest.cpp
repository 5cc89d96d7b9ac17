/*
 * Checks the path curve as plain arithmetic, with no runtime: CreatePoints adds one control point
 * before and one after the given path, and Interpolate turns a share of the way, from 0 to 1, into
 * a position on the curve.
 */
#include <gtest/gtest.h>

#include "game/enemies/FollowThePath.h"
#include "support/ExpectNear.h"

using engine::Vector3;
using game::FollowThePath;
using testing_support::ExpectNear;

namespace {

TEST(PathCurve, TwoPointsMakeAStraightSegment) {
    const auto c = FollowThePath::CreatePoints({{0, 0, 0}, {4, 2, 0}});
    // Two given points plus the two added ends.
    ASSERT_EQ(c.size(), 4u);
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) ExpectNear(FollowThePath::Interpolate(c, t), {4 * t, 2 * t, 0});
}

TEST(PathCurve, PassesThroughEveryPointWithEqualShares) {
    const std::vector<Vector3> p = {{0, 0, 0}, {1, 3, 0}, {4, 3, 0}, {5, 0, 0}};
    const auto c = FollowThePath::CreatePoints(p);
    ExpectNear(FollowThePath::Interpolate(c, 0), p[0]);
    // Four points make three segments, each a third of the way whatever its length.
    ExpectNear(FollowThePath::Interpolate(c, 1.0f / 3), p[1]);
    ExpectNear(FollowThePath::Interpolate(c, 2.0f / 3), p[2]);
    ExpectNear(FollowThePath::Interpolate(c, 1), p[3]);
    // 2 * (0, 0) - (1, 3) gives (-1, -3); at the far end 2 * (5, 0) - (4, 3) gives (6, -3).
    ExpectNear(c[0], {-1, -3, 0});  // mirrored ends
    ExpectNear(c[5], {6, -3, 0});
}

TEST(PathCurve, ClosedLoopJoinsSmoothly) {
    const std::vector<Vector3> p = {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {2, -2, 0}, {0, 0, 0}};
    const auto c = FollowThePath::CreatePoints(p);
    // The last point repeats the first, so the neighbour before the start is the one before last.
    ExpectNear(c[0], p[3]);  // wrap-around neighbours instead of mirrors
    ExpectNear(c[6], p[1]);
    // The way out of the end point is the way into the start: same tangent.
    const Vector3 endDir = FollowThePath::Interpolate(c, 1) - FollowThePath::Interpolate(c, 1 - 1e-4f);
    const Vector3 startDir = FollowThePath::Interpolate(c, 1e-4f) - FollowThePath::Interpolate(c, 0);
    EXPECT_NEAR(Vector3::Distance(endDir.Normalized(), startDir.Normalized()), 0, 2e-3f);
}

}  // namespace
