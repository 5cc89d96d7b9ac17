// The support bot: beside the ship, changing sides only at the borders, firing
// at its own rate whenever the ship's weapons fire, and gone with the ship.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/ship/BotController.h"
#include "game/ship/PlayerMoving.h"
#include "game/ship/PlayerShooting.h"
#include "support/LevelRunFixture.h"

using namespace engine;
using testing_support::Appearances;

namespace {

class Bot : public testing_support::LevelRunFixture {
protected:
    std::vector<Appearances::Entry> shots;  // the markers' log; bullets are counted where they lie instead
    game::BotController* bot = nullptr;

    // Bought in the hangar: the run brings it in.
    void Wire(game::GameController& r) override {
        progress->BoosterBot = true;
        GameObject& go = CreateObject("Bot");
        GameObject& muzzle = go.AddChild("Muzzle");
        muzzle.AddComponent<ParticleSystem>().main.playOnAwake = false;
        bot = &go.AddComponent<game::BotController>();
        bot->offset = {1, -0.5f, 0};
        bot->fireRate = 4;
        bot->bulletPrefab = &prefabs.Marker("BotBullet", shots);
        bot->MuzzleParticule = muzzle.GetComponent<ParticleSystem>();
        go.SetActive(false);
        r.Bot = go;
    }
    // A wave far off keeps the level from being won at once.
    void SetUp() override {
        StartRun([&](game::LevelController& lc) {
            AddWave(lc, 1000, prefabs.Wave("Later", {.enemy = &prefabs.Enemy("Far"), .count = 2}));
        });
    }
    // Bullets fired so far: each stays where it was put.
    static int Shots() {
        int n = 0;
        for (auto* b : FindObjectsOfType<Appearances>()) n += b->gameObject().activeInHierarchy();
        return n;
    }

    Vector3 BotAt() const { return bot->transform().position(); }
    void ShipTo(float x) { ship->transform().SetPosition({x, -3, 0}); }
    static game::PlayerShooting& Guns() { return *game::PlayerShooting::instance; }
    static const game::Borders& Borders() { return game::PlayerMoving::instance->borders; }
};

TEST_F(Bot, ComesWithItsBoosterAndKeepsItsSideUntilABorder) {
    ASSERT_TRUE(bot->gameObject().activeSelf()) << "the booster brings it";
    const struct {
        float shipX;
        bool onRight;
    } moves[] = {
        {0, false},                      // it starts on the left
        {Borders().minX + 0.5f, true},   // the left place would be off the field
        {0, true},                       // back in the middle it stays
        {Borders().maxX - 0.5f, false},  // near the right border it goes left
        {0.5f, false},
    };
    for (const auto& m : moves) {
        ShipTo(m.shipX);
        rt.RunFor(1.5);
        EXPECT_EQ(bot->onRight(), m.onRight) << "ship at " << m.shipX;
        const Vector3 place = ship->transform().position() + (m.onRight ? bot->offset : -bot->offset);
        EXPECT_NEAR(BotAt().x, place.x, 0.01f);
        EXPECT_NEAR(BotAt().y, place.y, 0.01f) << "the whole offset flips";
    }
}

TEST_F(Bot, EachPhysicsStepCoversItsShareOfTheWayLeft) {
    ShipTo(0);
    rt.RunFor(2);
    const Vector3 from = BotAt();
    ShipTo(2);  // the left place is now at x = 1
    rt.Step(0.02);
    EXPECT_NEAR(BotAt().x - from.x, (1 - from.x) * 0.16f, 1e-3) << "8 x 0.02 of the way in one step";
}

TEST_F(Bot, FiresAtItsRateOnlyWhileTheShipsWeaponsFire) {
    Guns().shootingIsActive = false;
    rt.RunFor(1);
    EXPECT_EQ(Shots(), 0);

    Guns().shootingIsActive = true;
    rt.Step();
    EXPECT_EQ(Shots(), 1) << "the first shot comes at once";
    EXPECT_TRUE(bot->MuzzleParticule->isPlaying());
    rt.RunFor(1.0 - 1.0 / 60);
    EXPECT_EQ(Shots(), 4) << "four a second";
}

TEST_F(Bot, LeavesWithTheShip) {
    rt.RunFor(0.5);
    run->GameOver();
    EXPECT_FALSE(bot->gameObject().activeSelf());
}

}  // namespace
