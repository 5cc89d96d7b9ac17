// The boss and the mini-boss are enemies: whoever holds one as an enemy (a
// rocket's blast, the ray, a projectile) gets its own rules of damage and death.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/render/particles/ParticleSystem.h"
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

// Make builds a boss by hand with the animator, sprite, bar and reward these tests read.
// Everything happens inside a started run, so score and counters are the real ones.
class Bosses : public testing_support::LevelRunFixture {
protected:
    // Filled by the marker prefabs that are given this list: an entry for each copy that appears,
    // counted by the copy's name.
    std::vector<Appearances::Entry> seen;
    // Belongs to the boss made last, since Make sets it anew each time; null until the first Make.
    Slider* bar = nullptr;

    // A run whose only wave, of two enemies, is far off: both counters read 2.
    void SetUp() override {
        // The wave's own enemies do not come during a test, so a counter that drops from 2 to 1
        // was lowered by the boss's death alone.
        StartRun([&](game::LevelController& lc) {
            AddWave(lc, 1000, prefabs.Wave("Later", {.enemy = &prefabs.Enemy("Far"), .count = 2}));
        });
    }
    // Held the way a blast or a beam holds what it hits: as an enemy.
    template <class T>
    T& Make(const std::string& tag, int health = 10) {
        // The scope lasts until the return, so the children, the animator and all the fields below
        // are in place before it closes.
        Core::BuildScope scope;
        GameObject& go = CreateObject(tag);
        go.SetTag(tag);
        go.AddChild("Sprite").AddComponent<SpriteRenderer>();
        auto controller = std::make_shared<AnimatorController>();
        // The tests read both flags back: Death through Dying, IsEnraged in the rage test. A
        // parameter a controller wants to set has to be declared here first.
        controller->AddBool("Death").AddBool("IsEnraged");
        controller->AddState("Fight");
        go.AddComponent<Animator>().controller = controller;
        GameObject& hud = CreateObject("BossBar");
        bar = &hud.AddComponent<Slider>();
        hud.AddComponent<game::HealthBar>();
        T& boss = go.AddComponent<T>();
        // The boss is given the object that holds the bar, not the slider itself; the tests read
        // the slider through bar.
        boss.sliderBar = hud;
        boss.health = health;
        boss.scoreReward = 500;
        boss.destructionVFX = &prefabs.Marker("Boom", seen);
        return boss;
    }
    // Tells only that the death animation was asked for. A boss may be Dying and still be active,
    // unpaid and counted.
    static bool Dying(game::Enemy& e) { return e.gameObject().GetComponent<Animator>()->GetBool("Death"); }
};

TEST_F(Bosses, BossTakesItsOwnDamageAndDiesByItsAnimation) {
    // Held as the base type on purpose: the calls below must reach the boss's own rules through an
    // Enemy reference. The casts are there only to set a field that Enemy is not used for here.
    game::Enemy& boss = Make<game::BossController>("BossEnemy");
    rt.Step();
    static_cast<game::BossController&>(boss).isInvulnerable = true;
    boss.GetDamage(4);
    EXPECT_EQ(boss.health, 10) << "invulnerable in this state";

    // From here damage counts: 10 - 4 leaves 6 on the bar, and the hit of 6 brings health to
    // exactly 0, which is already fatal.
    static_cast<game::BossController&>(boss).isInvulnerable = false;
    boss.GetDamage(4);
    EXPECT_EQ(bar->value, 6) << "its bar follows";
    boss.GetDamage(6);
    EXPECT_TRUE(Dying(boss)) << "it asks for its death animation";
    EXPECT_TRUE(boss.gameObject().activeSelf());
    EXPECT_EQ(run->score(), 0) << "nothing is paid before the animation calls for the death";
    EXPECT_EQ(run->EnemiesCurrentWave, 2);

    // Called by hand in place of the animation: the controller built in Make has the single state
    // Fight and no death state that could make the call.
    boss.Destruction();
    EXPECT_EQ(run->score(), 500);
    EXPECT_EQ(run->EnemiesCurrentWave, 1);
    EXPECT_EQ(CountOf(seen, "Boom(Clone)"), 0) << "its explosion is the animation's own event";
}

