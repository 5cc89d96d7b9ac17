// The bosses of the game in the real game scene, each alone in a level of the
// test data (tests/data/bosses): a boss, and a mini-boss after two small waves.
// Their entrance, their two attacks, the rage and its invulnerable fit, and
// their deaths, driven by their own animators.
#include <gtest/gtest.h>

#include <set>

#include "content/levels/LevelLibrary.h"
#include "content/scenes/DirectStart.h"
#include "engine/anim/Animator.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/enemies/BossController.h"
#include "game/enemies/MiniBossController.h"
#include "game/levelrun/LevelController.h"
#include "support/GameSceneFixture.h"

using namespace engine;

namespace {

// Runs each fight in the loaded scene and waits on the state names of the boss's own animator, not
// on fixed frame counts, so a test goes on as soon as the state it needs is reached.
class BossFight : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // Set before a test calls Load, so that level 1 and level 2 below mean the levels of the
        // bosses folder.
        content::LevelLibrary::UseGameLevelsFrom(std::string(NV_TEST_DATA_DIR) + "/bosses");
    }

    template <class T>
    T* Find(const char* tag) {
        // Null stands both for no object with the tag and for an object without the component, so
        // RunUntil can poll this from before the boss has spawned.
        GameObject* go = FindWithTag(tag);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Starts level 1 and runs until its boss has made its entrance.
    game::BossController& EnteredBoss() {
        Load(1);
        PlayUntilControl();
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a reference does not allow.
        EXPECT_TRUE(rt.RunUntil([this] { return Find<game::BossController>("BossEnemy") != nullptr; }, 3));
        game::BossController& boss = *Find<game::BossController>("BossEnemy");
        rt.RunUntil([&] { return State(boss) != "Entrance"; }, 5);
        return boss;
    }
    static Animator& AnimatorOf(Component& c) { return *c.gameObject().GetComponent<Animator>(); }
    static std::string State(Component& c) { return AnimatorOf(c).currentState(); }
    static int Count(const std::string& name) {
        int n = 0;
        // The name has to match whole, "(Clone)" included. Each match adds 1 only if it is active
        // in the hierarchy, so an inactive projectile left in the scene is not counted.
        for (GameObject* go : FindAllWithTag("Projectile")) n += go->name() == name && go->activeInHierarchy();
        return n;
    }
    // The cast is to a reference, so a runtime with another audio backend throws std::bad_cast
    // here instead of handing out a null.
    NullAudioBackend& Audio() { return dynamic_cast<NullAudioBackend&>(rt.audio()); }
};

TEST_F(BossFight, TheBossEntersUnderAWarningAndFightsWithBothAttacks) {
    Load(1);
    ASSERT_TRUE(rt.RunUntil([this] { return Find<game::BossController>("BossEnemy") != nullptr; }, 3));
    game::BossController& boss = *Find<game::BossController>("BossEnemy");
    // One step lets the boss live through its first frame: the warning text is localized there,
    // and the checks below read it.
    rt.Step();
    EXPECT_EQ(State(boss), "Entrance");
    EXPECT_GT(boss.transform().position().y, 5) << "it comes from above the screen";
    EXPECT_TRUE(boss.warning->gameObject().activeInHierarchy());
    EXPECT_EQ(boss.warning->text, "WARNING") << "localized on its first frame";
    EXPECT_FALSE(boss.sliderBar->activeInHierarchy()) << "the bar comes with the boss";
    EXPECT_EQ(Audio().PlayCount(boss.gameObject().name(), "bossWarning"), 1);

    ASSERT_TRUE(rt.RunUntil([&] { return State(boss) != "Entrance"; }, 5));
    EXPECT_EQ(Audio().PlayCount(boss.gameObject().name(), "bossEntrance"), 1);
    EXPECT_FALSE(boss.warning->gameObject().activeInHierarchy());
    EXPECT_TRUE(boss.sliderBar->activeInHierarchy());
    EXPECT_NEAR(boss.transform().position().y, 2.5f, 0.01f);

    // The two attacks are told apart by the names of their projectiles. One bolt is enough for the
    // spread, while the ring needs eight bullets active at the same moment.
    ASSERT_TRUE(rt.RunUntil([&] { return Count("BossBolt(Clone)") > 0; }, 10)) << "the aimed spread";
    ASSERT_TRUE(rt.RunUntil([&] { return Count("RingBullet(Clone)") >= 8; }, 10)) << "the ring";
}

TEST_F(BossFight, BelowHalfItRagesUnhurtThenFightsFasterWithItsGlow) {
    game::BossController& boss = EnteredBoss();
    ship().gameObject().SetActive(false);  // out of the way: only the test hits the boss
    // The rage takes two hits. The first brings health down to half; the second, of a single
    // point, is the one that finds it there and starts the rage.
    boss.GetDamage(boss.totalHealth / 2);
    boss.GetDamage(1);  // finds health at half: rage
    rt.Step();
    ASSERT_EQ(State(boss), "Enrage");
    // Read after the rage has begun, so the comparison does not depend on what the one-point hit
    // took off.
    const int health = boss.health;
    boss.GetDamage(5);
    EXPECT_EQ(boss.health, health) << "invulnerable while it rages";
    ASSERT_TRUE(rt.RunUntil([&] { return State(boss) != "Enrage"; }, 3));
    EXPECT_EQ(State(boss), "RageMove1");
    EXPECT_FALSE(boss.isInvulnerable);
    boss.GetDamage(5);
    EXPECT_EQ(boss.health, health - 5);
    GameObject* glow = nullptr;
    // The glow is found by the end of its name among the direct children of the boss; deeper
    // descendants are not searched.
    for (std::size_t i = 0; i < boss.gameObject().childCount(); ++i)
        if (boss.gameObject().child(i).name().ends_with("Glow")) glow = &boss.gameObject().child(i);
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->activeSelf());
}

