// The enemy: its volleys, its damage and death, what its death counts, the pool
// handing it out whole again, and its contact with the ship.
#include <gtest/gtest.h>

#include "content/scenes/DirectStart.h"
#include "engine/core/Core.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "support/GameSceneFixture.h"
#include "support/LevelRunFixture.h"

using namespace engine;
using testing_support::Appearances;
using testing_support::CountOf;

namespace {

// Enemies are spawned by hand into a started run, so their deaths move the real score and both
// counters.
class EnemyRules : public testing_support::LevelRunFixture {
protected:
    std::vector<Appearances::Entry> seen;

    // A run whose only wave, of two enemies, is far off: both counters read 2.
    void SetUp() override {
        StartRun([&](game::LevelController& lc) {
            AddWave(lc, 1000, prefabs.Wave("Later", {.enemy = &prefabs.Enemy("Far"), .count = 2}));
        });
    }
    // Follows the prefab's own flag: a pooled enemy comes from the pool, any other is a fresh
    // copy. An enemy that went back to the pool was switched off, so it has to be switched on here
    // before use.
    game::Enemy& Spawn(const Prefab& prefab) {
        GameObject& go = prefab.Get<game::Enemy>()->isPooled ? pool->GetPoolingObject(prefab) : Instantiate(prefab);
        go.SetActive(true);
        return *go.GetComponent<game::Enemy>();
    }
    // Checks the wave's counter and the run's total together, since one death has to lower both or
    // neither.
    void Counters(int wave, int total) const {
        EXPECT_EQ(run->EnemiesCurrentWave, wave);
        EXPECT_EQ(run->TotalEnemies(), total);
    }
};

TEST_F(EnemyRules, VolleysByChanceAtTheDrawnInterval) {
    const Prefab& bullet = prefabs.Marker("Bullet", seen);
    struct Case {
        int chance;
        int volleys;  // in 5.25 s at one moment each 0.5 s
    };
    // With chance 100 the moments are 0.5, 1.0 and so on up to 5.0, ten volleys; the last 0.25 s
    // keeps the end clear of an eleventh. With chance 0 every moment passes without a shot.
    for (const Case c : {Case{0, 0}, Case{100, 10}}) {
        SCOPED_TRACE(c.chance);
        seen.clear();
        game::Enemy& e = Spawn(prefabs.Enemy("Shooter", {.health = 5, .bullet = &bullet, .muzzles = 2}));
        e.shotChance = c.chance;
        // Equal limits leave a single interval to draw, which makes the times predictable.
        e.shotTimeMin = e.shotTimeMax = 0.5f;
        Component& wave = CreateObject("Wave").AddComponent<Component>();
        // Run by a separate object that plays the wave's part, so destroying that object at the
        // end of the round stops the sequence.
        wave.StartRoutine(game::Enemy::ActivateShooting(e));
        const float start = Time::time();
        rt.RunFor(5.25);
        ASSERT_EQ(CountOf(seen, "Bullet(Clone)"), 2 * c.volleys) << "one bullet per muzzle";
        // Entries come in pairs, one per muzzle, and the count asserted above guarantees that i +
        // 1 exists. For i = 4, i / 2 + 1 is 3: the third volley, due at 1.5 s, give or take a
        // frame and a half.
        for (std::size_t i = 0; i < seen.size(); i += 2) {
            EXPECT_EQ(seen[i].time, seen[i + 1].time) << "both muzzles fire together";
            EXPECT_NEAR(seen[i].time - start, 0.5 * static_cast<double>(i / 2 + 1), 1.5 / 60);
        }
        Destroy(wave.gameObject());
    }
}

TEST_F(EnemyRules, DyingEnemyDiesOnceAndFlashesWhileStillInPlay) {
    for (const bool pooled : {false, true}) {
        SCOPED_TRACE(pooled ? "pooled" : "not pooled");
        game::Enemy& e =
            Spawn(prefabs.Enemy(pooled ? "Pooled" : "Copied", {.health = 1, .score = 10, .pooled = pooled}));
        // Read afresh in each round, since both rounds share one run: the score goes 0, 10, 20 and
        // the counters 2, 1, 0.
        const int score = run->score();
        const int wave = run->EnemiesCurrentWave, total = run->TotalEnemies();
        e.GetDamage(1);
        // Same frame, no health left. The copied enemy is still there to be hit, so it must refuse
        // a second death by itself.
        e.GetDamage(1);
        EXPECT_EQ(run->score(), score + 10);
        Counters(wave - 1, total - 1);
        EXPECT_EQ(e.gameObject().activeSelf(), !pooled)
            << "pooled: back in the pool; copied: destroyed at the frame's end";
        // The argument lets the search include inactive objects; the pooled enemy is already
        // switched off at this point.
        const SpriteRenderer& sprite = *e.gameObject().GetComponentInChildren<SpriteRenderer>(true);
        EXPECT_EQ(sprite.flash, pooled ? 0 : game::Enemy::kHitFlash);
        EXPECT_EQ(sprite.color(), Color::White()) << "a hit flashes white, it does not fade";
        // Lets the copied enemy really go before the next round.
        rt.Step();
    }
}

// Each hit flashes white over the opaque sprite for its full tenth of a second:
// an earlier flash ending does not cut a later one short, and one cut short by
// the pool leaves no tint on the next copy handed out.
TEST_F(EnemyRules, EachHitFlashesWhiteItsFullTime) {
    // Ten health, so three hits of 1 never kill it and only the flash is under test.
    game::Enemy& e = Spawn(prefabs.Enemy("Flashing", {.health = 10, .pooled = true}));
    const SpriteRenderer& sprite = *e.gameObject().GetComponentInChildren<SpriteRenderer>();
    const double start = Time::time();
    e.GetDamage(1);
    while (Time::time() < start + 0.05) rt.Step();
    // The first flash is due to end at 0.10 s, this one at about 0.15 s. The check at 0.11 s falls
    // between the two, where the first one's ending could wrongly clear the tint.
    e.GetDamage(1);
    const double second = Time::time();
    while (Time::time() < start + 0.11) rt.Step();
    EXPECT_EQ(sprite.flash, game::Enemy::kHitFlash) << "the second flash still shows";
    EXPECT_EQ(sprite.color(), Color::White());
    while (Time::time() < second + 0.11) rt.Step();
    EXPECT_EQ(sprite.flash, 0);

    e.GetDamage(1);
    // No frame follows before the check, so the tint must be cleared by the switching off and not
    // by the flash running out.
    e.gameObject().SetActive(false);
    EXPECT_EQ(sprite.flash, 0) << "a flash cut short ends with the enemy";
}

TEST_F(EnemyRules, RayDamageAtMostOncePerFrequency) {
    rt.Step();
    game::Enemy& e = Spawn(prefabs.Enemy("Burning", {.health = 5}));
    e.hitRayEffect = &prefabs.Marker("Burn", seen);
    // At most one hit of 1 each 0.5 s. The first call takes 5 to 4 and the second, at the same
    // moment, is ignored. So is the call at 0.4 s; the one at about 0.55 s takes 4 to 3.
    e.GetIndestructibleDamage(0.5f, 1);
    e.GetIndestructibleDamage(0.5f, 1);
    EXPECT_EQ(e.health, 4);
    rt.RunFor(0.4);
    e.GetIndestructibleDamage(0.5f, 1);
    EXPECT_EQ(e.health, 4);
    rt.RunFor(0.15);
    e.GetIndestructibleDamage(0.5f, 1);
    EXPECT_EQ(e.health, 3);

    // The burn mark is taken from the pool, not made as a loose copy, and becomes a child of the
    // enemy so that it moves along.
    GameObject* burn = pool->pooledObjectsList().front().get();
    EXPECT_EQ(burn->name(), "Burn(Clone)");
    EXPECT_TRUE(burn->activeSelf());
    EXPECT_EQ(burn->parent(), &e.gameObject()) << "the burn sits on the enemy";
}

// The ray touches every physics step, and a frame may hold several: an enemy it
// kills must not pay and count twice before it is gone.
TEST_F(EnemyRules, RayKillsOnceWithinAFrame) {
    rt.Step();
    game::Enemy& e = Spawn(prefabs.Enemy("Weak", {.health = 1, .score = 10}));
    e.GetIndestructibleDamage(0.1f, 1);
    // No frame lies between the two calls, so the dead enemy still exists. A second death would
    // show as a score of 20 and counters of 0.
    e.GetIndestructibleDamage(0.1f, 1);
    EXPECT_EQ(run->score(), 10);
    Counters(1, 1);
}

TEST_F(EnemyRules, DeathPaysAndExplodesButOnlyShipsCountDown) {
    const Prefab& boom = prefabs.Marker("Boom", seen);
    struct Case {
        bool asteroid;
        int counted;
    };
    // Both kinds pay 50 and explode; only the ship lowers the counters. An asteroid that counted
    // would end a wave's tally too early.
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.asteroid ? "asteroid" : "ship");
        seen.clear();
        game::Enemy& e =
            Spawn(prefabs.Enemy("Target", {.health = 3, .score = 50, .asteroid = c.asteroid, .explosion = &boom}));
        e.transform().SetPosition({1, 2, 0});
        // The asteroid round has already paid when the ship round starts, so each round compares
        // with its own starting values.
        const int score = run->score(), wave = run->EnemiesCurrentWave, total = run->TotalEnemies();
        e.GetDamage(3);
        EXPECT_EQ(run->score(), score + 50);
        Counters(wave - c.counted, total - c.counted);
        ASSERT_EQ(CountOf(seen, "Boom(Clone)"), 1);
        EXPECT_EQ(Find("Boom(Clone)")->transform().position(), (Vector3{1, 2, 0}));
        rt.Step();
        // The explosion outlives the enemy. Left in place, it could be the one Find returns in the
        // second round.
        Destroy(*Find("Boom(Clone)"));
        rt.Step();
    }
}

