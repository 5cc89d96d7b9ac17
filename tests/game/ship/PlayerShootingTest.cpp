/*
 * Checks the ship's weapons in a running game: what each mode emits, when it may fire again, and
 * how the weapon power rises, falls and returns after timed bonuses. Most firing tests choose a
 * mode and power through the rig, step one frame, and then look at the pool's active copies, the
 * mode's timer, the flashes or the recorded sounds. The power tests call the shooting component
 * directly and compare its power with the picture shown. Time moves only when the rig is stepped
 * or run, which lets a test stop on the exact frame where something changes.
 */
#include <gtest/gtest.h>

#include "engine/render/particles/ParticleSystem.h"
#include "game/levelrun/GameController.h"
#include "game/scene/PoolingController.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerShooting.h"
#include "game/ship/SwirlingProjectileCenter.h"
#include "support/ShipRig.h"

using engine::GameObject;
using engine::Vector3;
using game::ActiveShootingMode;
using testing_support::ShipRig;

namespace {

// A sixteenth is exact in binary, so adding up frames gives no rounding error and a time such as
// 0.25 s falls exactly on a frame. The tests of strict time limits depend on this.
constexpr double kFrame = 1.0 / 16;

class Weapons : public ::testing::Test {
protected:
    ShipRig rig{kFrame};

    void SetUp() override { rig.Start(); }
    game::PlayerShooting& guns() { return *rig.shooting; }
    // The timers are indexed by the mode's enum value, so the enum's order must match that of
    // shootingModes.
    game::ShootingMode& timer(ActiveShootingMode m) { return guns().shootingModes[static_cast<int>(m)]; }
    engine::ParticleSystem& flash(const engine::Ref<GameObject>& gun) {
        return *gun->GetComponent<engine::ParticleSystem>();
    }
    Vector3 GunAt(const engine::Ref<GameObject>& gun) { return gun->transform().position(); }
};

// Real shots, taken from the pool in the order of the pattern.
TEST_F(Weapons, ShortLaserPatternByPower) {
    const game::Guns& g = guns().guns;
    struct Shot {
        const engine::Ref<GameObject>* gun;
        float angle;
    };
    struct Case {
        int power;
        std::vector<Shot> shots;
        bool centralFlash, sideFlashes;
    };
    const std::vector<Shot> strongest = {{&g.centralGun, -2}, {&g.centralGun, 2}, {&g.rightGun, -5},
                                         {&g.leftGun, 5},     {&g.leftGun, 15},   {&g.rightGun, -15}};
    // The central flash is expected at power 2 alone, although the central gun also fires at 3 and
    // above.
    const Case cases[] = {
        {1, {{&g.rightGun, 0}, {&g.leftGun, 0}}, false, true},
        {2, {{&g.centralGun, 0}, {&g.rightGun, -5}, {&g.leftGun, 5}}, true, true},
        {3,
         {{&g.centralGun, 0}, {&g.rightGun, -5}, {&g.leftGun, 5}, {&g.leftGun, 15}, {&g.rightGun, -15}},
         false,
         true},
        {4, strongest, false, true},
        {5, strongest, false, true},  // a raised maximum: the strongest pattern, not nothing
    };
    guns().maxweaponPower = 5;
    // Sound records add up over the cases, so the expected count grows by one per volley.
    int volleys = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        rig.Fire(ActiveShootingMode::Short_Lazer, c.power);
        rig.rt.Step();
        ++volleys;
        const std::vector<GameObject*> out = rig.Out(rig.laserShot);
        // Asserted before the loop, which uses the index of each emitted shot to look up the
        // expected one.
        ASSERT_EQ(out.size(), c.shots.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            const Vector3 gun = GunAt(*c.shots[i].gun);
            EXPECT_NEAR(out[i]->transform().position().x, gun.x, 1e-4f) << "shot " << i;
            EXPECT_NEAR(out[i]->transform().position().y, gun.y, 1e-4f) << "shot " << i;
            EXPECT_FLOAT_EQ(out[i]->transform().rotation(), c.shots[i].angle) << "shot " << i;
        }
        EXPECT_EQ(flash(g.centralGun).isPlaying(), c.centralFlash);
        EXPECT_EQ(flash(g.leftGun).isPlaying(), c.sideFlashes);
        EXPECT_EQ(flash(g.rightGun).isPlaying(), c.sideFlashes);
        EXPECT_EQ(rig.Plays("shortLazer"), volleys) << "the sound plays whatever the power";

        // Clears what this volley left behind: active shots would be counted again, a flash still
        // playing would hide a missing or unwanted one, and the timer would hold back the next
        // case's volley.
        for (GameObject* shot : out) shot->SetActive(false);
        for (const auto* gun : {&g.centralGun, &g.leftGun, &g.rightGun}) flash(*gun).Stop(true);
        timer(ActiveShootingMode::Short_Lazer).nextFire = 0;
    }
}

