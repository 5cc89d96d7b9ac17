/*
 * Spawns the wave's enemies from one routine, started on the first frame, and gives each follower
 * its path before it flies. The firing sequences are started on the wave, not on the enemies.
 * Since SetPath copies the positions of the points, an enemy can fly on after the wave and its
 * child points are gone.
 */
#include "game/enemies/Wave.h"

#include "engine/core/Core.h"
#include "game/enemies/FollowThePath.h"
#include "game/scene/PoolingController.h"

namespace game {

using engine::GameObject;

namespace {

void PutOnPath(FollowThePath& follower, const Wave& wave) {
    follower.path = wave.pathPoints;
    follower.speed = wave.speed;
    follower.rotationByPath = wave.rotationByPath;
    follower.loop = wave.Loop;
    follower.SetPath();
}

void HandShooting(Enemy& e, const Shooting& s) {
    e.shotChance = s.shotChance;
    e.shotTimeMin = s.shotTimeMin;
    e.shotTimeMax = s.shotTimeMax;
}

}  // namespace

void Wave::AddPathPoint(engine::Vector3 at) {
    GameObject& point = gameObject().AddChild("Point" + std::to_string(pathPoints.size()));
    point.transform().SetLocalPosition(at);
    pathPoints.emplace_back(point);
}

engine::Routine Wave::CreateEnemyWave() {
    for (int i = 0; i < count; ++i) {
        if (!enemy) break;
        // A prefab with an Enemy goes out one copy at a time, timeBetween seconds apart. Any other
        // prefab is taken as a group, and groups follow each other without a wait.
        if (enemy->Get<Enemy>()) {
            SpawnSingle();
            co_await engine::Wait(timeBetween);
        } else {
            SpawnGroup();
        }
    }
    if (testMode) {
        co_await engine::Wait(3);
        // The replay is a new routine, and this one ends here.
        StartRoutine(CreateEnemyWave());
    } else if (!Loop) {
        engine::Destroy(gameObject());
    }
}

void Wave::SpawnSingle() {
    const Enemy* templ = enemy->Get<Enemy>();
    GameObject* copy = &PoolingController::Spawn(*enemy, templ->isPooled, enemy->Template().transform().position());
    // The follower is set up before activation, so the enemy appears at the start of the path and
    // not at the template's position.
    if (auto* follower = copy->GetComponent<FollowThePath>()) PutOnPath(*follower, *this);
    Enemy* e = copy->GetComponent<Enemy>();
    // Activation restores health; the firing sequence starts once the enemy is
    // whole, so a reused enemy fires on its new flight too.
    copy->SetActive(true);
    // Asteroids get no shooting values and no firing sequence.
    if (e && !e->isAsteroids) {
        HandShooting(*e, shooting);
        StartRoutine(Enemy::ActivateShooting(e));
    }
}

void Wave::SpawnGroup() {
    GameObject& copy = engine::Instantiate(*enemy, enemy->Template().transform().position(), 0);
    if (auto* follower = copy.GetComponent<FollowThePath>()) PutOnPath(*follower, *this);
    for (Enemy* e : copy.GetComponentsInChildren<Enemy>(true)) {
        // Members with a follower of their own take only the loop setting from the wave and keep
        // their own path and speed.
        if (auto* own = e->gameObject().GetComponent<FollowThePath>()) own->loop = Loop;
        if (!e->isAsteroids) {
            HandShooting(*e, shooting);
            StartRoutine(Enemy::ActivateShootingBlock(e));
        }
    }
}

}  // namespace game
