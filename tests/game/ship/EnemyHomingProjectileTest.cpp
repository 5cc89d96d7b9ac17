/*
 * Checks that a homing bolt turns towards the ship when it is activated and then holds that
 * heading, also when its copy is reused. Each test fires through Shoot, which takes a copy from
 * the rig's pool, and compares the copy's up vector with a wanted direction through ExpectUp.
 */
#include <gtest/gtest.h>

#include "game/levelrun/GameController.h"
#include "game/scene/DirectMoving.h"
#include "game/scene/PoolingController.h"
#include "game/ship/EnemyHomingProjectile.h"
#include "support/ShipRig.h"

using engine::GameObject;
using engine::Vector3;
using testing_support::ShipRig;

namespace {

class Homing : public ::testing::Test {
protected:
    engine::Prefab bolt{"Bolt", [](GameObject& go) {
                            go.AddComponent<game::EnemyHomingProjectile>().enemyBullet = true;
                            go.AddComponent<game::DirectMoving>().speed = 3;
                        }};
    ShipRig rig;

    void SetUp() override { rig.Start(); }
    // Placed, then activated, as a spawner does with a copy from the pool.
    GameObject& Shoot(Vector3 from) {
        GameObject& go = rig.pool->GetPoolingObject(bolt);
        // The position has to be set before activation, because the aim is taken on activation
        // from where the bolt stands.
        go.transform().SetPosition(from);
        go.SetActive(true);
        return go;
    }
    static void ExpectUp(const GameObject& go, Vector3 direction) {
        const Vector3 want = direction.Normalized();
        EXPECT_NEAR(go.transform().up().x, want.x, 1e-4f);
        EXPECT_NEAR(go.transform().up().y, want.y, 1e-4f);
    }
};

TEST_F(Homing, AimsAtTheShipOnceWhenActivated) {
    GameObject& go = Shoot({1, 2, 0});
    // From (1, 2) to the ship at (0, -2) is (-1, -4), about (-0.243, -0.970) once normalized.
    ExpectUp(go, Vector3{0, -2, 0} - Vector3{1, 2, 0});
    rig.ship->transform().SetPosition({-1, -1, 0});
    rig.RunFor(0.5);
    ExpectUp(go, Vector3{0, -2, 0} - Vector3{1, 2, 0});  // it does not follow

    go.SetActive(false);
    GameObject& again = Shoot({1, 2, 0});
    ASSERT_EQ(&again, &go) << "the same copy, reused";
    // The ship now stands elsewhere, so a reused copy must aim afresh.
    ExpectUp(again, rig.ship->transform().position() - Vector3{1, 2, 0});
}

TEST_F(Homing, WithoutAShipItKeepsItsDirection) {
    rig.run->playerScript = nullptr;
    GameObject& go = Shoot({1, 2, 0});
    ExpectUp(go, {0, 1, 0});
}

}  // namespace
