#include <gtest/gtest.h>

#include "game/levelrun/GameController.h"
#include "game/progress/GalaxyManager.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerShooting.h"
#include "support/ShipRig.h"

using game::GalaxyManager;
using testing_support::ShipRig;

namespace {

constexpr double kFrame = 1.0 / 16;  // exact in binary: times land on the edges of the windows

class ShipHealth : public ::testing::Test {
protected:
    ShipRig rig{kFrame};

    game::Player& ship() { return *rig.player; }
    int health() { return rig.player->health; }
    bool bonusShield() { return rig.run->_bonusShield(); }
    // A hit of 1 that passes every protection lowers the lives; true when it did.
    bool HitCounts() {
        const int before = health();
        ship().GetDamage(1);
        return health() < before;
    }
    // Play starts, and the start protection is over.
    void Playing() {
        rig.Start();
        rig.RunUntilTime(2);
    }
};

TEST_F(ShipHealth, StartProtectionComesHalfASecondAfterTheFirstFrame) {
    rig.Start();  // t = 1/16
    rig.RunUntilTime(0.5);
    EXPECT_EQ(rig.impacts(), 0);
    rig.RunUntilTime(0.5625);
    EXPECT_EQ(rig.impacts(), 1) << "\"Impact\" shows the protection";
    EXPECT_FLOAT_EQ(ship().nextDamage(), 1.5625f);
    EXPECT_EQ(health(), 3);
    EXPECT_EQ(rig.LivesShown(), "health_3");
}

TEST_F(ShipHealth, HitAtExactlyTheEndOfTheDamageWindowIsIgnored) {
    Playing();
    ship().ActivaEscudoInicio();  // t = 2: hits ignored until 3
    rig.RunUntilTime(3);
    EXPECT_FALSE(HitCounts()) << "at t == nextDamage";
    rig.rt.Step();
    EXPECT_TRUE(HitCounts());
    EXPECT_FLOAT_EQ(ship().nextDamage(), 3.0625f + 1);
    EXPECT_FALSE(HitCounts()) << "a hit opens a new window";
}

// The booster's countdown ticks once a second and ends on the first tick that
// finds no time left: ceil(T) + 1 seconds after it starts.
// One rig per case: a single game runs at a time.
TEST(ShipProtections, BoosterShieldProtectsForCeilTPlusOneSeconds) {
    struct Case {
        float seconds;
        double lasts;
    };
    for (const Case c : {Case{0, 1}, Case{2.5f, 4}, Case{3, 4}}) {
        SCOPED_TRACE(c.seconds);
        ShipRig r(kFrame);
        r.progress->BoosterShield = true;  // bought in the hangar: the run starts the shield
        r.player->BoosterShieldTime = c.seconds;
        r.Start();
        const double start = r.now();
        EXPECT_EQ(r.player->nextDamage(), 0) << "no start protection beside the booster";
        r.RunUntilTime(start + c.lasts - kFrame);
        EXPECT_TRUE(r.ShieldShown());
        r.player->GetDamage(1);
        EXPECT_EQ(r.player->health, 3);
        r.rt.Step();
        EXPECT_FALSE(r.progress->BoosterShield);
        EXPECT_FALSE(r.ShieldShown());
        r.player->GetDamage(1);
        EXPECT_EQ(r.player->health, 2);
        r.rt.Step();
        EXPECT_EQ(r.impacts(), 1) << "only the hit; no start protection ran";
    }
}

// One rig per case: a single game runs at a time.
TEST(ShipProtections, BonusShieldPictureGoesAtCeilTPlusOneAndProtectionASecondLater) {
    struct Case {
        float seconds;
        double pictureGoes, protectionEnds;
    };
    for (const Case c : {Case{0, 1, 2}, Case{2.5f, 4, 5}}) {
        SCOPED_TRACE(c.seconds);
        ShipRig r(kFrame);
        r.Start();
        r.RunUntilTime(2);
        r.player->ActiveBonusShield(c.seconds);
        EXPECT_TRUE(r.run->_bonusShield());
        r.RunUntilTime(2 + c.pictureGoes - kFrame);
        EXPECT_TRUE(r.ShieldShown());
        r.rt.Step();
        EXPECT_FALSE(r.ShieldShown());
        EXPECT_TRUE(r.run->_bonusShield()) << "the picture goes first";
        r.RunUntilTime(2 + c.protectionEnds - kFrame);
        r.player->GetDamage(1);
        EXPECT_EQ(r.player->health, 3);
        r.rt.Step();
        EXPECT_FALSE(r.run->_bonusShield());
        r.player->GetDamage(1);
        EXPECT_EQ(r.player->health, 2);
    }
}

// Each shield bonus lasts its full time from its own pickup: a second one, longer
// or shorter, neither shortens nor ends the first.
TEST_F(ShipHealth, EachBonusShieldLastsItsFullTimeFromItsOwnPickup) {
    struct Case {
        float first, second;                 // seconds; the second picked up half a second later
        double pictureGoes, protectionEnds;  // after the first pickup
    };
    const Case cases[] = {{3, 3, 4.5, 5.5}, {3, 0, 4, 5}, {0, 3, 4.5, 5.5}};
    Playing();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        const double start = rig.now();
        ship().ActiveBonusShield(c.first);
        rig.RunUntilTime(start + 0.5);
        ship().ActiveBonusShield(c.second);
        rig.RunUntilTime(start + c.pictureGoes - kFrame);
        EXPECT_TRUE(rig.ShieldShown());
        rig.RunUntilTime(start + c.pictureGoes);
        EXPECT_FALSE(rig.ShieldShown());
        rig.RunUntilTime(start + c.protectionEnds - kFrame);
        EXPECT_TRUE(bonusShield());
        EXPECT_FALSE(HitCounts());
        rig.RunUntilTime(start + c.protectionEnds);
        EXPECT_FALSE(bonusShield());
        EXPECT_TRUE(HitCounts());
        ship().AddUnoLife();
        rig.RunFor(2);  // past the hit's damage window
    }
}

