#include "support/TestPrefabs.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/FollowThePath.h"
#include "game/enemies/Wave.h"

namespace testing_support {

using engine::GameObject;
using engine::Prefab;

void Appearances::OnActivated() { log_.push_back({gameObject().name(), engine::Time::time()}); }

namespace {

void BuildEnemy(GameObject& go, const EnemySpec& spec) {
    go.SetTag(spec.asteroid ? "Asteroides" : "Enemy");
    go.AddChild("Sprite").AddComponent<engine::SpriteRenderer>();
    auto& e = go.AddComponent<game::Enemy>();
    e.health = spec.health;
    e.scoreReward = spec.score;
    e.isAsteroids = spec.asteroid;
    e.isPooled = spec.pooled;
    e.Projectile = spec.bullet;
    e.destructionVFX = spec.explosion;
    for (int i = 0; i < spec.muzzles; ++i) {
        GameObject& muzzle = go.AddChild("Muzzle" + std::to_string(i));
        muzzle.transform().SetLocalPosition({0.3f * static_cast<float>(i), -0.3f, 0});
        e.firePosMuzzle.emplace_back(muzzle);
    }
    go.AddComponent<game::FollowThePath>();
    if (spec.appearances) go.AddComponent<Appearances>(*spec.appearances);
}

}  // namespace

const Prefab& PrefabShelf::Add(std::string name, Prefab::Builder build) {
    prefabs_.push_back(std::make_unique<Prefab>(std::move(name), std::move(build)));
    return *prefabs_.back();
}

const Prefab& PrefabShelf::Enemy(std::string name, EnemySpec spec) {
    return Add(std::move(name), [spec](GameObject& go) { BuildEnemy(go, spec); });
}

const Prefab& PrefabShelf::Group(std::string name, int members, EnemySpec spec) {
    return Add(std::move(name), [members, spec](GameObject& go) {
        go.AddComponent<game::FollowThePath>();
        for (int i = 0; i < members; ++i) {
            GameObject& member = go.AddChild("Member" + std::to_string(i));
            member.transform().SetLocalPosition({0.6f * static_cast<float>(i), 0, 0});
            BuildEnemy(member, spec);
        }
    });
}

const Prefab& PrefabShelf::Wave(std::string name, WaveSpec spec) {
    return Add(std::move(name), [spec](GameObject& go) {
        auto& wave = go.AddComponent<game::Wave>();
        wave.enemy = spec.enemy;
        wave.count = spec.count;
        wave.enemyGroup = spec.enemyGroup;
        wave.speed = spec.speed;
        wave.timeBetween = spec.timeBetween;
        wave.Loop = spec.loop;
        wave.rotationByPath = spec.rotationByPath;
        wave.testMode = spec.testMode;
        wave.shooting = spec.shooting;
        for (std::size_t i = 0; i < spec.path.size(); ++i) {
            GameObject& point = go.AddChild("Point" + std::to_string(i));
            point.transform().SetLocalPosition(spec.path[i]);
            wave.pathPoints.emplace_back(point);
        }
    });
}

const Prefab& PrefabShelf::Marker(std::string name, std::vector<Appearances::Entry>& log) {
    return Add(std::move(name), [&log](GameObject& go) { go.AddComponent<Appearances>(log); });
}

int CountOf(const std::vector<Appearances::Entry>& log, const std::string& name) {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& e) { return e.name == name; }));
}

}  // namespace testing_support
