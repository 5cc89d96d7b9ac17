/*
 * Fires bullets at live targets and checks what they damage, how they are removed and what effect
 * they leave behind. A test places a target through the rig, puts a bullet on it or in line with
 * it using Fire, adjusts the bullet's fields, and only then runs the clock, so the collision is
 * resolved with those values. Results are read from the target's health and the bullet's active
 * flag. Cases that share one running rig stand 10 units apart, so that what one leaves behind does
 * not meet the next.
 */
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "game/enemies/BossController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/MiniBossController.h"
#include "game/levelrun/GameController.h"
#include "game/scene/DirectMoving.h"
#include "game/ship/Player.h"
#include "game/ship/Projectile.h"
#include "support/ShipRig.h"

using engine::GameObject;
using engine::Vector3;
using game::Projectile;
using testing_support::ShipRig;

namespace {

class Bullets : public ::testing::Test {
protected:
    engine::Prefab impact{"Impact", [](GameObject&) {}};
    // Pooled by default, so a bullet that hits is only deactivated and a test may still read it
    // through the reference from Fire. Damage 3 takes a target from 100 to 97, which tells one hit
    // from two.
    engine::Prefab bullet{"Bullet", [](GameObject& go) {
                              go.SetTag("Projectile");
                              auto& p = go.AddComponent<Projectile>();
                              p.damage = 3;
                              p.isPooled = true;
                              go.AddComponent<engine::CircleCollider2D>().SetRadius(0.05f);
                          }};
    // Declared after the prefabs and therefore destroyed before them, so the rig never outlives
    // the templates its objects were made from.
    ShipRig rig;

