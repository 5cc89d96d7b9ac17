/*
 * Checks that coins and energy raise the run's counters when the ship touches them and stay put
 * when something else does. Pickup builds either kind from the same parts, so the two differ only
 * in the component under test. The pickups are placed by hand on or away from the started ship,
 * and stepping the rig lets the contacts happen.
 */
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "game/levelrun/GameController.h"
#include "game/pickups/Coin.h"
#include "game/pickups/Energy.h"
#include "game/progress/GalaxyManager.h"
#include "support/ShipRig.h"

using engine::GameObject;
using engine::Vector3;
using testing_support::ShipRig;

namespace {

template <class T>
GameObject& Pickup(Vector3 at) {
    GameObject& go = engine::CreateObject("Pickup");
    go.SetTag("Bonus");
    go.transform().SetPosition(at);
    go.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    go.AddComponent<T>();
    return go;
}

class Currency : public ::testing::Test {
protected:
    ShipRig rig{1.0 / 16};
    void SetUp() override { rig.Start(); }
};

// Both count for the run, both sound "coin", both go back to the pool; the
// game state does not matter (here: the level is already won).
TEST_F(Currency, CoinsAndEnergyAreCountedWithTheCoinSoundAndDeactivated) {
    rig.progress->StateGame = game::GalaxyManager::State::isWin;
    const Vector3 ship = rig.ship->transform().position();
    GameObject& coin = Pickup<game::Coin>(ship);
    GameObject& energy = Pickup<game::Energy>(ship);
    // A plain reference cannot tell whether its object still exists. The Refs can, and the ASSERT
    // on them stops the test before coin and energy are read if either was destroyed.
    engine::Ref<GameObject> coinRef(coin), energyRef(energy);
    rig.rt.Step();
    EXPECT_EQ(rig.run->coins(), 1);
    EXPECT_EQ(rig.run->energy(), 1);
    EXPECT_EQ(rig.Plays("coin"), 2);
    ASSERT_TRUE(coinRef && energyRef) << "deactivated, not destroyed";
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_FALSE(energy.activeSelf());
}

TEST_F(Currency, AnythingButTheShipLeavesThemInPlace) {
    const Vector3 away{10, 10, 0};
    GameObject& coin = Pickup<game::Coin>(away);
    GameObject& energy = Pickup<game::Energy>(away);
    rig.Obstacle("Projectile", away);
    rig.Obstacle("Enemy", away);
    // Four frames of 1/16 s, where a single one is enough for the ship to take both.
    rig.RunFor(0.25);
    EXPECT_TRUE(coin.activeSelf());
    EXPECT_TRUE(energy.activeSelf());
    EXPECT_EQ(rig.run->coins() + rig.run->energy(), 0);
}

}  // namespace
