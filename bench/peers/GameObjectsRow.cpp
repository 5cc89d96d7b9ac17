// W(N) as the game makes it: every bullet, enemy and enemy bullet a pooled copy
// of a template, flown by the game's DirectMoving, touched through a circle
// collider, run by a headless Runtime's whole frame. The engine steps physics
// every 0.02 s; frames of 0.02 s with speeds scaled by (1/60) / 0.02 move
// everything as far a frame as the peers' 1/60 s steps do.
#include <cmath>
#include <memory>
#include <vector>

#include "bench/peers/Workload.h"
#include "engine/core/Core.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Runtime.h"
#include "game/scene/DirectMoving.h"
#include "game/scene/PoolingController.h"

namespace wbench {

namespace {

using engine::Collider2D;
using engine::Component;
using engine::GameObject;
using engine::Vector3;

constexpr double kFrame = engine::Clock::kFixedStep;
constexpr float kSpeedScale = static_cast<float>(kDt / kFrame);

enum Layer { kBulletLayer = 1, kEnemyLayer = 2, kEnemyBulletLayer = 3, kPlayerLayer = 4 };

// What the components of one run share: the frame count and the tallies.
struct Field {
    int n = 0;
    int frame = 0;  // ticks run so far
    int alive = 0;
    uint64_t spawnCounter = 0, ebCounter = 0;
    Counters c;
    std::vector<GameObject*> enemies;
    float next() const { return static_cast<float>(frame + 1) * kDt; }  // the time the coming step shows
};

Vector3 At(V2 p) { return {p.x, p.y, 0}; }

struct Enemy : Component {
    Field* field = nullptr;
    int index = 0;
    int hp = kEnemyHp;
    float phase = 0;
    void OnFrame() override { transform().SetPosition(At(EnemyAt(index, field->next(), phase))); }
    void Hit() {
        if (--hp > 0) return;
        hp = kEnemyHp;
        phase += 1.0f;
        ++field->c.kills;
    }
};

struct Bullet : Component {
    Field* field = nullptr;
    void Leave() {
        --field->alive;
        gameObject().SetActive(false);
    }
    // Far above every enemy: culling before or after the contacts is all one.
    void OnPhysicsStep() override {
        if (transform().position().y > kCullY) Leave();
    }
    void OnTriggerBegin(Collider2D& other) override {
        ++field->c.hits;
        other.gameObject().GetComponent<Enemy>()->Hit();
        Leave();
    }
};

struct EnemyBullet : Component {
    Field* field = nullptr;
    void Aim() {
        const GameObject& from = *field->enemies[field->ebCounter % kEnemies];
        const V2 v = EnemyBulletVelocity(field->ebCounter++);
        transform().SetPosition(from.transform().position());
        transform().SetUp({v.x, v.y, 0});
        gameObject().GetComponent<game::DirectMoving>()->speed = std::hypot(v.x, v.y) * kSpeedScale;
    }
    void OnFrame() override {
        const Vector3 p = transform().position();
        if (EnemyBulletOut({p.x, p.y})) Aim();
    }
    void OnTriggerBegin(Collider2D&) override {
        ++field->c.playerHits;
        Aim();
    }
};

struct Player : Component {
    Field* field = nullptr;
    void OnFrame() override { transform().SetPosition(At(PlayerAt(field->next()))); }
};

// Tops the bullets up from the pool, as a gun would. The peers move a bullet in
// the step it appears in; an object activated during the frame's hooks first
// moves in the next frame, so the gun puts it where that first move would.
struct Spawner : Component {
    Field* field = nullptr;
    const engine::Prefab* bullet = nullptr;
    void OnFrame() override {
        const int want = std::min(field->n - field->alive, MaxSpawnPerFrame(field->n));
        for (int s = 0; s < want; ++s) {
            GameObject& go = game::PoolingController::instance->GetPoolingObject(*bullet);
            const V2 at = SpawnAt(field->spawnCounter++);
            go.transform().SetPosition(At({at.x, at.y + kBulletSpeed * kDt}));
            go.SetActive(true);
            ++field->alive;
            ++field->c.spawned;
        }
    }
};

template <class T>
void Circle(GameObject& go, int layer, float r, Field* field) {
    go.SetLayer(layer);
    go.AddComponent<T>().field = field;
    go.AddComponent<engine::CircleCollider2D>().SetRadius(r);
}

class GameObjectsRow {
public:
    explicit GameObjectsRow(int n) {
        field_.n = n;
        Field* f = &field_;
        engine::RuntimeOptions options;
        options.frameTime = kFrame;
        options.seed = 1;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        for (int a = 0; a < engine::LayerMatrix::kLayers; ++a)
            for (int b = 0; b < engine::LayerMatrix::kLayers; ++b) engine::Physics2D::SetLayerCollision(a, b, false);
        engine::Physics2D::SetLayerCollision(kBulletLayer, kEnemyLayer, true);
        engine::Physics2D::SetLayerCollision(kEnemyBulletLayer, kPlayerLayer, true);
        engine::Physics2D::SetCellSize(0.8f);

        bullet_ = std::make_unique<engine::Prefab>("Bullet", [f](GameObject& go) {
            Circle<Bullet>(go, kBulletLayer, kBulletR, f);
            go.AddComponent<game::DirectMoving>().speed = kBulletSpeed * kSpeedScale;
        });
        enemy_ = std::make_unique<engine::Prefab>("Enemy",
                                                  [f](GameObject& go) { Circle<Enemy>(go, kEnemyLayer, kEnemyR, f); });
        enemyBullet_ = std::make_unique<engine::Prefab>("EnemyBullet", [f](GameObject& go) {
            Circle<EnemyBullet>(go, kEnemyBulletLayer, kEnemyBulletR, f);
            go.AddComponent<game::DirectMoving>();
        });

        GameObject& pool = engine::CreateObject("Pool");
        auto& controller = pool.AddComponent<game::PoolingController>();
        controller.poolingObjectsClass = {
            {bullet_.get(), n}, {enemy_.get(), kEnemies}, {enemyBullet_.get(), kEnemyBullets}};
        runtime_->Step();  // the pool's first frame makes the copies

        for (int i = 0; i < kEnemies; ++i) {
            GameObject& go = controller.GetPoolingObject(*enemy_);
            go.GetComponent<Enemy>()->index = i;
            go.transform().SetPosition(At(EnemyAt(i, 0, 0)));
            go.SetActive(true);
            field_.enemies.push_back(&go);
        }
        for (int i = 0; i < kEnemyBullets; ++i) {
            GameObject& go = controller.GetPoolingObject(*enemyBullet_);
            const V2 v = EnemyBulletVelocity(i);
            go.transform().SetPosition(At(EnemyBulletStart(i)));
            go.transform().SetUp({v.x, v.y, 0});
            go.GetComponent<game::DirectMoving>()->speed = std::hypot(v.x, v.y) * kSpeedScale;
            go.SetActive(true);
        }
        GameObject& player = engine::CreateObject("Player");
        {
            engine::Core::BuildScope scope;
            Circle<Player>(player, kPlayerLayer, kPlayerR, f);
            player.transform().SetPosition(At(PlayerAt(0)));
        }
        auto& spawner = engine::CreateObject("Gun").AddComponent<Spawner>();
        spawner.field = f;
        spawner.bullet = bullet_.get();
    }

    void Tick() {
        runtime_->Step();
        ++field_.frame;
    }
    int Alive() const { return field_.alive; }
    const Counters& counters() const { return field_.c; }

private:
    Field field_;
    std::unique_ptr<engine::Prefab> bullet_, enemy_, enemyBullet_;
    std::unique_ptr<engine::Runtime> runtime_;  // last: its scene goes before the templates
};

}  // namespace

Result RunGameObjects(int n, const Protocol& p) {
    GameObjectsRow row(n);
    return Measure("game-objects", n, row, p);
}

}  // namespace wbench
