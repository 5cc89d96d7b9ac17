// The level controller: the level's enemy count, the wave schedule, the bonuses
// that fall from the top, the planets, and the drops of destroyed enemies.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Core.h"
#include "game/scene/DirectMoving.h"
#include "game/scene/Planets_Parent.h"
#include "game/ship/PlayerMoving.h"
#include "support/LevelRunFixture.h"

using namespace engine;
using testing_support::Appearances;

namespace {

// Fixture for tests that run a level controller on hand-made prefabs. Marker prefabs report into
// `seen` as they appear, while pooled drops are counted through the pool's own list.
class Level : public testing_support::LevelRunFixture {
protected:
    // Prefabs are handed this vector when they are built and tests read it after running. Each
    // entry carries the object's name and the time it appeared, in order of appearance.
    std::vector<Appearances::Entry> seen;
    Ref<GameObject> winPanel;

    void Wire(game::GameController& gc) override {
        winPanel = CreateObject("WinPanel");
        // Starts inactive, so activeSelf() turning true later marks the moment the win is shown.
        winPanel->SetActive(false);
        gc.levelCompletePanel = winPanel;
    }

    // A wave of single enemies, or of one group of `enemyGroup`.
    const Prefab& Wave(const std::string& name, int count, int enemyGroup = 0) {
        // With an enemyGroup above 0 the wave's unit is a whole group prefab, so Wave("Group", 1,
        // 4) is one unit of four enemies.
        const Prefab& enemy = enemyGroup > 0 ? prefabs.Group(name + "Group", enemyGroup) : prefabs.Enemy(name + "Ship");
        return prefabs.Wave(name, {.enemy = &enemy, .count = count, .enemyGroup = enemyGroup, .speed = 1});
    }
    // One enemy that circles far from the ship: the level goes on.
    const Prefab& Endless() {
        return prefabs.Wave("Endless",
                            {.enemy = &prefabs.Enemy("Circler"), .enemyGroup = 1, .path = {{-2, 4, 0}, {2, 4, 0}}});
    }
    // The pool's copies now in play, by name.
    std::map<std::string, int> ActiveInPool() const {
        // Inactive copies stay in the pool's list and are skipped, so deactivating every copy
        // resets this count to an empty map.
        std::map<std::string, int> active;
        for (const auto& copy : pool->pooledObjectsList())
            if (copy->activeSelf()) ++active[copy->name()];
        return active;
    }
    // Names of what appeared, in order.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& e : seen) names.push_back(e.name);
        return names;
    }
};

TEST_F(Level, WaveSizesAddUpIntoTheLevelTotal) {
    StartRun([&](game::LevelController& lc) {
        AddWave(lc, 100, Wave("Five", 5));
        AddWave(lc, 100, Wave("Group", 1, 4));  // a group wave counts its group's enemies
        AddWave(lc, 100, Wave("Six", 6));
    });
    EXPECT_EQ(run->TotalEnemies(), 15);
    const int sizes[] = {5, 4, 6};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(level->GetEnemiesWave(i), sizes[i]) << "wave " << i;
    EXPECT_EQ(level->GetEnemiesWave(3), 0) << "past the last wave";
}

// The index moves on when a wave's turn comes, not when the wave is created. Once the first wave
// is shot down, currentWaveIndex is already 2 while the second still waits out its 0.5 s: absent
// after 0.45 s, there after 0.55 s.
TEST_F(Level, WaveWithoutDelayIsCreatedInTheFrameItsTurnComes) {
    StartRun([&](game::LevelController& lc) {
        AddWave(lc, 0, Wave("Now", 2));
        AddWave(lc, 0.5f, Wave("Later", 2));
    });
    EXPECT_NE(Find("Now(Clone)"), nullptr) << "created in the run's first frame";
    rt.RunFor(0.1);
    for (GameObject* go : FindAllWithTag("Enemy")) go->GetComponent<game::Enemy>()->GetDamage(1);
    rt.Step();
    EXPECT_EQ(level->currentWaveIndex, 2);
    EXPECT_EQ(Find("Later(Clone)"), nullptr);
    rt.RunFor(0.45);
    EXPECT_EQ(Find("Later(Clone)"), nullptr);
    rt.RunFor(0.1);
    EXPECT_NE(Find("Later(Clone)"), nullptr);
}

