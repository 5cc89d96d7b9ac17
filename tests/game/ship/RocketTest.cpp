/*
 * Launches pooled rockets at targets and checks their acceleration, what sets them off and whom
 * the blast reaches. Launch takes a rocket from the rig's pool, gives it known values and
 * activates it; the tests then run the clock and read the targets' health, the rocket's active
 * flag and the blast object found by name. A rocket that has exploded can still be read, because
 * it goes back to the pool instead of being destroyed.
 */
#include <gtest/gtest.h>

#include "game/enemies/BossController.h"
#include "game/enemies/Enemy.h"
#include "game/scene/PoolingController.h"
#include "game/ship/Rocket.h"
#include "support/ShipRig.h"

using engine::GameObject;
using engine::Vector3;
using game::Rocket;
using testing_support::ShipRig;

namespace {

class Rockets : public ::testing::Test {
protected:
    ShipRig rig;

    void SetUp() override { rig.Start(); }
    // A rocket out of the pool, placed and activated as the weapons do.
    Rocket& Launch(Vector3 at, float rotation = 0) {
        GameObject& go = rig.pool->GetPoolingObject(rig.rocket);
        go.transform().SetPosition(at);
        go.transform().SetRotation(rotation);
        Rocket& r = *go.GetComponent<Rocket>();
        r.acceleration = 10;
        r.startingSpeed = 2;
        r.maxSpeed = 5;
        r.attackRange = 1;
        r.damage = 3;
        // Activation comes last because the current speed is taken from startingSpeed at that
        // moment; values set afterwards would miss it.
        go.SetActive(true);
        return r;
    }
};

TEST_F(Rockets, AccelerateFromTheStartingSpeedToTheMaximumAlongTheirOwnUp) {
    Rocket& r = Launch({10, 10, 0}, 90);  // up is to the left
    EXPECT_FLOAT_EQ(r.currentSpeed(), 2) << "set on activation";
    rig.RunFor(1);
    // From 2 to 5 at 10 a second takes 0.3 seconds, so the limit is reached well within the run.
    // The speed may pass it by up to one frame's gain, hence the upper bound.
    const float oneFrame = 10 * static_cast<float>(rig.rt.frameTime());
    EXPECT_GE(r.currentSpeed(), 5);
    EXPECT_LE(r.currentSpeed(), 5 + oneFrame + 1e-4f);
    EXPECT_LT(r.transform().position().x, 10 - 3) << "about 3.5 units in the first second";
    EXPECT_NEAR(r.transform().position().y, 10, 1e-4f);
}

// The asteroid sets the rocket off; the blast reaches only what is tagged "Enemy".
TEST_F(Rockets, AsteroidSetsItOffButOnlyEnemiesInRangeTakeTheBlast) {
    game::Enemy& asteroid = rig.Target<game::Enemy>("Asteroides", {10, 10, 0});
    game::Enemy& near = rig.Target<game::Enemy>("Enemy", {11, 10, 0});
    game::Enemy& far = rig.Target<game::Enemy>("Enemy", {12.5f, 10, 0});
    // As near to the rocket as the enemy at x 11, 1 unit away, so distance cannot be what spares
    // it; the enemy at 12.5 is 2.5 away, outside the range of 1.
    auto& boss = rig.Target<game::BossController>("BossEnemy", {9, 10, 0});
    Rocket& r = Launch({10, 10, 0}, 20);
    rig.RunFor(0.05);
    EXPECT_FALSE(r.gameObject().activeSelf()) << "back to the pool";
    EXPECT_EQ(asteroid.health, 100);
    EXPECT_EQ(near.health, 97);
    EXPECT_EQ(far.health, 100);
    EXPECT_EQ(boss.health, 100);
    GameObject* blast = engine::Find("Blast(Clone)");
    ASSERT_NE(blast, nullptr);
    // Compared with the rocket's own resting place, not the launch point, since it may have moved
    // a little before the contact was handled.
    EXPECT_NEAR(blast->transform().position().x, r.transform().position().x, 1e-4f);
    EXPECT_FLOAT_EQ(blast->transform().rotation(), 20);
}

TEST_F(Rockets, RocketTouchingTwoEnemiesAtOnceExplodesOnce) {
    game::Enemy& a = rig.Target<game::Enemy>("Enemy", {10, 10.2f, 0});
    game::Enemy& b = rig.Target<game::Enemy>("Enemy", {10, 9.8f, 0});
    Launch({10, 10, 0});
    rig.RunFor(0.05);
    EXPECT_EQ(a.health, 97);
    // Both are in contact and in range, so a second explosion would show as 94 on each.
    EXPECT_EQ(b.health, 97);
    int blasts = 0;
    // Counts every match, where a search by name would return just one object and hide a second
    // blast.
    for (GameObject* go : engine::FindAllWithTag("Untagged")) blasts += go->name() == "Blast(Clone)";
    EXPECT_EQ(blasts, 1);
}

TEST_F(Rockets, BossesNeitherSetItOffNorTakeTheBlast) {
    auto& boss = rig.Target<game::BossController>("BossEnemy", {10, 10, 0});
    Rocket& r = Launch({10, 10, 0});
    rig.RunFor(0.05);
    EXPECT_TRUE(r.gameObject().activeSelf());
    EXPECT_EQ(boss.health, 100);
}

}  // namespace