// A hit tints every sprite of a boss towards white for a tenth of a second and
// leaves its alpha alone: it flashes, it does not fade.
TEST_F(Bosses, AHitFlashesEverySpriteWhiteWithoutFadingIt) {
    for (const bool mini : {false, true}) {
        SCOPED_TRACE(mini ? "mini-boss" : "boss");
        // One cast is enough: the other branch converts to BossBase too, so the same checks run on
        // both kinds through their shared base.
        game::BossBase& boss = mini ? static_cast<game::BossBase&>(Make<game::MiniBossController>("MiniBossEnemy"))
                                    : Make<game::BossController>("BossEnemy");
        GameObject& wing = boss.gameObject().AddChild("Wing");
        // Two sprites, the one from Make and a new wing, so a flash that reached only the first
        // sprite found would fail.
        boss.sprites = {*boss.gameObject().GetComponentInChildren<SpriteRenderer>(),
                        wing.AddComponent<SpriteRenderer>()};
        rt.Step();
        boss.GetDamage(1);
        rt.Step();
        for (const auto& s : boss.sprites) {
            // One frame, a sixtieth of a second, has passed out of a tenth, so the tint must still
            // be clearly there.
            EXPECT_GT(s->flash, 0.3f);
            EXPECT_EQ(s->color(), Color::White()) << "a see-through boss seems to vanish";
        }
        // 0.15 s is longer than the whole flash, so it has to be over and the tint back to exactly
        // 0.
        rt.RunFor(0.15);
        for (const auto& s : boss.sprites) EXPECT_EQ(s->flash, 0);
        boss.GetDamage(1);
        rt.Step();
        // The second flash is one frame old when the boss is switched off. No frame runs between
        // this and the check, so switching off must itself clear the tint.
        boss.gameObject().SetActive(false);
        for (const auto& s : boss.sprites) EXPECT_EQ(s->flash, 0) << "a flash cut short ends with the boss";
    }
}

TEST_F(Bosses, MiniBossExplodesAtOnceAndOnlyOnce) {
    game::Enemy& mini = Make<game::MiniBossController>("MiniBossEnemy");
    rt.Step();
    mini.GetDamage(4);
    EXPECT_EQ(bar->value, 6) << "its bar follows";
    mini.GetDamage(6);
    // Lands in the same frame on a mini-boss already at 0. If it died again there would be two
    // explosions, a score of 1000 and a counter of 0.
    mini.GetDamage(6);
    EXPECT_EQ(CountOf(seen, "Boom(Clone)"), 1);
    EXPECT_EQ(run->score(), 500);
    EXPECT_EQ(run->EnemiesCurrentWave, 1);
    EXPECT_FALSE(Dying(mini)) << "no death animation";
}

// 101 / 2 is 50: the first hit that finds health at 50 or below enrages; the
// hit that takes it there does not.
TEST_F(Bosses, RageComesWithTheHitAfterHealthFellToHalf) {
    auto& boss = Make<game::BossController>("BossEnemy", 101);
    rt.Step();
    auto* animator = boss.gameObject().GetComponent<Animator>();
    // Traced: 101 - 50 leaves 51, above the limit. The next hit finds 51 and leaves 50, still
    // calm. The third finds 50, so it enrages the boss and leaves 49. The order of the rows
    // matters, as all hits go to one boss.
    const struct {
        int damage;
        int healthAfter;
        bool enraged;
    } hits[] = {{50, 51, false}, {1, 50, false}, {1, 49, true}};
    for (const auto& h : hits) {
        boss.GetDamage(h.damage);
        EXPECT_EQ(boss.health, h.healthAfter);
        EXPECT_EQ(animator->GetBool("IsEnraged"), h.enraged) << "at " << h.healthAfter;
    }
}

TEST_F(Bosses, HitsAfterTheFatalOneOnlyAskForTheDeathAgain) {
    auto& boss = Make<game::BossController>("BossEnemy");
    rt.Step();
    boss.GetDamage(10);
    // The boss is still in play while it waits for its animation, and its health is not held at
    // zero: 10 - 10 - 3 gives -3. Neither hit may pay the reward.
    boss.GetDamage(3);
    EXPECT_EQ(boss.health, -3);
    EXPECT_TRUE(Dying(boss));
    EXPECT_EQ(run->score(), 0) << "score, counters and drop wait for the death animation";
    EXPECT_EQ(run->EnemiesCurrentWave, 2);
}

