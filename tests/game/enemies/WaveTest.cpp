// Waves and their paths: how long a path takes, closed loops, turning along the
// path, groups, the test mode, asteroid waves, and the end of a wave.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/core/Core.h"
#include "engine/runtime/Runtime.h"
#include "game/enemies/FollowThePath.h"
#include "game/enemies/Wave.h"
#include "game/scene/PoolingController.h"
#include "support/TestPrefabs.h"

using namespace engine;
using testing_support::Appearances;
using testing_support::CountOf;

namespace {

// Waves run here with only a pool beside them, no level or score, so what is seen comes from the
// wave itself.
class Waves : public ::testing::Test {
protected:
    testing_support::PrefabShelf prefabs;
    Runtime rt;
    game::PoolingController* pool = nullptr;
    std::vector<Appearances::Entry> seen;

    // The pool gets its first frame before any wave can ask it for an enemy.
    void SetUp() override {
        pool = &CreateObject("Pool").AddComponent<game::PoolingController>();
        rt.Step();
    }
    // Creates the wave as the level controller does, and runs its first frame.
    Ref<GameObject> Start(const Prefab& wave) {
        // Kept as a Ref because a wave may destroy itself; the tests then see it turn false.
        Ref<GameObject> copy = Instantiate(wave);
        rt.Step();
        return copy;
    }
    // Ships and asteroids carry different tags, so both lists are joined to get all that the waves
    // sent.
    static std::vector<GameObject*> Enemies() {
        auto out = FindAllWithTag("Enemy");
        const auto rocks = FindAllWithTag("Asteroides");
        out.insert(out.end(), rocks.begin(), rocks.end());
        return out;
    }
};

TEST_F(Waves, TwoPointPathIsAStraightFlightOfAHundredOverSpeedSeconds) {
    const Prefab& enemy = prefabs.Enemy("Diver");
    // A path takes 100 / speed seconds whatever its length: 100 / 20 is 5 s for these 8 units.
    Start(prefabs.Wave("Dive", {.enemy = &enemy, .speed = 20, .loop = false, .path = {{0, 4, 0}, {0, -4, 0}}}));
    Ref<GameObject> diver(FindWithTag("Enemy"));
    ASSERT_TRUE(diver);
    const float start = Time::time() - Time::deltaTime();  // it flew already in the frame it was sent
    // Stops short of 5 s, because the diver is removed at the end of the path and could no longer
    // be read.
    while (Time::time() - start < 4.9f) {
        rt.Step();
        // The share of the flight done. Halfway, at t = 0.5, y must be 4 - 8 * 0.5 = 0.
        const float t = (Time::time() - start) / 5;
        EXPECT_NEAR(diver->transform().position().x, 0, 1e-4);
        EXPECT_NEAR(diver->transform().position().y, 4 - 8 * t, 0.002) << "evenly along the segment";
    }
    rt.RunFor(0.2);
    EXPECT_FALSE(diver) << "removed once past the end, 5 s after it started";
}

TEST_F(Waves, ClosedPathLoopsSmoothlyAgainAndAgain) {
    const Prefab& enemy = prefabs.Enemy("Circler");
    const std::vector<Vector3> square{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}};
    Start(prefabs.Wave("Loop", {.enemy = &enemy, .speed = 50, .loop = true, .path = square}));
    Ref<GameObject> circler(FindWithTag("Enemy"));
    std::vector<float> steps;
    Vector3 last = circler->transform().position();
    for (int lap = 1; lap <= 4; ++lap) {
        // 100 / 50 is 2 s, which is 120 frames at 60 a second, so each lap should end back near
        // the origin.
        for (int frame = 0; frame < 120; ++frame) {  // 2 s a lap
            rt.Step();
            const Vector3 now = circler->transform().position();
            steps.push_back((now - last).Length());
            last = now;
        }
        EXPECT_NEAR(last.x, 0, 0.1) << "lap " << lap;
        EXPECT_NEAR(last.y, 0, 0.1) << "lap " << lap;
    }
    ASSERT_TRUE(circler);
    // Compares each of the 480 steps with the average one: a skip from the end to the start would
    // stand out as a step far longer than the rest.
    const float mean = std::accumulate(steps.begin(), steps.end(), 0.0f) / static_cast<float>(steps.size());
    EXPECT_LT(*std::max_element(steps.begin(), steps.end()), 2 * mean) << "no jump where the loop closes";
}

TEST_F(Waves, TurningAlongThePathOrKeptUpright) {
    struct Case {
        bool rotationByPath;
        float rotation;  // flying right: the down axis points along the flight
    };
    for (const Case c : {Case{false, 0}, Case{true, 90}}) {
        SCOPED_TRACE(c.rotationByPath);
        const Prefab& enemy = prefabs.Enemy("Flyer", {.pooled = true});
        // Put into the pool beforehand so that the wave has to take this very object; finding it
        // active after Start proves that it did.
        GameObject& stored = pool->GetPoolingObject(enemy);
        stored.transform().SetRotation(45);  // left turned by an earlier flight
        Ref<GameObject> wave = Start(prefabs.Wave(
            "Across",
            {.enemy = &enemy, .speed = 10, .rotationByPath = c.rotationByPath, .path = {{-2, 0, 0}, {2, 0, 0}}}));
        ASSERT_TRUE(stored.activeSelf());
        if (!c.rotationByPath) {
            // Checked right after the wave's first frame: the old 45 degrees must be gone at once,
            // not after some flight.
            EXPECT_FLOAT_EQ(stored.transform().rotation(), 0);
        }
        for (int i = 0; i < 60; ++i) {
            rt.Step();
            EXPECT_NEAR(stored.transform().rotation(), c.rotation, 0.01);
        }
        Destroy(*wave);
        stored.SetActive(false);
        rt.Step();
    }
}

