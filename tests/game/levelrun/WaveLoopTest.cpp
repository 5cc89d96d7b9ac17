// The wave loop and the two enemy counters: a wave starts only once every enemy
// of the one before was counted down, and the level ends when no wave is left
// and no enemy counted.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/enemies/Asteroides.h"
#include "support/LevelRunFixture.h"

using namespace engine;

namespace {

class WaveLoop : public testing_support::LevelRunFixture {
protected:
    // A wave of `count` enemies (or asteroids) that all come out at once and fly
    // for as long as the test needs.
    const Prefab& Wave(const std::string& name, int count, bool asteroids = false) {
        const Prefab& enemy = prefabs.Enemy(name + "Ship", {.health = 1, .asteroid = asteroids});
        return prefabs.Wave(name, {.enemy = &enemy, .count = count, .speed = 1});
    }
    static void Kill(const std::vector<GameObject*>& targets) {
        for (GameObject* go : targets) go->GetComponent<game::Enemy>()->GetDamage(1);
    }
    // Lets a wave that just started put all its enemies out.
    void Settle() { rt.RunFor(0.1); }
    void Counters(int wave, int total) const {
        EXPECT_EQ(run->EnemiesCurrentWave, wave);
        EXPECT_EQ(run->TotalEnemies(), total);
    }
};

TEST_F(WaveLoop, NextWaveWaitsForEveryKillAndTheLastKillWinsTheLevel) {
    StartRun([&](game::LevelController& lc) {
        AddWave(lc, 0, Wave("First", 2));
        AddWave(lc, 0, Wave("Second", 3));
    });
    Settle();
    ASSERT_EQ(FindAllWithTag("Enemy").size(), 2u);
    Counters(2, 5);

    Kill({FindAllWithTag("Enemy")[0]});
    rt.Step();
    Counters(1, 4);
    EXPECT_EQ(level->currentWaveIndex, 1) << "one enemy of the first wave is still alive";

    Kill(FindAllWithTag("Enemy"));
    rt.Step();
    EXPECT_EQ(level->currentWaveIndex, 2);
    Counters(3, 3);
    Settle();
    const auto last = FindAllWithTag("Enemy");
    ASSERT_EQ(last.size(), 3u);

    Kill({last[0], last[1]});
    rt.RunFor(0.5);
    EXPECT_FALSE(run->enemiesKilled()) << "every wave started, one enemy still alive";
    Kill(FindAllWithTag("Enemy"));
    rt.Step();
    EXPECT_TRUE(run->enemiesKilled());
    Counters(0, 0);
}

TEST_F(WaveLoop, TwoKillsInOneFrameLowerBothCountersByTwo) {
    StartRun([&](game::LevelController& lc) {
        AddWave(lc, 0, Wave("First", 3));
        AddWave(lc, 0, Wave("Second", 2));
    });
    Settle();
    const auto enemies = FindAllWithTag("Enemy");
    ASSERT_EQ(enemies.size(), 3u);
    Kill({enemies[0], enemies[2]});
    Counters(1, 3);
    rt.Step();
    EXPECT_EQ(level->currentWaveIndex, 1);

    Kill({enemies[1]});
    rt.Step();
    EXPECT_EQ(level->currentWaveIndex, 2) << "the next wave starts in the frame after the counter reached 0";
}

TEST_F(WaveLoop, AsteroidsCountOnlyWhenTheirShowerEnds) {
    StartRun([&](game::LevelController& lc) {
        AddWave(lc, 0, Wave("Shower", 3, true));
        AddWave(lc, 0, Wave("After", 2));
    });
    Settle();
    const auto rocks = FindAllWithTag("Asteroides");
    ASSERT_EQ(rocks.size(), 3u);
    Kill({rocks[0]});
    rt.Step();
    Counters(3, 5);
    EXPECT_EQ(run->score(), 10) << "a shot asteroid still pays";
    EXPECT_EQ(level->currentWaveIndex, 1);

    GameObject& shower = CreateObject("ShowerEnd");
    shower.AddComponent<game::Asteroides>();
    shower.SendMessage("FinLluviaAsteroides");  // as the shower's animation does at its end
    Counters(0, 2);
    rt.Step();
    EXPECT_EQ(level->currentWaveIndex, 2);
    Counters(2, 2);
}

TEST_F(WaveLoop, LevelWithoutWavesIsWonAtOnce) {
    StartRun();
    EXPECT_TRUE(run->enemiesKilled()) << "completed in the first frame";
    rt.RunFor(1.4);
    EXPECT_TRUE(progress->IsRunning()) << "shots in flight may still hit the ship for 1.5 s";
    rt.RunFor(0.2);
    EXPECT_EQ(progress->StateGame, game::GalaxyManager::State::isWin);
}

TEST_F(WaveLoop, NoWaveStartsForAShipWithoutLives) {
    StartRun([&](game::LevelController& lc) {
        AddWave(lc, 0, Wave("First", 2));
        AddWave(lc, 0, Wave("Second", 2));
    });
    Settle();
    ship->health = 0;
    Kill(FindAllWithTag("Enemy"));
    rt.RunFor(0.5);
    EXPECT_EQ(level->currentWaveIndex, 1);
    EXPECT_TRUE(FindAllWithTag("Enemy").empty());
    Counters(2, 2);  // the size of the wave that did not start
}

}  // namespace
