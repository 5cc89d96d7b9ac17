// What the ship and the enemies fire.
#include "content/prefabs/Layers.h"
#include "content/prefabs/Parts.h"
#include "content/prefabs/PrefabSet.h"
#include "game/scene/DirectMoving.h"
#include "game/ship/EnemyHomingProjectile.h"
#include "game/ship/Projectile.h"
#include "game/ship/Rocket.h"
#include "game/ship/ScatteringProjectilesCreator.h"
#include "game/ship/SwirlingProjectileCenter.h"

namespace content {

using engine::GameObject;

namespace {

template <class P = game::Projectile>
P& Bullet(GameObject& go, int layer, int damage, bool enemy, bool pooled) {
    go.SetTag("Projectile");
    go.SetLayer(layer);
    auto& p = go.AddComponent<P>();
    p.damage = damage;
    p.enemyBullet = enemy;
    p.destroyedByCollision = true;
    p.isPooled = pooled;
    return p;
}

void Thrust(GameObject& go, float speed) { go.AddComponent<game::DirectMoving>().speed = speed; }

}  // namespace

void AddShotPrefabs(PrefabSet& set) {
    const engine::Prefab* impact = &set.Get("ImpactFX");

    set.Add("LaserShot", PrefabKind::Shot, [impact](GameObject& go) {
        Bullet(go, layers::kShipShot, 1, false, true).impactBulletFX = impact;
        AddSprite(go, "LaserShot", order::kShipShot);
        AddBox(go, {0.12f, 0.42f});
        Thrust(go, 15);
    });

    set.Add("Rocket", PrefabKind::Shot, [blast = &set.Get("RocketBlast")](GameObject& go) {
        go.SetTag("Rocket");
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
            Bullet(orb, layers::kShipShot, 2, false, false).impactBulletFX = impact;
            AddSprite(orb, "SwirlOrb", order::kShipShot);
            AddCircle(orb, 0.12f);
        }
    });

    set.Add("EnemyBullet", PrefabKind::Shot, [](GameObject& go) {
        Bullet(go, layers::kEnemyShot, 1, true, true);
        AddSprite(go, "EnemyBullet", order::kEnemyShot);
        AddCircle(go, 0.08f);
        Thrust(go, -5.5f);  // enemies fire down the screen
    });

    // A slow round aimed at the ship as it leaves: a ship that never moves takes every one.
    set.Add("AimedBullet", PrefabKind::Shot, [](GameObject& go) {
        Bullet<game::EnemyHomingProjectile>(go, layers::kEnemyShot, 1, true, true);
        AddSprite(go, "AimedBullet", order::kEnemyShot);
        AddCircle(go, 0.08f);
        Thrust(go, 3.8f);
    });

    // A ring's bullets have a template of their own: the ring turns and speeds
    // them, and pooled copies keep that.
    const engine::Prefab& ringBullet = set.Add("RingBullet", PrefabKind::Shot, [](GameObject& go) {
        Bullet(go, layers::kEnemyShot, 1, true, true);
        AddSprite(go, "EnemyBullet", order::kEnemyShot);
        AddCircle(go, 0.08f);
        Thrust(go, 3);
    });
    // Rings all round and fans down the screen, out of the same bullets.
    struct Scatter {
        const char* name;
        int count;
        float speed, spread;
    };
    for (const Scatter& sc :
         {Scatter{"ScatterRing", 10, 3.2f, 0}, Scatter{"SporeRing", 8, 2.6f, 0}, Scatter{"PrismRing", 14, 3.0f, 0},
          Scatter{"SpreadFan", 5, 4.2f, 60}, Scatter{"NarrowFan", 3, 5.0f, 30}, Scatter{"WideFan", 7, 3.8f, 100}})
        set.Add(sc.name, PrefabKind::Shot, [sc, bullet = &ringBullet](GameObject& go) {
            auto& ring = go.AddComponent<game::ScatteringProjectilesCreator>();
            ring.count = sc.count;
            ring.speed = sc.speed;
            ring.spread = sc.spread;
            ring.projectile = bullet;
        });

    set.Add("EnemyBolt", PrefabKind::Shot, [](GameObject& go) {
        Bullet<game::EnemyHomingProjectile>(go, layers::kEnemyShot, 1, true, true);
        AddSprite(go, "EnemyBolt", order::kEnemyShot);
        AddCircle(go, 0.08f);
        Thrust(go, 4.5f);  // along its aim, at the ship
    });
}

}  // namespace content