// The two shields share one picture: it stays while either protects.
TEST_F(ShipHealth, ShieldPictureStaysWhileEitherShieldProtects) {
    rig.progress->BoosterShield = true;
    rig.player->BoosterShieldTime = 3;
    rig.Start();
    ship().ActiveBonusShield(0);
    rig.RunFor(1.5);
    EXPECT_TRUE(rig.ShieldShown()) << "the bonus ended, the booster goes on";
    rig.RunFor(1);
    EXPECT_FALSE(bonusShield());
    EXPECT_FALSE(HitCounts()) << "the booster still protects";
    rig.RunFor(2);
    EXPECT_FALSE(rig.ShieldShown()) << "both ended";
    EXPECT_TRUE(HitCounts());
}

TEST_F(ShipHealth, NothingHurtsTheShipWhileTheGameIsNotRunning) {
    Playing();
    for (GalaxyManager::State state :
         {GalaxyManager::State::isPause, GalaxyManager::State::isWin, GalaxyManager::State::isGameover}) {
        SCOPED_TRACE(static_cast<int>(state));
        rig.progress->StateGame = state;
        ship().GetDamage(1);
        ship().GetDestroyForColisionOtherNavy();
        EXPECT_EQ(health(), 3);
        EXPECT_TRUE(rig.ship->activeSelf());
    }
    rig.progress->StateGame = GalaxyManager::State::isRun;
    EXPECT_TRUE(HitCounts());
}

TEST_F(ShipHealth, FiveDamageOnTwoLivesDestroysTheShipAtZero) {
    Playing();
    ASSERT_TRUE(HitCounts());
    rig.RunFor(1.5);
    rig.audio->ClearRecords();
    ship().GetDamage(5);
    EXPECT_EQ(health(), 0) << "not -3";
    EXPECT_EQ(rig.LivesShown(), "health_0");
    EXPECT_FALSE(rig.ship->activeSelf()) << "deactivated, so that a revival can bring it back";
    EXPECT_EQ(rig.progress->StateGame, GalaxyManager::State::isGameover);
    const auto& played = rig.audio->records();
    ASSERT_EQ(played.size(), 2u) << "no impact sound on the last hit";
    EXPECT_EQ(played[0].source + ":" + played[0].clip, "FX:explosion");
    EXPECT_EQ(played[1].source + ":" + played[1].clip, "UI:gameOver");
    engine::GameObject* fx = engine::Find("Blast(Clone)");
    ASSERT_NE(fx, nullptr) << "the destruction effect";
    EXPECT_NEAR(fx->transform().position().y, -2, 1e-4f);
}