TEST_F(Level, DeadBonusThresholds) {
    StartRun([&](game::LevelController& lc) {
        for (const char* name : {"Life", "Shield", "Coin"}) lc.DeadBonusPrefab.push_back(&prefabs.Marker(name, seen));
        lc.ProbabilidadPorCadaDeadBonus = {90, 70, 50};
    });
    struct Case {
        float v;
        int lives, entry;
    };
    // The thresholds act as percentages tried in list order, and the first one reached wins,
    // equality included. 0.8 misses 90 but reaches 70, so entry 1; 0.5 just reaches 50, entry 2;
    // 0.49 reaches none, -1. With 3 lives 0.95 skips entry 0 and falls to entry 1.
    const Case cases[] = {
        {0.95f, 2, 0}, {0.8f, 2, 1},  {0.6f, 2, 2},
        {0.3f, 2, -1}, {0.95f, 3, 1},  // the first entry is withheld from a ship with all its lives
        {0.9f, 1, 0},  {0.5f, 2, 2},  {0.49f, 3, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(level->PickDeadBonus(c.v, c.lives), c.entry) << "v " << c.v << ", " << c.lives << " lives";
}

TEST_F(Level, FewerThanTwoDeadBonusesDropNothing) {
    StartRun([&](game::LevelController& lc) {
        lc.DeadBonusPrefab = {&prefabs.Marker("Coin", seen)};
        // Any draw reaches a threshold of 0, so the odds cannot be what holds the drop back over
        // the 50 calls.
        lc.ProbabilidadPorCadaDeadBonus = {0};
    });
    for (int i = 0; i < 50; ++i) level->GenerateBonusDeadEnemy(ship->transform());
    EXPECT_TRUE(seen.empty());
}

TEST_F(Level, DroppedBonusComesFromThePoolAtTheEnemy) {
    StartRun([&](game::LevelController& lc) {
        lc.DeadBonusPrefab = {&prefabs.Marker("Life", seen), &prefabs.Marker("Coin", seen)};
        lc.ProbabilidadPorCadaDeadBonus = {0, 0};  // always the first that may drop
    });
    GameObject& wreck = CreateObject("Wreck");
    wreck.transform().SetPosition({1.2f, 2.5f, 0});
    // Three lives is the full count, which withholds the first entry. With both thresholds at 0
    // the drop is then certain to be the coin, whatever is drawn.
    ship->health = 3;
    level->GenerateBonusDeadEnemy(wreck.transform());
    EXPECT_EQ(ActiveInPool(), (std::map<std::string, int>{{"Coin(Clone)", 1}}));
    // Reads the new copy as the last in the pool's list, so this line depends on the pool adding
    // copies at the end.
    EXPECT_EQ(pool->pooledObjectsList().back()->transform().position(), wreck.transform().position());
}

TEST_F(Level, BossLeavesZeroToFourteenBonusesMostlyTheFirst) {
    StartRun([&](game::LevelController& lc) {
        lc.DeadBonusPrefab = {&prefabs.Marker("Coin", seen), &prefabs.Marker("Life", seen),
                              &prefabs.Marker("Shield", seen)};
    });
    std::map<int, int> counts;
    std::map<std::string, int> byName;
    int total = 0;
    // Enough rounds for each of the 15 possible counts to come up and for the shares to settle
    // within the tolerances below.
    for (int i = 0; i < 3000; ++i) {
        level->GenerateBonusDeadBoss(ship->transform());
        int n = 0;
        for (const auto& [name, count] : ActiveInPool()) {
            byName[name] += count;
            n += count;
        }
        ++counts[n];
        total += n;
        // Puts this round's drops out of play; otherwise the next round would count them again.
        for (const auto& copy : pool->pooledObjectsList()) copy->SetActive(false);
    }
    // std::map keeps its keys sorted, so the first and last keys are the smallest and largest
    // number of bonuses left.
    EXPECT_EQ(counts.begin()->first, 0);
    EXPECT_EQ(counts.rbegin()->first, 14);
    EXPECT_EQ(counts.size(), 15u) << "every count from 0 to 14 comes up";
    EXPECT_NEAR(static_cast<double>(byName["Coin(Clone)"]) / total, 0.71, 0.03)
        << "a draw of 0 to 70 out of 0 to 99 gives the first entry";
    // The 29 draws left over are shared by the other two entries, so their totals must agree
    // within a tenth.
    EXPECT_NEAR(byName["Life(Clone)"], byName["Shield(Clone)"], 0.1 * byName["Life(Clone)"]);
}

TEST_F(Level, WeaponBonusesFallAsPermutationsAboveTheScreen) {
    StartRun([&](game::LevelController& lc) {
        // Keeps the level from being won during the 40 s that this test watches.
        AddWave(lc, 0, Endless());
        lc.bonuses.weaponBonus = {&prefabs.Marker("Rockets", seen), &prefabs.Marker("Swirl", seen)};
        lc.bonuses.timeForNewWeapon = 1;
        // Pushes the power-ups far past the end of the test, so `seen` holds weapon bonuses alone.
        lc.bonuses.timeForFirstPowerup = 1000;
        lc.bonuses.timeForNewPowerup = 1000;
    });
    rt.RunFor(1.05);
    ASSERT_EQ(seen.size(), 1u);
    GameObject* first = Find(seen[0].name);
    ASSERT_NE(first, nullptr);
    const game::Borders& b = game::PlayerMoving::instance->borders;
    EXPECT_GE(first->transform().position().x, b.minX);
    EXPECT_LE(first->transform().position().x, b.maxX);
    EXPECT_FLOAT_EQ(first->transform().position().y, 5) << "the top edge of the view";

    // 1.05 s and 39 s make 40.05 s, which at one bonus per second gives 40 bonuses, or 20 cycles
    // of two.
    rt.RunFor(39);
    const auto order = Order();
    ASSERT_EQ(order.size(), 40u);
    int swapped = 0;
    for (std::size_t i = 0; i < order.size(); i += 2) {
        EXPECT_NE(order[i], order[i + 1]) << "cycle " << i / 2 << " gives each bonus once";
        // Counts the cycles that begin with the second prefab. A fixed order would give 0 or 20.
        swapped += order[i] == "Swirl(Clone)";
    }
    EXPECT_GT(swapped, 0);
    EXPECT_LT(swapped, 20) << "both orders come up";
}

TEST_F(Level, FirstPlanetAfterTenSeconds) {
    const Prefab& planet = prefabs.Add("Planet", [this](GameObject& go) {
        go.AddComponent<game::Planets_Parent>();
        go.AddChild("Body");
        go.AddComponent<Appearances>(seen);
    });
    StartRun([&](game::LevelController& lc) {
        lc.backgroundPlanets.planets = {&planet};
        lc.backgroundPlanets.speed = -0.5f;
        lc.backgroundPlanets.timeBetween = 30;
    });
    const float start = Time::time();
    rt.RunFor(9.9);
    EXPECT_TRUE(seen.empty());
    rt.RunFor(0.15);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].time - start, 10, 0.02);
    EXPECT_FLOAT_EQ(Find("Planet(Clone)")->GetComponent<game::Planets_Parent>()->speed, -0.5f);
    // The second planet is due 30 s after the first, at 40 s. This stops at 39.85 s, and the next
    // run passes the mark at 40.15 s.
    rt.RunFor(29.8);
    EXPECT_EQ(seen.size(), 1u);
    rt.RunFor(0.3);
    EXPECT_EQ(seen.size(), 2u);
}

