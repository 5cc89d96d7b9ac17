/*
 * Drops bonuses on a flying ship and checks what each does to the weapon, the lives or the shield,
 * which sound it plays, how long the timed ones last and that other objects leave them alone.
 * Flying brings a rig to the state the cases start from, Drop places a bonus, and the next step
 * lets the physics find the contact. The tables hold plain function pointers that read the rig, so
 * one loop serves every bonus type. Each case has a rig of its own, since effects and recorded
 * sounds would otherwise carry over.
 */
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "game/levelrun/GameController.h"
#include "game/pickups/Bonus.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerShooting.h"
#include "support/ShipRig.h"

using engine::GameObject;
using engine::Vector3;
using game::ActiveShootingMode;
using game::BonusType;
using testing_support::ShipRig;

namespace {

// A sixteenth is exact in binary, so times made of whole frames add up without rounding and a test
// can stop on the very frame before an end.
constexpr double kFrame = 1.0 / 16;  // three physics steps a frame: a pickup is taken in the frame it appears

// Hands back a Ref and not a plain reference because a taken bonus is destroyed; the Ref then
// tests false, where a reference would point at nothing.
engine::Ref<GameObject> Drop(Vector3 at, BonusType type, float seconds = 0) {
    GameObject& go = engine::CreateObject("Bonus");
    go.SetTag("Bonus");
    go.transform().SetPosition(at);
    go.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    auto& b = go.AddComponent<game::Bonus>();
    b.bonusType = type;
    b.timeBonus = seconds;
    return go;
}

// A ship as it flies in play: past its start protection, at power 1 with lasers.
ShipRig& Flying(ShipRig& rig) {
    rig.Start();
    rig.RunUntilTime(2);
    return rig;
}

// Reads the ship's position at the moment of the call, so the ship must already be where it should
// meet the bonus.
engine::Ref<GameObject> DropOnShip(ShipRig& rig, BonusType type, float seconds = 0) {
    return Drop(rig.ship->transform().position(), type, seconds);
}

TEST(Bonus, EachTypeTakesItsEffectWithItsSoundAndIsGone) {
    using Rig = ShipRig;
    // `before` sets up what the bonus has to change or keep, and `effect` is read one frame after
    // the drop. In the cases where the effect already holds, such as a fourth life or a laser that
    // is on, the bonus must change nothing yet still sound and vanish.
    struct Case {
        const char* what;
        BonusType type;
        void (*before)(Rig&);
        bool (*effect)(Rig&);
        const char* sound;
    };
    const Case cases[] = {
        {"levelup", BonusType::levelup, [](Rig&) {}, [](Rig& r) { return r.shooting->weaponPower() == 2; }, "bonus"},
        {"levelup at the maximum", BonusType::levelup, [](Rig& r) { r.shooting->SetWeaponPower(4); },
         [](Rig& r) { return r.shooting->weaponPower() == 4; }, "bonus"},
        {"short laser", BonusType::short_Lazer,
         [](Rig& r) { r.shooting->activeShootingMode = ActiveShootingMode::Rocket; },
         [](Rig& r) { return r.shooting->activeShootingMode == ActiveShootingMode::Short_Lazer; }, "bonus"},
        {"short laser while it is on", BonusType::short_Lazer, [](Rig&) {},
         [](Rig& r) { return r.shooting->activeShootingMode == ActiveShootingMode::Short_Lazer; }, "bonus"},
        {"rocket", BonusType::rocket, [](Rig& r) { r.shooting->SetWeaponPower(3); },
         [](Rig& r) {
             // Power 3 is set beforehand because the ship starts at 1: a rocket bonus that reset
             // the power would go unseen there.
             return r.shooting->activeShootingMode == ActiveShootingMode::Rocket && r.shooting->weaponPower() == 3;
         },
         "bonus"},
        {"swirling", BonusType::swirling, [](Rig&) {},
         [](Rig& r) { return r.shooting->activeShootingMode == ActiveShootingMode::Swirling; }, "bonus"},
        {"ray", BonusType::ray, [](Rig&) {},
         [](Rig& r) { return r.shooting->activeShootingMode == ActiveShootingMode::Ray; }, "ray"},
        {"life", BonusType::life, [](Rig& r) { r.player->health = 2; }, [](Rig& r) { return r.player->health == 3; },
         "bonusLife"},
        {"life at three", BonusType::life, [](Rig&) {}, [](Rig& r) { return r.player->health == 3; }, "bonusLife"},
        {"shield", BonusType::shield, [](Rig&) {}, [](Rig& r) { return r.run->_bonusShield(); }, "bonusShield"},
        {"full power", BonusType::powerfull, [](Rig&) {},
         [](Rig& r) { return r.shooting->weaponPower() == r.shooting->maxweaponPower; }, "bonusFullPower"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShipRig rig(kFrame);
        Flying(rig);
        c.before(rig);
        engine::Ref<GameObject> bonus = DropOnShip(rig, c.type, 3);
        rig.rt.Step();
        EXPECT_TRUE(c.effect(rig));
        EXPECT_EQ(rig.Plays(c.sound), 1);
        // The total rules out a second sound beside the expected one, for example "bonus" played
        // along with "ray".
        EXPECT_EQ(rig.audio->records().size(), 1u) << "one sound";
        EXPECT_FALSE(bonus) << "destroyed once taken";
    }
}

// Counted from the pick-up, for a time of T: the shield picture goes after
// ceil(T) + 1 s and the protection after ceil(T) + 2 s (a shield of no time
// still protects for 2 s); full power ends after ceil(T) + 1 s.
TEST(Bonus, TimedBonusesLastTheirCountdowns) {
    // `on` must be true in the last frame before `ends` and false in the frame after, which pins
    // the end to a single frame.
    struct Case {
        BonusType type;
        float seconds;
        double ends;  // the picture, for a shield
        bool (*on)(ShipRig&);
    };
    const Case cases[] = {
        {BonusType::shield, 0, 1, [](ShipRig& r) { return r.ShieldShown(); }},
        {BonusType::shield, 0, 2, [](ShipRig& r) { return r.run->_bonusShield(); }},
        {BonusType::shield, 2.5f, 4, [](ShipRig& r) { return r.ShieldShown(); }},
        {BonusType::shield, 2.5f, 5, [](ShipRig& r) { return r.run->_bonusShield(); }},
        {BonusType::powerfull, 2.5f, 4, [](ShipRig& r) { return r.shooting->weaponPower() == 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " for " + std::to_string(c.seconds) + " s");
        ShipRig rig(kFrame);
        Flying(rig);
        DropOnShip(rig, c.type, c.seconds);
        rig.rt.Step();
        // Read after the step that takes the bonus, because the countdowns start with the pick-up
        // and not with the drop.
        const double pickedUp = rig.now();
        // A shield of 2.5 s has its picture until ceil(2.5) + 1 = 4 s, so it is looked at 3.9375 s
        // and again 4 s after the pick-up.
        rig.RunUntilTime(pickedUp + c.ends - kFrame);
        EXPECT_TRUE(c.on(rig));
        rig.rt.Step();
        EXPECT_FALSE(c.on(rig));
    }
}

TEST(Bonus, OnlyTheShipTakesIt) {
    ShipRig rig(kFrame);
    Flying(rig);
    // Far from the ship, so only the obstacle placed on the same spot can touch the bonus.
    const Vector3 away{10, 10, 0};
    engine::Ref<GameObject> bonus = Drop(away, BonusType::life);
    for (const char* tag : {"Projectile", "Enemy", "Untagged"}) {
        GameObject& other = rig.Obstacle(tag, away);
        // One step is enough to show a refusal: on the ship, a bonus is gone after a single step
        // of this length.
        rig.rt.Step();
        EXPECT_TRUE(bonus) << tag;
        // Removed so that the next tag meets the bonus alone.
        engine::Destroy(other);
    }
    EXPECT_EQ(rig.audio->records().size(), 0u);
}

}  // namespace
