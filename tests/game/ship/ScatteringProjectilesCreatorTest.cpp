/*
 * Checks the ring of bullets an emitter sends out on its first frame. Emitter builds the object
 * with its values, a single step lets it fire, and the bullets are then read back from the pool in
 * the order they were emitted. The emitter is held through a Ref because it is gone after that
 * step.
 */
#include <gtest/gtest.h>

#include "game/scene/DirectMoving.h"
#include "game/scene/PoolingController.h"
#include "game/ship/ScatteringProjectilesCreator.h"
#include "support/ShipRig.h"

using engine::GameObject;
using engine::Vector3;
using game::ScatteringProjectilesCreator;
using testing_support::ShipRig;

namespace {

class Ring : public ::testing::Test {
protected:
    // No speed is set here, so the 6 read from each bullet later can only have come from the
    // emitter.
    engine::Prefab bullet{"RingBullet", [](GameObject& go) { go.AddComponent<game::DirectMoving>(); }};
    ShipRig rig;

    void SetUp() override { rig.Start(); }
    engine::Ref<GameObject> Emitter(int count) {
        // Stays open until the function returns, so count, speed and projectile are in place
        // before the component's first frame.
        engine::Core::BuildScope scope;
        GameObject& go = engine::CreateObject("Emitter");
        // Away from the origin, so bullets left at the origin would fail the position checks.
        go.transform().SetPosition({1, 2, 0});
        auto& e = go.AddComponent<ScatteringProjectilesCreator>();
        e.count = count;
        e.speed = 6;
        e.projectile = &bullet;
        return go;
    }
};

// 270, 360, 90 and 180 degrees: right, up, left, down.
TEST_F(Ring, FourBulletsLeaveAQuarterTurnApartStartingRight) {
    engine::Ref<GameObject> emitter = Emitter(4);
    rig.rt.Step();
    const std::vector<GameObject*> out = rig.Out(bullet);
    ASSERT_EQ(out.size(), 4u);
    const Vector3 ups[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Vector3 up = out[i]->transform().up();
        EXPECT_NEAR(up.x, ups[i].x, 1e-4f) << "bullet " << i;
        EXPECT_NEAR(up.y, ups[i].y, 1e-4f) << "bullet " << i;
        // From the emitter's place, at most one frame of flight along its direction.
        const Vector3 flown = out[i]->transform().position() - Vector3{1, 2, 0};
        // The cross product is zero only on the line through the emitter along the bullet's
        // direction: for the one going up, a sideways drift of 0.1 would give 0.1. The dot
        // products below then rule out flying backwards or too far.
        EXPECT_NEAR(flown.x * ups[i].y - flown.y * ups[i].x, 0, 1e-4f) << "bullet " << i;
        EXPECT_GE(engine::Vector2::Dot(flown.xy(), ups[i].xy()), -1e-4f) << "bullet " << i;
        EXPECT_LE(engine::Vector2::Dot(flown.xy(), ups[i].xy()), 6 * rig.rt.frameTime() + 1e-4f) << "bullet " << i;
        EXPECT_FLOAT_EQ(out[i]->GetComponent<game::DirectMoving>()->speed, 6) << "bullet " << i;
    }
    EXPECT_FALSE(emitter) << "the emitter removes itself";
}

TEST_F(Ring, RingOfNoBulletsEmitsNothingAndStillGoes) {
    engine::Ref<GameObject> emitter = Emitter(0);
    rig.rt.Step();
    // Not even an inactive bullet may have been added to the pool.
    EXPECT_TRUE(rig.pool->pooledObjectsList().empty());
    EXPECT_FALSE(emitter);
}

}  // namespace