// No bonus falls into a level that is over, and none is left falling behind the
// win panel.
TEST_F(Level, NoBonusFallsBehindTheEndOfTheRun) {
    const Prefab& bonus = prefabs.Add("Falling", [](GameObject& go) {
        // Power-ups and weapon bonuses use this same prefab, so one tag query finds both kinds.
        go.SetTag("Bonus");
        go.AddComponent<game::DirectMoving>().speed = -0.5f;
    });
    StartRun([&](game::LevelController& lc) {  // no waves: won at once
        lc.bonuses.levelUp = &bonus;
        lc.bonuses.timeForFirstPowerup = 0.5f;
        lc.bonuses.timeForNewPowerup = 1;
        lc.bonuses.weaponBonus = {&bonus};
        lc.bonuses.timeForNewWeapon = 1;
    });
    // By 1.2 s the power-up due at 0.5 s and the weapon bonus due at 1 s have fallen; the next
    // power-up is due only at 1.5 s.
    rt.RunFor(1.2);
    EXPECT_EQ(FindAllWithTag("Bonus").size(), 2u) << "they fall while the level is played";
    ASSERT_TRUE(rt.RunUntil([&] { return winPanel->activeSelf(); }, 10));
    EXPECT_TRUE(FindAllWithTag("Bonus").empty());
    // Both kinds repeat every second, so five more seconds would reveal a schedule still running.
    rt.RunFor(5);
    EXPECT_TRUE(FindAllWithTag("Bonus").empty());
}

}  // namespace