TEST_F(Weapons, SwirlingPairIsANewCopyAtTheCentralGun) {
    // A turn of 10 on the gun, with the ship itself unturned, shows that the pair takes the gun's
    // rotation.
    guns().guns.centralGun->transform().SetLocalRotation(10);
    rig.Fire(ActiveShootingMode::Swirling, 2);
    rig.rt.Step();
    GameObject* pair = engine::Find("SwirlingPair(Clone)");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->parent(), nullptr) << "not one of the pool's copies";
    EXPECT_NEAR(pair->transform().position().y, GunAt(guns().guns.centralGun).y, 1e-4f);
    EXPECT_FLOAT_EQ(pair->transform().rotation(), 10);
    EXPECT_EQ(rig.Plays("swirling"), 1);
}

TEST_F(Weapons, RocketLeavesFromTheShipItselfUnturned) {
    // The ship is turned so that a rocket angle of 0 proves the turn is not passed on.
    rig.ship->transform().SetRotation(20);
    rig.Fire(ActiveShootingMode::Rocket, 1);
    rig.rt.Step();
    const auto out = rig.Out(rig.rocket);
    ASSERT_EQ(out.size(), 1u) << "from the pool";
    EXPECT_NEAR(out[0]->transform().position().y, rig.ship->transform().position().y, 1e-4f);
    EXPECT_FLOAT_EQ(out[0]->transform().rotation(), 0);
    EXPECT_EQ(rig.Plays("rocket"), 1);
}

// With a fire rate of 2, only rockets take the power into account.
TEST_F(Weapons, RocketRateIsMultipliedByThePower) {
    struct Case {
        ActiveShootingMode mode;
        int power;
        float interval;
    };
    // The interval is 1 / rate: 1 / 2 = 0.5 s for the laser and the swirling pair even at power 4,
    // but 1 / (2 * 4) = 0.125 s for a rocket at power 4.
    const Case cases[] = {
        {ActiveShootingMode::Short_Lazer, 4, 0.5f},
        {ActiveShootingMode::Swirling, 4, 0.5f},
        {ActiveShootingMode::Rocket, 1, 0.5f},
        {ActiveShootingMode::Rocket, 4, 0.125f},
    };
    for (const Case& c : cases) {
        // A timer at 0 is already past, so the single step below is sure to fire and set a new
        // nextFire.
        timer(c.mode).nextFire = 0;
        rig.Fire(c.mode, c.power);
        rig.rt.Step();
        EXPECT_FLOAT_EQ(timer(c.mode).nextFire, static_cast<float>(rig.now()) + c.interval)
            << "mode " << static_cast<int>(c.mode) << " at power " << c.power;
    }
}

// A rate of 4 gives 0.25 s, four frames: the frame at exactly nextFire does not fire.
TEST_F(Weapons, FirstShotComesAtOnceThenOnlyStrictlyAfterNextFire) {
    timer(ActiveShootingMode::Short_Lazer).fireRate = 4;
    rig.Fire(ActiveShootingMode::Short_Lazer, 1);
    std::vector<int> volleys;
    for (int frame = 0; frame < 6; ++frame) {
        rig.rt.Step();
        volleys.push_back(rig.Plays("shortLazer"));
    }
    // The first volley sets nextFire four frames ahead. The fifth entry is the frame exactly at
    // that time, still without a shot; the sixth is the first one past it.
    EXPECT_EQ(volleys, (std::vector<int>{1, 1, 1, 1, 1, 2}));
}

TEST_F(Weapons, InactiveGameAdvancesTheTimersButEmitsNothing) {
    guns().guns.PlayerRay->SetActive(true);  // the ray was on
    rig.Fire(ActiveShootingMode::Short_Lazer, 4);
    rig.run->gameIsActive = false;
    rig.rt.Step();
    // The timer moves on by the usual 1 / 2 = 0.5 s even though no shot leaves, so the time spent
    // inactive does not save up a volley.
    EXPECT_FLOAT_EQ(timer(ActiveShootingMode::Short_Lazer).nextFire, static_cast<float>(rig.now()) + 0.5f);
    EXPECT_TRUE(rig.Out(rig.laserShot).empty());
    EXPECT_EQ(rig.Plays("shortLazer"), 0);
    EXPECT_TRUE(guns().guns.PlayerRay->activeSelf()) << "no shot, so nothing switched the ray off";

    // Unlike an inactive game, this flag turns the beam off without any shot being fired.
    guns().shootingIsActive = false;
    rig.rt.Step();
    EXPECT_FALSE(guns().guns.PlayerRay->activeSelf()) << "stopping the fire does";
}

TEST_F(Weapons, LeavingTheRayModeSwitchesTheBeamOffOnTheNextShot) {
    rig.Fire(ActiveShootingMode::Ray, 1);
    rig.rt.Step();
    ASSERT_TRUE(guns().guns.PlayerRay->activeSelf());
    // The glow is a child of the start effect, so it is checked apart from the beam object's own
    // active state.
    auto& glow = *guns().guns.rayStartVFX->transform().GetChild(0).gameObject().GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(glow.isPlaying());
    guns().activeShootingMode = ActiveShootingMode::Rocket;
    // One step is enough because the rocket's own timer has not been used yet; its first shot is
    // what switches the beam off.
    rig.rt.Step();
    EXPECT_FALSE(guns().guns.PlayerRay->activeSelf());
    EXPECT_FALSE(glow.isPlaying());
}

