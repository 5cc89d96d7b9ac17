// The enemies of the five worlds, an asteroid and a formation.
#include <vector>

#include "engine/core/Core.h"

#include "content/prefabs/Layers.h"
#include "content/prefabs/Parts.h"
#include "content/prefabs/PrefabSet.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/FollowThePath.h"
#include "game/scene/Spinner.h"

namespace content {

using engine::GameObject;
using engine::Vector2;

namespace {

struct Archetype {
    const char* art;
    float radius;
    int health;
    int score;
    std::vector<Vector2> muzzles;  // nose down: muzzles sit below the centre
    const char* bullet;
    engine::Color flash;
};

struct Shared {
    const engine::Prefab* explosion;
    const engine::Prefab* burn;
};

void BuildEnemy(GameObject& go, const Archetype& a, const Shared& fx, const PrefabSet& set, bool pooled) {
    go.SetTag("Enemy");
    go.SetLayer(layers::kEnemy);
    AddSpriteChild(go, a.art, order::kEnemy);
    AddCircle(go, a.radius);
    auto& e = go.AddComponent<game::Enemy>();
    e.health = a.health;
    e.scoreReward = a.score;
    e.isPooled = pooled;
    e.destructionVFX = fx.explosion;
    e.hitRayEffect = fx.burn;
    e.Projectile = set.Find(a.bullet);
    for (std::size_t i = 0; i < a.muzzles.size(); ++i) {
        GameObject& m = go.AddChild("Muzzle" + std::to_string(i));
        m.transform().SetLocalPosition(a.muzzles[i]);
        m.transform().SetLocalRotation(180);
        AddMuzzleFlash(m, a.flash, order::kEnemy + 1);
        e.firePosMuzzle.emplace_back(m);
    }
    go.AddComponent<game::FollowThePath>();
}

const Archetype kScout{"Scout", 0.28f, 3, 100, {{0, -0.25f}}, "AimedBullet", {0.5f, 1, 0.8f, 1}};
const Archetype kFighter{"Fighter", 0.36f, 7, 200, {{0, -0.35f}}, "EnemyBullet", {1, 0.7f, 0.3f, 1}};
const Archetype kGunship{"Gunship", 0.45f, 14, 350, {{-0.3f, -0.4f}, {0.3f, -0.4f}}, "EnemyBolt", {1, 0.4f, 0.7f, 1}};
const Archetype kBomber{"Bomber", 0.55f, 24, 600, {{0, -0.5f}}, "ScatterRing", {1, 0.9f, 0.4f, 1}};
// Each world's own, in the order they are met: straight and aimed shots, then
// spreads, rings and twin volleys, tougher world by world.
const Archetype kWorldArchetypes[] = {
    {"BlueDrone", 0.32f, 5, 150, {{0, -0.3f}}, "EnemyBullet", {0.5f, 0.8f, 1, 1}},
    {"BlueLancer", 0.34f, 9, 250, {{0, -0.45f}}, "EnemyBolt", {0.6f, 0.9f, 1, 1}},
    {"CrimsonWasp", 0.36f, 10, 300, {{-0.2f, -0.35f}, {0.2f, -0.35f}}, "AimedBullet", {1, 0.45f, 0.3f, 1}},
    {"CrimsonManta", 0.55f, 32, 700, {{0, -0.45f}}, "SpreadFan", {1, 0.35f, 0.35f, 1}},
    {"EmeraldSpore", 0.38f, 14, 350, {{0, -0.3f}}, "SporeRing", {0.5f, 1, 0.6f, 1}},
    {"EmeraldArc", 0.34f, 12, 400, {{-0.18f, -0.5f}, {0.18f, -0.5f}}, "EnemyBolt", {0.7f, 1, 0.9f, 1}},
    {"VioletShard", 0.36f, 14, 420, {{0, -0.45f}}, "NarrowFan", {0.9f, 0.6f, 1, 1}},
    {"VioletPrism", 0.6f, 44, 950, {{0, -0.55f}}, "PrismRing", {1, 0.5f, 1, 1}},
    {"GoldenHarrier", 0.48f, 22, 600, {{-0.35f, -0.4f}, {0.35f, -0.4f}}, "AimedBullet", {1, 0.85f, 0.4f, 1}},
    {"GoldenSentinel", 0.55f, 55, 1200, {{0, -0.55f}}, "WideFan", {1, 0.95f, 0.6f, 1}},
};

// The formation's five scouts: an arrow pointing down the screen.
const Vector2 kArrow[] = {{0, -0.5f}, {-0.7f, 0}, {0.7f, 0}, {-1.4f, 0.5f}, {1.4f, 0.5f}};

}  // namespace

void AddEnemyPrefabs(PrefabSet& set) {
    const Shared fx{&set.Get("Explosion"), &set.Get("RayBurn")};
    const PrefabSet* all = &set;
    std::vector<const Archetype*> archetypes = {&kScout, &kFighter, &kGunship, &kBomber};
    for (const Archetype& a : kWorldArchetypes) archetypes.push_back(&a);
    for (const Archetype* a : archetypes)
        set.Add(a->art, PrefabKind::Enemy, [a, fx, all](GameObject& go) { BuildEnemy(go, *a, fx, *all, true); });

    set.Add("ArrowFormation", PrefabKind::Group, [fx, all](GameObject& go) {
        go.AddComponent<game::FollowThePath>();
        for (std::size_t i = 0; i < std::size(kArrow); ++i) {
            GameObject& member = go.AddChild("Scout" + std::to_string(i));
            member.transform().SetLocalPosition(kArrow[i]);
            BuildEnemy(member, kScout, fx, *all, false);  // groups are made anew, never pooled
        }
    });

    set.Add("Asteroid", PrefabKind::Asteroid, [fx](GameObject& go) {
        // One of three looks, drawn from the run's own generator so that a seed
        // replays the same shower. The template takes the first without a draw:
        // it is built once per program, at whatever moment something first reads
        // it, and a draw then would make a run depend on the runs before it.
        const int look = go.isLive() ? engine::Random::Range(0, 3) : 0;
        const float size[] = {0.3f, 0.4f, 0.26f};
        go.SetTag("Asteroides");
        go.SetLayer(layers::kEnemy);
        AddSpriteChild(go, "Asteroid" + std::to_string(look + 1), order::kEnemy - 1)
            .gameObject()
            .AddComponent<game::Spinner>()
            .degreesPerSecond = look == 1 ? -40.0f : 55.0f;
        AddCircle(go, size[look]);
        auto& e = go.AddComponent<game::Enemy>();
        e.health = 3 + look;
        e.scoreReward = 50;
        e.isAsteroids = true;
        e.isPooled = false;
        e.destructionVFX = fx.explosion;
        e.hitRayEffect = fx.burn;
        go.AddComponent<game::FollowThePath>();
    });
}

}  // namespace content