// Both attacks fire only while the run plays: not paused, won or lost.
TEST_F(Bosses, AttacksFireOnlyWhileTheRunPlays) {
    using game::GalaxyManager;
    // Three muzzles with one projectile each make 3 shots per attack; any state but isRun must
    // give none.
    const struct {
        GalaxyManager::State state;
        int shots;
    } cases[] = {{GalaxyManager::State::isRun, 3},
                 {GalaxyManager::State::isPause, 0},
                 {GalaxyManager::State::isWin, 0},
                 {GalaxyManager::State::isGameover, 0}};
    for (const auto& c : cases) {
        auto& boss = Make<game::BossController>("BossEnemy");
        boss.Projectile = &prefabs.Marker("One", seen);
        boss.Proyectile2 = &prefabs.Marker("Two", seen);
        for (int i = 0; i < 3; ++i) {
            Core::BuildScope scope;
            GameObject& muzzle = boss.gameObject().AddChild("Muzzle" + std::to_string(i));
            muzzle.transform().SetLocalPosition({i - 1.0f, -1, 0});
            muzzle.AddComponent<ParticleSystem>().main.playOnAwake = false;
            // The same three muzzles serve both attacks, so the two counts can be compared with
            // one number.
            boss.fire1PosMuzzle.emplace_back(muzzle);
            boss.fire2PosMuzzle.emplace_back(muzzle);
        }
        rt.Step();
        // Dropped after the boss's first frame, so only what the two attacks bring is counted.
        seen.clear();
        // Changed only once the boss has had its first frame, so each case differs in nothing but
        // the state at the moment of firing.
        progress->StateGame = c.state;
        boss.AttackFireType1();
        boss.AttackFireType2();
        rt.Step();
        EXPECT_EQ(CountOf(seen, "One(Clone)"), c.shots) << static_cast<int>(c.state);
        EXPECT_EQ(CountOf(seen, "Two(Clone)"), c.shots) << static_cast<int>(c.state);
        // Put back before the next boss is made, so that one also starts in a playing run.
        progress->StateGame = GalaxyManager::State::isRun;
        Destroy(boss.gameObject());
        rt.Step();
    }
}

// Copies of the second attack start at the boss's centre, each turned further
// than the last when asked, and every muzzle flashes.
TEST_F(Bosses, SecondAttackCopiesStartAtTheCentreTurningAsTheyGo) {
    auto& boss = Make<game::BossController>("BossEnemy");
    // Away from the origin and from the muzzles, which end up at (0, 1), (1, 1) and (2, 1): a copy
    // left at either place would show.
    boss.transform().SetPosition({1, 2, 0});
    boss.Proyectile2 = &prefabs.Marker("Ring", seen);
    boss.secondAttackTurn = 10;
    std::vector<ParticleSystem*> flashes;
    for (int i = 0; i < 3; ++i) {
        Core::BuildScope scope;
        GameObject& muzzle = boss.gameObject().AddChild("Muzzle" + std::to_string(i));
        muzzle.transform().SetLocalPosition({i - 1.0f, -1, 0});
        flashes.push_back(&muzzle.AddComponent<ParticleSystem>());
        // With this off, a system that plays at the end of the test was started by the attack.
        flashes.back()->main.playOnAwake = false;
        boss.fire2PosMuzzle.emplace_back(muzzle);
    }
    rt.Step();
    boss.AttackFireType2();
    std::vector<float> turns;
    // Looked up without another frame, so the copies are seen where and how they were made.
    for (auto* copy : FindObjectsOfType<Appearances>()) {
        EXPECT_EQ(copy->transform().position(), (Vector3{1, 2, 0}));
        turns.push_back(copy->transform().rotation());
    }
    // The test does not depend on the order in which objects are found. Sorted, the turns must be
    // 0, 1 and 2 times 10 degrees, which also proves there is one copy per muzzle.
    std::sort(turns.begin(), turns.end());
    EXPECT_EQ(turns, (std::vector<float>{0, 10, 20}));
    for (ParticleSystem* f : flashes) EXPECT_TRUE(f->isPlaying());
}

}  // namespace
