/*
 * Checks the ray weapon frame by frame: where its beam ends, which target it hurts and how often,
 * how wide it is and when it hums. The fixture starts the game and selects the ray at power 1, so
 * every test begins with that weapon chosen. Tests then place targets above the ship or change the
 * shooting state, step the rig, and read the line's two points, the targets' health and the sound.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "game/enemies/BossController.h"
#include "game/enemies/Enemy.h"
#include "game/ship/PlayerShooting.h"
#include "support/ExpectNear.h"
#include "support/ShipRig.h"

using engine::GameObject;
using engine::Vector3;
using game::ActiveShootingMode;
using testing_support::ExpectNear;
using testing_support::ShipRig;

namespace {

class Ray : public ::testing::Test {
protected:
    ShipRig rig;

    void SetUp() override {
        rig.Start();
        rig.Fire(ActiveShootingMode::Ray, 1);
    }
    Vector3 FirePoint() { return rig.shooting->guns.rayFirePosition->transform().position(); }
    Vector3 EndEffect() { return rig.shooting->guns.rayEndVFX->transform().position(); }
};

TEST_F(Ray, WithNothingInReachTheBeamEndsAtWorldHeightFifteen) {
    struct Case {
        Vector3 ship;
        float rotation;
    };
    // The ship's turn varies while the expected end stays straight above the fire point, so even
    // at 180 degrees the beam must go up.
    for (const Case c : {Case{{0.5f, -3, 0}, 0}, Case{{-1, 2, 0}, 30}, Case{{0, -1, 0}, 180}}) {
        SCOPED_TRACE(c.rotation);
        rig.ship->transform().SetPosition(c.ship);
        rig.ship->transform().SetRotation(c.rotation);
        // The beam is laid out during a frame, so the new ship position and rotation show only
        // after a step.
        rig.rt.Step();
        const Vector3 fire = FirePoint();
        EXPECT_TRUE(rig.shooting->guns.PlayerRay->activeSelf());
        const Vector3 straightAbove{fire.x, 15, fire.z};  // not 15 units ahead
        ExpectNear(rig.beam->GetPosition(0), fire);
        ExpectNear(rig.beam->GetPosition(1), straightAbove);
        ExpectNear(EndEffect(), straightAbove);
        ExpectNear(rig.shooting->guns.rayStartVFX->transform().position(), fire);
    }
}

// Only the first thing in the beam's way takes ticks, and the beam stops there.
TEST_F(Ray, OnlyTheFirstColliderHitReceivesTicks) {
    // Both targets stand in the same column above the ship, the boss nearer, so a beam that went
    // through would also lower the health of the second.
    auto& boss = rig.Target<game::BossController>("BossEnemy", {0, 1, 0});
    auto& behind = rig.Target<game::Enemy>("Enemy", {0, 3, 0});
    rig.rt.Step();
    EXPECT_EQ(boss.health, 99) << "the first tick comes on the first frame that hits";
    EXPECT_EQ(behind.health, 100);
    EXPECT_NEAR(rig.beam->GetPosition(1).y, 0.7f, 1e-4f) << "the boss's lower edge";
    EXPECT_NEAR(EndEffect().y, 0.7f, 1e-4f);
}

TEST_F(Ray, ColliderWithoutAnEnemyStopsTheBeamAndTakesNothing) {
    rig.Obstacle("", {0, 1, 0});
    auto& behind = rig.Target<game::Enemy>("Enemy", {0, 3, 0});
    // Half a second spans more than two tick periods at power 1, time enough for damage to show if
    // the beam passed the obstacle.
    rig.RunFor(0.5);
    EXPECT_EQ(behind.health, 100);
    EXPECT_NEAR(rig.beam->GetPosition(1).y, 0.7f, 1e-4f);
}

// Ticks of 1 come when the game time is past the ray's nextFire, which then
// moves fireRate / power ahead: every 0.2 s at power 1, every 0.05 s at power 4.
TEST_F(Ray, TickPeriodIsTheFireRateDividedByThePower) {
    for (int power : {1, 4}) {
        SCOPED_TRACE(power);
        rig.shooting->SetWeaponPower(power);
        // Cleared so that the wait left over from the previous power does not delay the first tick
        // of this one.
        rig.shooting->shootingModes[static_cast<int>(ActiveShootingMode::Ray)].nextFire = 0;
        // With 1000 health and at most one point lost per frame, the enemy outlasts the 60 frames.
        auto& enemy = rig.Target<game::Enemy>("Enemy", {0, 1, 0}, 1000);
        std::vector<double> ticks;
        for (int frame = 0; frame < 60; ++frame) {
            const int before = enemy.health;
            rig.rt.Step();
            ASSERT_GE(before - enemy.health, 0);
            ASSERT_LE(before - enemy.health, 1);
            if (enemy.health < before) ticks.push_back(rig.now());
        }
        const double period = ShipRig::kRayRate / power;
        // Three ticks or more give at least two gaps to compare.
        ASSERT_GT(ticks.size(), 2u);
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            // A tick can only fall on a frame, so a gap may exceed the period by up to one frame
            // but never undercut it. The 1e-4 allows for rounding.
            EXPECT_GE(ticks[i] - ticks[i - 1], period - 1e-4) << "tick " << i;
            EXPECT_LE(ticks[i] - ticks[i - 1], period + rig.rt.frameTime() + 1e-4) << "tick " << i;
        }
        // Removed at once, so that the next power's enemy, placed at the same spot, is the only
        // one in the beam.
        engine::DestroyImmediate(enemy.gameObject());
    }
}

TEST_F(Ray, LineWidthFollowsThePower) {
    const float widths[] = {0.25f, 0.3f, 0.35f, 0.4f, 0.4f};  // above 4, the widest beam
    // Raised so that power 5 is within the maximum and the last width can be checked.
    rig.shooting->maxweaponPower = 5;
    for (int power = 1; power <= 5; ++power) {
        rig.shooting->SetWeaponPower(power);
        rig.rt.Step();
        EXPECT_FLOAT_EQ(rig.beam->widthMultiplier, widths[power - 1]) << power;
    }
}

// The ray hums while its beam is on, whatever turned it on, and only then.
TEST_F(Ray, HumsWhileTheBeamIsOn) {
    rig.RunFor(0.1);
    EXPECT_TRUE(rig.RayHumming());

    rig.shooting->shootingIsActive = false;  // the pause
    rig.RunFor(0.1);
    EXPECT_FALSE(rig.RayHumming());
    rig.shooting->shootingIsActive = true;
    rig.RunFor(0.1);
    EXPECT_TRUE(rig.RayHumming());

    rig.shooting->activeShootingMode = ActiveShootingMode::Short_Lazer;
    rig.RunFor(0.1);
    EXPECT_FALSE(rig.RayHumming());

    rig.ship->SetActive(false);  // destroyed with the ray on, then revived
    // The mode goes back to the ray while the ship is inactive, so the hum can return only with
    // the ship's activation.
    rig.shooting->activeShootingMode = ActiveShootingMode::Ray;
    rig.RunFor(0.1);
    rig.ship->SetActive(true);
    rig.RunFor(0.1);
    EXPECT_TRUE(rig.RayHumming()) << "the beam came back with the ship";
}

TEST_F(Ray, IsSilentWithTheSoundSwitchedOff) {
    rig.rt.prefs().SetString("Sound", "Off");
    // The beam has been on since the setup; switching it off and on makes it start again under the
    // new setting.
    rig.shooting->shootingIsActive = false;
    rig.RunFor(0.1);
    rig.shooting->shootingIsActive = true;
    rig.RunFor(0.1);
    // The beam must be on here, or the silence would prove nothing about the setting.
    EXPECT_TRUE(rig.shooting->guns.PlayerRay->activeSelf());
    EXPECT_FALSE(rig.RayHumming());
}

}  // namespace
