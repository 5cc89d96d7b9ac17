/*
 * Turns plain value structs into prefabs whose builders fill in a game object. The builders copy
 * the structs they are given, so the caller's struct may go out of scope, but the prefabs and logs
 * it points to must outlive their use. Single enemies and group members share one build routine,
 * and each kind of prefab is stored through Add.
 */
#include "support/TestPrefabs.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "game/enemies/FollowThePath.h"
#include "game/enemies/Wave.h"

namespace testing_support {

using engine::GameObject;
using engine::Prefab;

void Appearances::OnActivated() { log_.push_back({gameObject().name(), engine::Time::time()}); }

namespace {

void BuildEnemy(GameObject& go, const EnemyValues& values) {
    go.SetTag(values.asteroid ? "Asteroides" : "Enemy");
    go.AddChild("Sprite").AddComponent<engine::SpriteRenderer>();
    auto& e = go.AddComponent<game::Enemy>();
    e.health = values.health;
    e.scoreReward = values.score;
    e.isAsteroids = values.asteroid;
    e.isPooled = values.pooled;
    e.Projectile = values.bullet;
    e.destructionVFX = values.explosion;
    for (int i = 0; i < values.muzzles; ++i) {
        GameObject& muzzle = go.AddChild("Muzzle" + std::to_string(i));
        // Muzzles start at x 0 and step by 0.3, all 0.3 below the centre: three of them sit at x
        // 0, 0.3 and 0.6.
        muzzle.transform().SetLocalPosition({0.3f * static_cast<float>(i), -0.3f, 0});
        e.firePosMuzzle.emplace_back(muzzle);
    }
    go.AddComponent<game::FollowThePath>();
    if (values.appearances) go.AddComponent<Appearances>(*values.appearances);
}

}  // namespace

const Prefab& PrefabShelf::Add(std::string name, Prefab::Builder build) {
    prefabs_.push_back(std::make_unique<Prefab>(std::move(name), std::move(build)));
    // The deque owns the prefabs through pointers, so this reference stays valid as more are
    // added, until the shelf is destroyed.
    return *prefabs_.back();
}

const Prefab& PrefabShelf::Enemy(std::string name, EnemyValues values) {
    return Add(std::move(name), [values](GameObject& go) { BuildEnemy(go, values); });
}

const Prefab& PrefabShelf::Group(std::string name, int members, EnemyValues values) {
    return Add(std::move(name), [members, values](GameObject& go) {
        go.AddComponent<game::FollowThePath>();
        for (int i = 0; i < members; ++i) {
            GameObject& member = go.AddChild("Member" + std::to_string(i));
            member.transform().SetLocalPosition({0.6f * static_cast<float>(i), 0, 0});
            // Each member gets its own path follower besides the root's. With a log set, members
            // are noted as Member0, Member1 and so on, not under the group's name.
            BuildEnemy(member, values);
        }
    });
}

const Prefab& PrefabShelf::Wave(std::string name, WaveValues values) {
    return Add(std::move(name), [values](GameObject& go) {
        auto& wave = go.AddComponent<game::Wave>();
        wave.enemy = values.enemy;
        wave.count = values.count;
        wave.enemyGroup = values.enemyGroup;
        wave.speed = values.speed;
        wave.timeBetween = values.timeBetween;
        wave.Loop = values.loop;
        wave.rotationByPath = values.rotationByPath;
        wave.testMode = values.testMode;
        wave.shooting = values.shooting;
        for (const engine::Vector3& at : values.path) wave.AddPathPoint(at);
    });
}

const Prefab& PrefabShelf::Marker(std::string name, std::vector<Appearances::Entry>& log) {
    // The log is captured by reference and kept by the component, so it must outlive both the
    // prefab's use and the objects built from it.
    return Add(std::move(name), [&log](GameObject& go) { go.AddComponent<Appearances>(log); });
}

int CountOf(const std::vector<Appearances::Entry>& log, const std::string& name) {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& e) { return e.name == name; }));
}

}  // namespace testing_support
