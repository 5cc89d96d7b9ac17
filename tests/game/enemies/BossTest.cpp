// The boss and the mini-boss are enemies: whoever holds one as an enemy (a
// rocket's blast, the ray, a projectile) gets its own rules of damage and death.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "game/enemies/BossController.h"
#include "game/enemies/HealthBar.h"
#include "game/enemies/MiniBossController.h"
#include "support/LevelRunFixture.h"

using namespace engine;
using testing_support::Appearances;
using testing_support::CountOf;

namespace {

class Bosses : public testing_support::LevelRunFixture {
protected:
    std::vector<Appearances::Entry> seen;
    Slider* bar = nullptr;

    // A run whose only wave, of two enemies, is far off: both counters read 2.
    void SetUp() override {
        StartRun([&](game::LevelController& lc) {
            AddWave(lc, 1000, prefabs.Wave("Later", {.enemy = &prefabs.Enemy("Far"), .count = 2}));
        });
    }
    // Held the way a blast or a beam holds what it hits: as an enemy.
    template <class T>
    game::Enemy& Make(const std::string& tag) {
        Core::BuildScope scope;
        GameObject& go = CreateObject(tag);
        go.SetTag(tag);
        go.AddChild("Sprite").AddComponent<SpriteRenderer>();
        auto controller = std::make_shared<AnimatorController>();
        controller->AddBool("Death").AddBool("IsEnraged");
        controller->AddState("Fight");
        go.AddComponent<Animator>().controller = controller;
        GameObject& hud = CreateObject("BossBar");
        bar = &hud.AddComponent<Slider>();
        hud.AddComponent<game::HealthBar>();
        T& boss = go.AddComponent<T>();
        boss.sliderBar = hud;
        boss.health = 10;
        boss.scoreReward = 500;
        boss.destructionVFX = &prefabs.Marker("Boom", seen);
        return boss;
    }
    static bool Dying(game::Enemy& e) { return e.gameObject().GetComponent<Animator>()->GetBool("Death"); }
};

TEST_F(Bosses, BossTakesItsOwnDamageAndDiesByItsAnimation) {
    game::Enemy& boss = Make<game::BossController>("BossEnemy");
    rt.Step();
    static_cast<game::BossController&>(boss).isInvulnerable = true;
    boss.GetDamage(4);
    EXPECT_EQ(boss.health, 10) << "invulnerable in this state";

    static_cast<game::BossController&>(boss).isInvulnerable = false;
    boss.GetDamage(4);
    EXPECT_EQ(bar->value, 6) << "its bar follows";
    boss.GetDamage(6);
    EXPECT_TRUE(Dying(boss)) << "it asks for its death animation";
    EXPECT_TRUE(boss.gameObject().activeSelf());
    EXPECT_EQ(run->score(), 0) << "nothing is paid before the animation calls for the death";
    EXPECT_EQ(run->EnemiesCurrentWave, 2);

    boss.Destruction();
    EXPECT_EQ(run->score(), 500);
    EXPECT_EQ(run->EnemiesCurrentWave, 1);
    EXPECT_EQ(CountOf(seen, "Boom(Clone)"), 0) << "its explosion is the animation's own event";
}

TEST_F(Bosses, MiniBossExplodesAtOnceAndOnlyOnce) {
    game::Enemy& mini = Make<game::MiniBossController>("MiniBossEnemy");
    rt.Step();
    mini.GetDamage(4);
    EXPECT_EQ(bar->value, 6) << "its bar follows";
    mini.GetDamage(6);
    mini.GetDamage(6);
    EXPECT_EQ(CountOf(seen, "Boom(Clone)"), 1);
    EXPECT_EQ(run->score(), 500);
    EXPECT_EQ(run->EnemiesCurrentWave, 1);
    EXPECT_FALSE(Dying(mini)) << "no death animation";
}

}  // namespace
