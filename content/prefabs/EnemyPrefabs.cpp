// The enemies of the five worlds, an asteroid and a formation.
#include <vector>

#include "engine/core/Core.h"

#include "content/prefabs/Layers.h"
#include "content/prefabs/Parts.h"
#include "content/prefabs/PrefabSet.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/FollowThePath.h"
#include "game/scene/Spinner.h"
#include "game/scene/Tags.h"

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

// A pooled enemy goes back to the pool when it dies; a group's members are made anew.
void BuildEnemy(GameObject& go, const Archetype& a, const Shared& fx, const PrefabSet& set, bool pooled) {
    go.SetTag(game::tags::kEnemy);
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

const Archetype kScout{.art = "Scout",
                       .radius = 0.28f,
                       .health = 3,
                       .score = 100,
                       .muzzles = {{0, -0.25f}},
                       .bullet = "AimedBullet",
                       .flash = {0.5f, 1, 0.8f, 1}};
const Archetype kFighter{.art = "Fighter",
                         .radius = 0.36f,
                         .health = 7,
                         .score = 200,
                         .muzzles = {{0, -0.35f}},
                         .bullet = "EnemyBullet",
                         .flash = {1, 0.7f, 0.3f, 1}};
const Archetype kGunship{.art = "Gunship",
                         .radius = 0.45f,
                         .health = 14,
                         .score = 350,
                         .muzzles = {{-0.3f, -0.4f}, {0.3f, -0.4f}},
                         .bullet = "EnemyBolt",
                         .flash = {1, 0.4f, 0.7f, 1}};
const Archetype kBomber{.art = "Bomber",
                        .radius = 0.55f,
                        .health = 24,
                        .score = 600,
                        .muzzles = {{0, -0.5f}},
                        .bullet = "ScatterRing",
                        .flash = {1, 0.9f, 0.4f, 1}};
// Each world's own, in the order they are met: straight and aimed shots, then
// spreads, rings and twin volleys, tougher world by world.
const Archetype kWorldArchetypes[] = {
    {.art = "BlueDrone",
     .radius = 0.32f,
     .health = 5,
     .score = 150,
     .muzzles = {{0, -0.3f}},
     .bullet = "EnemyBullet",
     .flash = {0.5f, 0.8f, 1, 1}},
    {.art = "BlueLancer",
     .radius = 0.34f,
     .health = 9,
     .score = 250,
     .muzzles = {{0, -0.45f}},
     .bullet = "EnemyBolt",
     .flash = {0.6f, 0.9f, 1, 1}},
    {.art = "CrimsonWasp",
     .radius = 0.36f,
     .health = 10,
     .score = 300,
     .muzzles = {{-0.2f, -0.35f}, {0.2f, -0.35f}},
     .bullet = "AimedBullet",
     .flash = {1, 0.45f, 0.3f, 1}},
    {.art = "CrimsonManta",
     .radius = 0.55f,
     .health = 32,
     .score = 700,
     .muzzles = {{0, -0.45f}},
     .bullet = "SpreadFan",
     .flash = {1, 0.35f, 0.35f, 1}},
    {.art = "EmeraldSpore",
     .radius = 0.38f,
     .health = 14,
     .score = 350,
     .muzzles = {{0, -0.3f}},
     .bullet = "SporeRing",
     .flash = {0.5f, 1, 0.6f, 1}},
    {.art = "EmeraldArc",
     .radius = 0.34f,
     .health = 12,
     .score = 400,
     .muzzles = {{-0.18f, -0.5f}, {0.18f, -0.5f}},
     .bullet = "EnemyBolt",
     .flash = {0.7f, 1, 0.9f, 1}},
    {.art = "VioletShard",
     .radius = 0.36f,
     .health = 14,
     .score = 420,
     .muzzles = {{0, -0.45f}},
     .bullet = "NarrowFan",
     .flash = {0.9f, 0.6f, 1, 1}},
    {.art = "VioletPrism",
     .radius = 0.6f,
     .health = 44,
     .score = 950,
     .muzzles = {{0, -0.55f}},
     .bullet = "PrismRing",
     .flash = {1, 0.5f, 1, 1}},
    {.art = "GoldenHarrier",
     .radius = 0.48f,
     .health = 22,
     .score = 600,
     .muzzles = {{-0.35f, -0.4f}, {0.35f, -0.4f}},
     .bullet = "AimedBullet",
     .flash = {1, 0.85f, 0.4f, 1}},
    {.art = "GoldenSentinel",
     .radius = 0.55f,
     .health = 55,
     .score = 1200,
     .muzzles = {{0, -0.55f}},
     .bullet = "WideFan",
     .flash = {1, 0.95f, 0.6f, 1}},
};

// The formation's five scouts: an arrow pointing down the screen.
const Vector2 kArrow[] = {{0, -0.5f}, {-0.7f, 0}, {0.7f, 0}, {-1.4f, 0.5f}, {1.4f, 0.5f}};

}  // namespace

void AddEnemyPrefabs(PrefabSet& set) {
    const Shared fx{.explosion = &set.Get("Explosion"), .burn = &set.Get("RayBurn")};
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
        go.SetTag(game::tags::kAsteroid);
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