    void SetUp() override { rig.Start(); }
    // The reference is good only as long as the bullet exists; a test that turns pooling off must
    // watch the object through a Ref instead.
    Projectile& Fire(Vector3 at) { return *engine::Instantiate(bullet, at, 0).GetComponent<Projectile>(); }
    // Long enough for a physics step or two.
    void Touch() { rig.RunFor(0.05); }
};

// Ship bullets hurt what carries an enemy's tag, through that tag's component,
// and go; anything else they fly through, even an object with an enemy component.
TEST_F(Bullets, HitRulesByTag) {
    struct Case {
        const char* tag;
        // A plain function pointer, so the lambdas below can capture nothing and get the rig as an
        // argument. Returning the base Enemy lets the loop read a boss's health the same way as an
        // ordinary enemy's.
        game::Enemy& (*make)(ShipRig&, Vector3);
        bool hurt;
    };
    const Case cases[] = {
        {"Enemy", [](ShipRig& r, Vector3 at) -> game::Enemy& { return r.Target<game::Enemy>("Enemy", at); }, true},
        {"Asteroides", [](ShipRig& r, Vector3 at) -> game::Enemy& { return r.Target<game::Enemy>("Asteroides", at); },
         true},
        {"BossEnemy",
         [](ShipRig& r, Vector3 at) -> game::Enemy& { return r.Target<game::BossController>("BossEnemy", at); }, true},
        {"MiniBossEnemy",
         [](ShipRig& r, Vector3 at) -> game::Enemy& { return r.Target<game::MiniBossController>("MiniBossEnemy", at); },
         true},
        {"Bonus", [](ShipRig& r, Vector3 at) -> game::Enemy& { return r.Target<game::Enemy>("Bonus", at); }, false},
        {"", [](ShipRig& r, Vector3 at) -> game::Enemy& { return r.Target<game::Enemy>("", at); }, false},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // x is raised before it is used, so the cases stand at 10, 20 and so on up to 60. The
        // bullets have no mover and stay where they were fired.
        const Vector3 at{x += 10, 10, 0};
        game::Enemy& target = c.make(rig, at);
        Projectile& shot = Fire(at);
        Touch();
        EXPECT_EQ(target.health, c.hurt ? 97 : 100);
        EXPECT_EQ(shot.gameObject().activeSelf(), !c.hurt) << "a hit takes the bullet away; a miss leaves it";
    }
}

TEST_F(Bullets, RemovalDeactivatesPooledBulletsAndDestroysTheOthers) {
    for (bool pooled : {true, false}) {
        const Vector3 at{pooled ? 10.0f : 20.0f, 10, 0};
        rig.Target<game::Enemy>("Enemy", at);
        Projectile& shot = Fire(at);
        shot.isPooled = pooled;
        // With pooling off the hit destroys the object and `shot` dangles, so after Touch only
        // this Ref may be asked; it turns false once the object is gone.
        engine::Ref<GameObject> ref(shot.gameObject());
        Touch();
        ASSERT_EQ(static_cast<bool>(ref), pooled) << "pooled " << pooled;
        // The null test comes first because the destroyed bullet has no active flag to read; the
        // pooled one must still exist and be inactive.
        EXPECT_TRUE(!ref || !ref->activeSelf());
    }
}

// An enemy bullet counts only on the ship; on it, it goes even when a shield
// keeps the damage off.
TEST_F(Bullets, EnemyBulletsHurtOnlyTheShipAndVanishThereEvenUnderAShield) {
    rig.RunUntilTime(2);  // past the start protection
    const Vector3 shipAt = rig.ship->transform().position();
    auto enemyBullet = [&](Vector3 at) -> Projectile& {
        Projectile& p = Fire(at);
        // Set after the bullet is created but before the clock runs, so no collision is handled
        // while it still counts as the ship's own.
        p.enemyBullet = true;
        p.damage = 1;
        return p;
    };

    game::Enemy& other = rig.Target<game::Enemy>("Enemy", {10, 10, 0});
    Projectile& miss = enemyBullet({10, 10, 0});
    Touch();
    EXPECT_EQ(other.health, 100);
    EXPECT_TRUE(miss.gameObject().activeSelf());

    Projectile& hit = enemyBullet(shipAt);
    Touch();
    // One point below the starting 3.
    EXPECT_EQ(rig.player->health, 2);
    EXPECT_FALSE(hit.gameObject().activeSelf());

    rig.RunFor(1.5);  // past the window of that hit
    // The shield goes up only after the earlier hit's window has closed; otherwise unchanged
    // health would not show that the shield was the cause.
    rig.player->ActiveBonusShield(5);
    Projectile& shielded = enemyBullet(shipAt);
    Touch();
    EXPECT_EQ(rig.player->health, 2);
    EXPECT_FALSE(shielded.gameObject().activeSelf());
}

TEST_F(Bullets, PassThroughBulletDamagesEachEnemyOnceAndFliesOn) {
    game::Enemy& first = rig.Target<game::Enemy>("Enemy", {10, 11, 0});
    game::Enemy& second = rig.Target<game::Enemy>("Enemy", {10, 12, 0});
    Projectile& shot = Fire({10, 10, 0});
    shot.destroyedByCollision = false;
    shot.gameObject().AddComponent<game::DirectMoving>().speed = 5;  // several steps inside each box
    // At speed 5 the bullet climbs about 4 units, from y 10 to about 14, and so clears both
    // enemies at 11 and 12. Damage repeated on every step inside a box would leave 94 or less
    // instead of 97.
    rig.RunFor(0.8);
    EXPECT_EQ(first.health, 97);
    EXPECT_EQ(second.health, 97);
    EXPECT_TRUE(shot.gameObject().activeSelf());
    EXPECT_GT(shot.transform().position().y, 13);
}

TEST_F(Bullets, ImpactEffectAppearsFourTenthsAboveWithTheBulletsRotation) {
    for (bool withEffect : {true, false}) {
        SCOPED_TRACE(withEffect);
        const Vector3 at{withEffect ? 10.0f : 20.0f, 10, 0};
        game::Enemy& target = rig.Target<game::Enemy>("Enemy", at);
        Projectile& shot = Fire(at);
        shot.transform().SetRotation(30);
        shot.impactBulletFX = withEffect ? &impact : nullptr;
        Touch();
        EXPECT_EQ(target.health, 97) << "damage either way";
        GameObject* fx = engine::Find("Impact(Clone)");
        // Checks both directions: the second pass must find no effect at all, which holds only if
        // the first pass has removed its own.
        ASSERT_EQ(fx != nullptr, withEffect);
        if (!fx) continue;
        EXPECT_NEAR(fx->transform().position().x, at.x, 1e-4f);
        // The offset is along the world's y, not the bullet's up: 0.4 turned by 30 degrees would
        // also move x by 0.2, which the check on x rules out.
        EXPECT_NEAR(fx->transform().position().y, at.y + 0.4f, 1e-4f);
        EXPECT_FLOAT_EQ(fx->transform().rotation(), 30);
        engine::Destroy(*fx);
        // Lets the destruction take effect before the next pass searches by the same name.
        rig.rt.Step();
    }
}

}  // namespace
