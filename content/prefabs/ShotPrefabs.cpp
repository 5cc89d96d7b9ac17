// What the ship and the enemies fire.
#include "content/art/Art.h"
#include "content/prefabs/Layers.h"
#include "content/prefabs/Parts.h"
#include "content/prefabs/PrefabSet.h"
#include "game/scene/DirectMoving.h"
#include "game/scene/HighContrastSprite.h"
#include "game/scene/Tags.h"
#include "game/ship/EnemyHomingProjectile.h"
#include "game/ship/Projectile.h"
#include "game/ship/Rocket.h"
#include "game/ship/ScatteringProjectilesCreator.h"
#include "game/ship/SwirlingProjectileCenter.h"

namespace content {

using engine::GameObject;

namespace {

struct Round {
    int layer = layers::kShipShot;
    int damage = 1;
    bool enemy = false;   // hurts the ship, not the enemies
    bool pooled = false;  // goes back to the pool when it hits or leaves
};

template <class P = game::Projectile>
P& Bullet(GameObject& go, const Round& round) {
    go.SetTag(game::tags::kProjectile);
    go.SetLayer(round.layer);
    auto& p = go.AddComponent<P>();
    p.damage = round.damage;
    p.enemyBullet = round.enemy;
    p.destroyedByCollision = true;
    p.isPooled = round.pooled;
    return p;
}

constexpr Round kEnemyRound{.layer = layers::kEnemyShot, .damage = 1, .enemy = true, .pooled = true};

// An enemy's shot, drawn outlined for the high-contrast setting.
void EnemyShotSprite(GameObject& go, const std::string& art) {
    AddSprite(go, art, order::kEnemyShot);
    auto& look = go.AddComponent<game::HighContrastSprite>();
    look.normal = ArtSprite(art);
    look.outlined = ArtSprite(art + "Outlined");
}

void Thrust(GameObject& go, float speed) { go.AddComponent<game::DirectMoving>().speed = speed; }

}  // namespace

void AddShotPrefabs(PrefabSet& set) {
    const engine::Prefab* impact = &set.Get("ImpactFX");

    set.Add("LaserShot", PrefabKind::Shot, [impact](GameObject& go) {
        Bullet(go, {.layer = layers::kShipShot, .damage = 1, .pooled = true}).impactBulletFX = impact;
        AddSprite(go, "LaserShot", order::kShipShot);
        AddBox(go, {0.12f, 0.42f});
        Thrust(go, 15);
    });

    set.Add("Rocket", PrefabKind::Shot, [blast = &set.Get("RocketBlast")](GameObject& go) {
        go.SetTag(game::tags::kRocket);
        go.SetLayer(layers::kShipShot);
        auto& r = go.AddComponent<game::Rocket>();
        r.acceleration = 22;
        r.startingSpeed = 3;
        r.maxSpeed = 15;
        r.attackRange = 1.3f;
        r.damage = 3;
        r.explosionVFX = blast;
        AddSprite(go, "Rocket", order::kShipShot);
        AddCircle(go, 0.13f);
        GameObject& exhaust = go.AddChild("Exhaust");
        exhaust.transform().SetLocalPosition({0, -0.22f, 0});
        exhaust.transform().SetLocalRotation(180);
        auto& flame = AddMuzzleFlash(exhaust, {1, 0.6f, 0.25f, 1}, order::kShipShot - 1);
        flame.main.playOnAwake = true;
        flame.main.loop = true;
        flame.main.duration = 1;
        flame.main.simulationSpace = engine::SimulationSpace::World;
        flame.emission.bursts.clear();
        flame.emission.rateOverTime = 60;
    });

    set.Add("SwirlingPair", PrefabKind::Shot, [impact](GameObject& go) {
        auto& centre = go.AddComponent<game::SwirlingProjectileCenter>();
        centre.speed = 9;
        centre.basicRotationSpeed = 36;  // a turn a second at power 1
        centre.basicMaxRadius = 0.22f;
        centre.expansionSpeed = 1.4f;
        for (const char* name : {"OrbA", "OrbB"}) {
            GameObject& orb = go.AddChild(name);
            Bullet(orb, {.layer = layers::kShipShot, .damage = 2}).impactBulletFX = impact;
            AddSprite(orb, "SwirlOrb", order::kShipShot);
            AddCircle(orb, 0.12f);
        }
    });

    set.Add("EnemyBullet", PrefabKind::Shot, [](GameObject& go) {
        Bullet(go, kEnemyRound);
        EnemyShotSprite(go, "EnemyBullet");
        AddCircle(go, 0.08f);
        Thrust(go, -5.5f);  // enemies fire down the screen
    });

    // A slow round aimed at the ship as it leaves: a ship that never moves takes every one.
    set.Add("AimedBullet", PrefabKind::Shot, [](GameObject& go) {
        Bullet<game::EnemyHomingProjectile>(go, kEnemyRound);
        EnemyShotSprite(go, "AimedBullet");
        AddCircle(go, 0.08f);
        Thrust(go, 3.8f);
    });

    // A ring's bullets have a template of their own: the ring turns and speeds
    // them, and pooled copies keep that.
    const engine::Prefab& ringBullet = set.Add("RingBullet", PrefabKind::Shot, [](GameObject& go) {
        Bullet(go, kEnemyRound);
        EnemyShotSprite(go, "EnemyBullet");
        AddCircle(go, 0.08f);
        Thrust(go, 3);
    });
    // Rings all round and fans down the screen, out of the same bullets; the
    // bosses' rings are turned a little further each time they are fired.
    struct Scatter {
        const char* name;
        int count;
        float speed, spread;
    };
    const Scatter scatters[] = {
        {.name = "ScatterRing", .count = 10, .speed = 3.2f, .spread = 0},
        {.name = "SporeRing", .count = 8, .speed = 2.6f, .spread = 0},
        {.name = "PrismRing", .count = 14, .speed = 3.0f, .spread = 0},
        {.name = "SpreadFan", .count = 5, .speed = 4.2f, .spread = 60},
        {.name = "NarrowFan", .count = 3, .speed = 5.0f, .spread = 30},
        {.name = "WideFan", .count = 7, .speed = 3.8f, .spread = 100},
        {.name = "BossRing", .count = 8, .speed = 2.3f, .spread = 0},
        {.name = "BossRingSmall", .count = 8, .speed = 2.4f, .spread = 0},
    };
    for (const Scatter& sc : scatters)
        set.Add(sc.name, PrefabKind::Shot, [sc, bullet = &ringBullet](GameObject& go) {
            auto& ring = go.AddComponent<game::ScatteringProjectilesCreator>();
            ring.count = sc.count;
            ring.speed = sc.speed;
            ring.spread = sc.spread;
            ring.projectile = bullet;
        });

    // A boss's bolt flies along its barrel, which aims it: its up is where it goes.
    set.Add("BossBolt", PrefabKind::Shot, [](GameObject& go) {
        Bullet(go, kEnemyRound);
        GameObject& look = go.AddChild("Sprite");
        look.transform().SetLocalRotation(180);  // the bolt is painted nose down
        AddSprite(look, "EnemyBolt", order::kEnemyShot);
        AddCircle(go, 0.09f);
        Thrust(go, 4.2f);
    });
    // The support bot's bullet: straight up the screen.
    set.Add("BotBullet", PrefabKind::Shot, [impact](GameObject& go) {
        Bullet(go, {.layer = layers::kShipShot, .damage = 1, .pooled = true}).impactBulletFX = impact;
        AddSprite(go, "BotBullet", order::kShipShot);
        AddBox(go, {0.1f, 0.3f});
        Thrust(go, 14);
    });

    set.Add("EnemyBolt", PrefabKind::Shot, [](GameObject& go) {
        Bullet<game::EnemyHomingProjectile>(go, kEnemyRound);
        EnemyShotSprite(go, "EnemyBolt");
        AddCircle(go, 0.08f);
        Thrust(go, 4.5f);  // along its aim, at the ship
    });
}

}  // namespace content