TEST_F(Weapons, FullPowerReturnsToThePowerAtPickUpAfterCeilTPlusOneSeconds) {
    guns().SetWeaponPower(2);
    guns().ContadorBonus(2.5f);
    EXPECT_EQ(guns().weaponPower(), 4);
    EXPECT_EQ(rig.PowerShown(), "power_4");
    const double start = rig.now();
    // Ceil(2.5) + 1 = 4 s, so this stops one frame short of the end, and the step after it lands
    // exactly on the end.
    rig.RunUntilTime(start + 4 - kFrame);
    EXPECT_EQ(guns().weaponPower(), 4);
    rig.rt.Step();
    EXPECT_EQ(guns().weaponPower(), 2);
    EXPECT_EQ(rig.PowerShown(), "power_2");
}

// Each bonus lasts its full time from its own pickup, and the power from before
// the first comes back after the last.
TEST_F(Weapons, SecondFullPowerKeepsThePowerFromBeforeTheFirst) {
    guns().SetWeaponPower(2);
    const double start = rig.now();
    guns().ContadorBonus(3);
    rig.RunUntilTime(start + 0.5);
    // The power is already 4 at this pickup. Saving it as the power to return to would leave the
    // ship at 4 for good, so the 2 from before the first bonus has to be kept.
    guns().ContadorBonus(3);
    // Ceil(3) + 1 = 4 s from the second pickup at 0.5 s gives 4.5 s.
    rig.RunUntilTime(start + 4.5 - kFrame);
    EXPECT_EQ(guns().weaponPower(), 4) << "the first ended at 4 s; the second runs to 4.5 s";
    rig.rt.Step();
    EXPECT_EQ(guns().weaponPower(), 2);
    EXPECT_EQ(rig.PowerShown(), "power_2");
}

TEST_F(Weapons, HitDuringFullPowerCostsOneButTheEndRestoresTheSavedPower) {
    rig.RunUntilTime(2);  // past the start protection
    guns().SetWeaponPower(2);
    guns().ContadorBonus(2);
    // The hit takes the power from 4 to 3, but the end of the bonus sets the saved 2 rather than
    // subtracting from what is left.
    rig.player->GetDamage(1);
    EXPECT_EQ(guns().weaponPower(), 3);
    // Ceil(2) + 1 = 3 s, exactly the length of the bonus.
    rig.RunFor(3);
    EXPECT_EQ(guns().weaponPower(), 2);
}

TEST_F(Weapons, PowerStaysWithinOneAndTheMaximum) {
    struct Case {
        const char* operation;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*apply)(game::PlayerShooting&);
        int from, to;
    };
    // The pairs 4 to 4 and 1 to 1 are the limits, where a further step changes nothing. The
    // revival goes straight from 3 to 1, not one step down.
    const Case cases[] = {
        {"increment", [](game::PlayerShooting& s) { s.IncrementWeaponPower(); }, 3, 4},
        {"increment", [](game::PlayerShooting& s) { s.IncrementWeaponPower(); }, 4, 4},
        {"decrement", [](game::PlayerShooting& s) { s.DecrementWeaponPower(); }, 2, 1},
        {"decrement", [](game::PlayerShooting& s) { s.DecrementWeaponPower(); }, 1, 1},
        {"revival", [](game::PlayerShooting& s) { s.InicialiceWeaponPower(); }, 3, 1},
    };
    for (const Case& c : cases) {
        guns().SetWeaponPower(c.from);
        c.apply(guns());
        EXPECT_EQ(guns().weaponPower(), c.to) << c.operation << " from " << c.from;
        // The picture must follow every change, including the calls that leave the power as it
        // was.
        EXPECT_EQ(rig.PowerShown(), "power_" + std::to_string(c.to)) << c.operation << " from " << c.from;
    }
}

TEST_F(Weapons, TimedPowerUpEndsOneStepLowerButNotBelowOne) {
    for (int from : {3, 1}) {
        guns().SetWeaponPower(from);
        guns().ContadorPowerUp(1);
        rig.RunFor(2);
        // From 3 the power ends at 2; from 1 the lower limit holds, since max(1, 0) is 1.
        EXPECT_EQ(guns().weaponPower(), std::max(1, from - 1)) << from;
    }
}

TEST_F(Weapons, PowerAboveFourShowsTheFourthPicture) {
    // Without the raised maximum the second increment would stop at 4 and the case above four
    // would never be reached.
    guns().maxweaponPower = 5;
    guns().SetWeaponPower(3);
    guns().IncrementWeaponPower();
    guns().IncrementWeaponPower();
    EXPECT_EQ(guns().weaponPower(), 5);
    EXPECT_EQ(rig.PowerShown(), "power_4");
}

}  // namespace