// The countdowns belong to the ship and stop when it is destroyed; a bonus
// shield must not go on protecting the revived ship for the rest of the run.
TEST_F(ShipHealth, ShieldsDoNotOutliveTheDestroyedShip) {
    Playing();
    ship().ActiveBonusShield(3);
    ship().GetDestroyForColisionOtherNavy();
    ASSERT_FALSE(rig.ship->activeSelf());
    EXPECT_FALSE(bonusShield());
    EXPECT_FALSE(rig.ShieldShown());
    rig.RunFor(1);
    rig.run->Revivir(1);
    EXPECT_EQ(health(), 1);
    rig.RunFor(1.5);  // past the revival's start protection
    EXPECT_FALSE(rig.ShieldShown());
    ship().AddUnoLife();
    EXPECT_TRUE(HitCounts());
}

TEST_F(ShipHealth, EachSurvivedHitCostsOnePowerDownToOne) {
    Playing();
    ship().damageFrequency = 0.25f;
    rig.shooting->SetWeaponPower(3);
    const char* shown[] = {"power_2", "power_1"};
    for (const char* expected : shown) {
        ASSERT_TRUE(HitCounts());
        EXPECT_EQ(rig.PowerShown(), expected);
        rig.RunFor(0.5);
    }
    ship().AddUnoLife();
    ASSERT_TRUE(HitCounts());
    EXPECT_EQ(rig.shooting->weaponPower(), 1) << "never below 1";
    EXPECT_EQ(rig.Plays("impact"), 3);
    rig.rt.Step();
    EXPECT_EQ(rig.impacts(), 1 + 3) << "the start protection and each hit";
}

TEST_F(ShipHealth, AddUnoLifeGivesOneLifeUpToThree) {
    Playing();
    struct Case {
        int before, after;
        const char* shown;
    };
    for (const Case c : {Case{3, 3, "health_3"}, Case{0, 1, "health_1"}, Case{2, 3, "health_3"}}) {
        ship().health = c.before;
        ship().UpdateHealthIndicator();
        ship().AddUnoLife();
        EXPECT_EQ(health(), c.after) << c.before;
        EXPECT_EQ(rig.LivesShown(), c.shown) << c.before;
    }
}

TEST_F(ShipHealth, LivesIndicatorRaisesNegativeLivesAndIgnoresMoreThanThree) {
    Playing();
    ship().health = -2;
    ship().UpdateHealthIndicator();
    EXPECT_EQ(health(), 0);
    EXPECT_EQ(rig.LivesShown(), "health_0");
    ship().health = 2;
    ship().UpdateHealthIndicator();
    ship().health = 5;
    ship().UpdateHealthIndicator();
    EXPECT_EQ(health(), 5);
    EXPECT_EQ(rig.LivesShown(), "health_2") << "left as it was";
}

// One rig per case: a single game runs at a time.
TEST(ShipProtections, EnemyCollisionIgnoresShieldsButNotTheDamageWindow) {
    struct Case {
        const char* protection;
        void (*protect)(ShipRig&);
        bool destroyed;
    };
    const Case cases[] = {
        {"bonus shield", [](ShipRig& r) { r.player->ActiveBonusShield(5); }, true},
        {"booster shield",
         [](ShipRig& r) {
             r.progress->BoosterShield = true;
             r.player->ActiveBoosterShield();
         },
         true},
        {"damage window", [](ShipRig& r) { r.player->ActivaEscudoInicio(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protection);
        ShipRig r(kFrame);
        r.Start();
        r.RunUntilTime(2);
        c.protect(r);
        r.rt.Step();
        r.player->GetDestroyForColisionOtherNavy();
        EXPECT_EQ(!r.ship->activeSelf(), c.destroyed);
        EXPECT_EQ(r.player->health, c.destroyed ? 0 : 3);
    }
}

}  // namespace