TEST_F(EnemyRules, PoolHandsAnEnemyOutWholeAgain) {
    const Prefab& prefab = prefabs.Enemy("Reused", {.health = 4, .pooled = true});
    game::Enemy& first = Spawn(prefab);
    // Exactly its full health: it dies and is back in the pool within this call, ready to be
    // handed out again.
    first.GetDamage(4);
    ASSERT_FALSE(first.gameObject().activeSelf());
    game::Enemy& again = Spawn(prefab);
    // Same address: the pool reused the object and made no new one, so the full health below was
    // restored, not simply fresh.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.health, 4);
    EXPECT_FALSE(again.isDying);

    // The other way back to the pool, without a death: it leaves with 3 of 4 health and must still
    // come out with 4.
    again.GetDamage(1);
    again.gameObject().SetActive(false);  // flew off the end of its path
    EXPECT_EQ(Spawn(prefab).health, 4);
}

// A pooled enemy shot down and sent out again while its old firing sequence
// sleeps: the old one must not wake into the new flight.
TEST_F(EnemyRules, ReusedEnemyRunsOnlyItsNewFiringSequence) {
    const Prefab& bullet = prefabs.Marker("Bullet", seen);
    const Prefab& prefab = prefabs.Enemy("Gunner", {.health = 2, .pooled = true, .bullet = &bullet, .muzzles = 1});
    Component& wave = CreateObject("Wave").AddComponent<Component>();
    // Does what a wave does for one enemy: takes it out, sets its shooting, starts its sequence.
    // The sequence runs on the wave object, which stays active when the enemy is switched off, so
    // an old one may still be asleep at the next send.
    auto send = [&] {
        game::Enemy& e = Spawn(prefab);
        e.shotChance = 100;
        e.shotTimeMin = e.shotTimeMax = 1;
        wave.StartRoutine(game::Enemy::ActivateShooting(e));
        return &e;
    };
    game::Enemy* first = send();
    rt.RunFor(0.5);
    first->GetDamage(2);
    ASSERT_EQ(send(), first) << "the pool hands the same enemy out again";
    // Sent again at 0.5 s, the enemy fires at 1.5, 2.5 and 3.5 s, and the test ends at 3.75 s. The
    // old sequence, had it woken, would have added shots at 1, 2 and 3 s.
    rt.RunFor(3.25);
    EXPECT_EQ(CountOf(seen, "Bullet(Clone)"), 3) << "one volley a second, from the new sequence only";
}

// Contact needs a real ship and the level's own enemies, so this test plays a loaded scene, not a
// bare run.
class EnemyInScene : public testing_support::GameSceneFixture {};

TEST_F(EnemyInScene, TouchingTheShipDestroysItAndCostsTheEnemyNothing) {
    Load(1);
    PlayUntilControl();
    rt.RunFor(0.5);  // past the start protection
    GameObject& scout = *FindWithTag("Enemy");
    const int health = scout.GetComponent<game::Enemy>()->health;
    // Placed right on the ship; the contact must be found and settled within the single frame that
    // follows.
    scout.transform().SetPosition(ship().transform().position());
    rt.Step();
    EXPECT_FALSE(ship().gameObject().activeSelf());
    EXPECT_EQ(ship().health, 0);
    EXPECT_EQ(progress().StateGame, game::GalaxyManager::State::isGameover);
    // The contact works one way: the ship loses everything, while the enemy keeps its health and
    // stays in play.
    EXPECT_EQ(scout.GetComponent<game::Enemy>()->health, health);
    EXPECT_TRUE(scout.activeSelf());
}

}  // namespace