TEST_F(Waves, GroupCountThreeSendsThreeGroupsInOneFrame) {
    const Prefab& group = prefabs.Group("Trio", 2);
    // Chance 40, with intervals drawn between 1 and 2 s; each member of a group must get the
    // chance, not only the group.
    game::Shooting shooting{40, 1, 2};
    Start(prefabs.Wave("Groups", {.enemy = &group, .count = 3, .loop = true, .shooting = shooting}));
    const auto members = Enemies();
    // Three groups of two, all present after the wave's first frame.
    ASSERT_EQ(members.size(), 6u);
    for (GameObject* m : members) {
        EXPECT_EQ(m->parent()->transform().position(), members[0]->parent()->transform().position()) << "overlapping";
        const auto& e = *m->GetComponent<game::Enemy>();
        EXPECT_EQ(e.shotChance, 40);
        const auto& own = *m->GetComponent<game::FollowThePath>();
        EXPECT_TRUE(own.loop);
        // Each member has a path follower of its own, but it stays idle. If it ran, it would move
        // the member on top of the movement of its parent.
        EXPECT_FALSE(own.movingIsActive) << "the group moves as one";
    }
}

TEST_F(Waves, TestModeReplaysThreeSecondsAfterEachPass) {
    const Prefab& enemy = prefabs.Enemy("Drill", {.appearances = &seen});
    // At speed 1 a path takes 100 s, so no enemy reaches its end during the 12 s watched.
    Ref<GameObject> wave = Start(prefabs.Wave(
        "Drill", {.enemy = &enemy, .count = 2, .speed = 1, .timeBetween = 1, .loop = false, .testMode = true}));
    // The first enemy must have come in the wave's first frame; at() throws if the list is still
    // empty.
    const float start = seen.at(0).time;
    rt.RunFor(12);
    std::vector<float> at;
    for (const auto& e : seen) at.push_back(e.time - start);
    // Spawns at 0 and 1, the pass ends at 2, and three seconds later, at 5, the next one begins.
    // The fourth pass would start at 15, after the test is over.
    const float expected[] = {0, 1, 5, 6, 10, 11};  // each pass ends timeBetween after its last spawn
    ASSERT_EQ(at.size(), std::size(expected));
    for (std::size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], expected[i], 1.5 / 60) << "spawn " << i;
    EXPECT_TRUE(wave) << "a test wave is never destroyed";
}

TEST_F(Waves, OnlyShipsTakeTheWavesShooting) {
    const Prefab& bullet = prefabs.Marker("Bullet", seen);
    struct Case {
        bool asteroid;
        int chance;
    };
    // The wave offers both kinds a chance of 100; asteroids must keep 0 and send no bullet.
    for (const Case c : {Case{true, 0}, Case{false, 100}}) {
        SCOPED_TRACE(c.asteroid ? "asteroids" : "ships");
        seen.clear();
        const Prefab& enemy = prefabs.Enemy("Rock", {.asteroid = c.asteroid, .bullet = &bullet, .muzzles = 1});
        Ref<GameObject> wave =
            Start(prefabs.Wave("Shower", {.enemy = &enemy, .count = 2, .speed = 1, .shooting = {100, 0.2f, 0.2f}}));
        rt.RunFor(2);
        const auto spawned = Enemies();
        // Exactly two also shows that nothing is left over from the round before.
        ASSERT_EQ(spawned.size(), 2u);
        for (GameObject* go : spawned) EXPECT_EQ(go->GetComponent<game::Enemy>()->shotChance, c.chance);
        EXPECT_EQ(CountOf(seen, "Bullet(Clone)") > 0, !c.asteroid);
        Destroy(*wave);
        // The enemies are not removed along with their wave, so they are destroyed by hand;
        // otherwise the next round would count four.
        for (GameObject* go : spawned) Destroy(*go);
        rt.Step();
    }
}

TEST_F(Waves, WaveThatDoesNotLoopGoesAfterItsLastSpawnAndItsEnemiesStopFiring) {
    const Prefab& bullet = prefabs.Marker("Bullet", seen);
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "not looping");
        const Prefab& enemy = prefabs.Enemy("Gunner", {.bullet = &bullet, .muzzles = 1});
        Ref<GameObject> wave = Start(prefabs.Wave(
            "Pass",
            {.enemy = &enemy, .count = 2, .speed = 1, .timeBetween = 1, .loop = loop, .shooting = {100, 0.5f, 0.5f}}));
        // Spawns at 0 and 1 s with 1 s between, so a wave that does not loop ends at 2 s. The
        // checks at about 1.9 and 2.1 s lie on either side of that.
        rt.RunFor(1.9);
        EXPECT_TRUE(wave);
        rt.RunFor(0.2);
        EXPECT_EQ(static_cast<bool>(wave), loop) << "gone timeBetween after the last spawn";
        // Volleys fired while the wave still existed are dropped; only those after its end are
        // counted.
        seen.clear();
        // With a volley due each 0.5 s, two seconds would hold several if the sequences were still
        // running. The enemies themselves are still flying, as their path takes 100 s.
        rt.RunFor(2);
        EXPECT_EQ(CountOf(seen, "Bullet(Clone)") > 0, loop) << "the volleys belong to the wave";
        // The wave that does not loop is already gone here, and its Ref must not be followed.
        if (wave) Destroy(*wave);
        for (GameObject* go : Enemies()) Destroy(*go);
        rt.Step();
    }
}

}  // namespace