TEST_F(BossFight, ItsDeathIsAChainOfBlastsThatPaysDropsAndShakesOnce) {
    game::BossController& boss = EnteredBoss();
    const int before = run().score();
    // Copied now, because the boss no longer exists when the score is checked at the end.
    const int reward = boss.scoreReward;
    // A Ref turns false once its object is destroyed, so the loop can ask each frame whether the
    // boss is still there, and the test can check afterwards that it is gone.
    Ref<GameObject> held = boss.gameObject();
    boss.GetDamage(1000);
    rt.Step();
    ASSERT_EQ(State(boss), "Death");
    EXPECT_TRUE(boss.isInvulnerable);
    EXPECT_EQ(run().score(), before) << "nothing is paid until the death has played";

    // A set of names: a blast that stays active over many frames still counts once, so the size is
    // the number of different blasts seen.
    std::set<std::string> blasts;
    bool shook = false;
    // Stepped one frame at a time, 240 in all, because a blast or the camera's shake may be over
    // before the death is: each has to be caught while it shows.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        for (std::size_t i = 0; held && i < held->childCount(); ++i)
            if (held->child(i).name().starts_with("Blast") && held->child(i).activeSelf())
                blasts.insert(held->child(i).name());
        rt.Step();
        shook |= run().animCamera->currentState() == "Destruction";
    }
    EXPECT_FALSE(held) << "the boss is gone";
    EXPECT_GE(blasts.size(), 5u) << "a chain of blasts over its hull";
    EXPECT_TRUE(shook);
    // Checked here and again once the level is decided, so that a second payment made between the
    // death and the end of the level would show.
    EXPECT_EQ(run().score(), before + reward);
    EXPECT_LE(run().TotalEnemies(), 0) << "counted down";
    int bonuses = 0;
    for (GameObject* go : FindAllWithTag("Bonus")) bonuses += go->activeInHierarchy();
    EXPECT_LE(bonuses, 14) << "one shower of bonuses";
    ASSERT_TRUE(rt.RunUntil([] { return content::CurrentOutcome().end != content::RunOutcome::End::Running; }, 20));
    EXPECT_EQ(content::CurrentOutcome().end, content::RunOutcome::End::Won) << "the boss ended its level";
    EXPECT_EQ(run().score(), before + reward) << "paid once";
}

TEST_F(BossFight, TheMiniBossDiesAtOnceWithItsOwnSound) {
    // The boss option skips the waves before the mini-boss, so it is the first enemy to appear.
    ASSERT_TRUE(content::StartAtLevel(rt, 2, {.boss = true}));
    PlayUntilControl();
    ASSERT_TRUE(rt.RunUntil([this] { return Find<game::MiniBossController>("MiniBossEnemy") != nullptr; }, 3))
        << "the gallery starts at the mini-boss: no scouts first";
    game::MiniBossController& mini = *Find<game::MiniBossController>("MiniBossEnemy");
    rt.RunUntil([&] { return State(mini) != "Entrance"; }, 5);
    const int before = run().score();
    mini.GetDamage(1000);
    // No frame is stepped since the hit, so the reward has to be paid inside GetDamage itself. The
    // mini-boss is still read here, which must stay ahead of the Step below: after it the object
    // is gone.
    EXPECT_EQ(run().score(), before + mini.scoreReward) << "in the same call";
    // Counted under the source "FX", unlike the boss's warning and entrance sounds, which are
    // counted under the boss's own name.
    EXPECT_EQ(Audio().PlayCount("FX", "miniBossExplosion"), 1);
    rt.Step();
    EXPECT_EQ(Find<game::MiniBossController>("MiniBossEnemy"), nullptr);
}

TEST_F(BossFight, TheGalleryStartsAtTheWaveAskedFor) {
    const struct {
        content::LevelStart start;
        std::size_t waves;  // left in the level
    } cases[] = {{{}, 3}, {{.wave = 2}, 2}, {{.wave = 3}, 1}, {{.boss = true}, 1}};
    // Level 2 holds 6 enemies in three waves. Starting at wave 2 leaves 4 and starting at the last
    // leaves 1, so the waves hold 2, 3 and 1. Wave 3 and the boss option come to the same start.
    for (const auto& c : cases) {
        ASSERT_TRUE(content::StartAtLevel(rt, 2, c.start));
        rt.Step();
        auto* level = FindObjectOfType<game::LevelController>();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->enemyWaves.size(), c.waves) << "wave " << c.start.wave;
        EXPECT_EQ(run().TotalEnemies(), c.waves == 3 ? 6 : c.waves == 2 ? 4 : 1) << "only those are counted";
    }
    EXPECT_FALSE(content::StartAtLevel(rt, 2, {.wave = 4})) << "level 2 has three waves";
    // Level 1 is the boss alone, so a second wave is refused there too.
    EXPECT_FALSE(content::StartAtLevel(rt, 1, {.wave = 2}));
}

}  // namespace
