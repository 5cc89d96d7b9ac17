// Box2D 2.4 on W(N), its fastest set-up for it: dynamic bullets without gravity,
// kinematic enemies and ship moved by velocity, sensor fixtures filtered by
// category, spent bullets disabled rather than destroyed. BeginContact records
// the pairs; they are handled after the step, when the world is unlocked.
#include <box2d/box2d.h>

#include <utility>
#include <vector>

#include "bench/peers/Workload.h"

namespace wbench {

namespace {

constexpr uint16 kBulletCat = 1, kEnemyCat = 2, kEnemyBulletCat = 4, kPlayerCat = 8;

struct Tag {
    uint16 kind;
    int index;
};

struct Listener : b2ContactListener {
    std::vector<std::pair<Tag*, Tag*>> begins;
    void BeginContact(b2Contact* c) override {
        begins.emplace_back(reinterpret_cast<Tag*>(c->GetFixtureA()->GetUserData().pointer),
                            reinterpret_cast<Tag*>(c->GetFixtureB()->GetUserData().pointer));
    }
};

b2Vec2 B2(V2 v) { return {v.x, v.y}; }

class Box2dRow {
public:
    explicit Box2dRow(int n) : n_(n), maxSpawn_(MaxSpawnPerFrame(n)) {
        world_.SetContactListener(&listener_);
        tags_.resize(n + kEnemies + kEnemyBullets + 1);
        bullets_.resize(n);
        for (int i = 0; i < n; ++i) {
            tags_[i] = {kBulletCat, i};
            bullets_[i].body = Make(b2_dynamicBody, {0, -kCullY}, {0, kBulletSpeed}, false);
            Circle(bullets_[i].body, kBulletR, kBulletCat, kEnemyCat, &tags_[i]);
            free_.push_back(n - 1 - i);
        }
        for (int i = 0; i < kEnemies; ++i) {
            tags_[n + i] = {kEnemyCat, i};
            hp_[i] = kEnemyHp;
            enemies_[i] = Make(b2_kinematicBody, B2(EnemyAt(i, 0, 0)), {0, 0}, true);
            Circle(enemies_[i], kEnemyR, kEnemyCat, kBulletCat, &tags_[n + i]);
        }
        for (int i = 0; i < kEnemyBullets; ++i) {
            Tag* tag = &tags_[n + kEnemies + i];
            *tag = {kEnemyBulletCat, i};
            enemyBullets_[i] = Make(b2_dynamicBody, B2(EnemyBulletStart(i)), B2(EnemyBulletVelocity(i)), true);
            Circle(enemyBullets_[i], kEnemyBulletR, kEnemyBulletCat, kPlayerCat, tag);
        }
        tags_.back() = {kPlayerCat, 0};
        player_ = Make(b2_kinematicBody, B2(PlayerAt(0)), {0, 0}, true);
        Circle(player_, kPlayerR, kPlayerCat, kEnemyBulletCat, &tags_.back());
    }

    void Tick() {
        TakeContacts();
        Cull();
        Spawn();
        const float tn = static_cast<float>(frame_ + 1) * kDt;
        for (int i = 0; i < kEnemies; ++i) {
            const b2Vec2 target = B2(EnemyAt(i, tn, phase_[i]));
            const b2Vec2 d = target - enemies_[i]->GetPosition();
            if (d.LengthSquared() > 1.0f) {  // back at full HP, further along: a jump
                enemies_[i]->SetTransform(target, 0);
                enemies_[i]->SetLinearVelocity(b2Vec2_zero);
            } else {
                enemies_[i]->SetLinearVelocity((1.0f / kDt) * d);
            }
        }
        player_->SetLinearVelocity((1.0f / kDt) * (B2(PlayerAt(tn)) - player_->GetPosition()));
        world_.Step(kDt, 8, 3);
        ++frame_;
    }
    std::size_t Alive() const { return active_.size(); }
    const Counters& counters() const { return c_; }

private:
    struct Bullet {
        b2Body* body;
        bool alive = false;
    };

    b2Body* Make(b2BodyType type, b2Vec2 at, b2Vec2 velocity, bool enabled) {
        b2BodyDef bd;
        bd.type = type;
        bd.position = at;
        bd.linearVelocity = velocity;
        bd.allowSleep = false;
        bd.gravityScale = 0;
        bd.enabled = enabled;
        return world_.CreateBody(&bd);
    }
    static void Circle(b2Body* body, float r, uint16 cat, uint16 mask, Tag* tag) {
        b2CircleShape s;
        s.m_radius = r;
        b2FixtureDef fd;
        fd.shape = &s;
        fd.isSensor = true;
        fd.density = 1;
        fd.filter.categoryBits = cat;
        fd.filter.maskBits = mask;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(tag);
        body->CreateFixture(&fd);
    }

    void TakeContacts() {
        for (auto [a, b] : listener_.begins) {
            if (a->kind > b->kind) std::swap(a, b);
            if (a->kind == kBulletCat) {
                if (!bullets_[a->index].alive) continue;
                Kill(a->index);
                ++c_.hits;
                if (--hp_[b->index] <= 0) {
                    hp_[b->index] = kEnemyHp;
                    phase_[b->index] += 1.0f;
                    ++c_.kills;
                }
            } else {
                ++c_.playerHits;
                Recycle(a->index);
            }
        }
        listener_.begins.clear();
    }
    void Kill(int i) {
        bullets_[i].alive = false;
        bullets_[i].body->SetEnabled(false);
        free_.push_back(i);
    }
    void Recycle(int i) {
        enemyBullets_[i]->SetTransform(enemies_[ebCounter_ % kEnemies]->GetPosition(), 0);
        enemyBullets_[i]->SetLinearVelocity(B2(EnemyBulletVelocity(ebCounter_++)));
    }
    void Cull() {
        for (std::size_t k = 0; k < active_.size();) {
            const int i = active_[k];
            if (bullets_[i].alive && bullets_[i].body->GetPosition().y <= kCullY) {
                ++k;
                continue;
            }
            if (bullets_[i].alive) Kill(i);
            active_[k] = active_.back();
            active_.pop_back();
        }
        for (int i = 0; i < kEnemyBullets; ++i) {
            const b2Vec2 p = enemyBullets_[i]->GetPosition();
            if (EnemyBulletOut({p.x, p.y})) Recycle(i);
        }
    }
    void Spawn() {
        const int want = std::min<int>(n_ - static_cast<int>(active_.size()), maxSpawn_);
        for (int s = 0; s < want && !free_.empty(); ++s) {
            const int i = free_.back();
            free_.pop_back();
            b2Body* b = bullets_[i].body;
            b->SetTransform(B2(SpawnAt(spawnCounter_++)), 0);
            b->SetLinearVelocity({0, kBulletSpeed});
            b->SetEnabled(true);
            bullets_[i].alive = true;
            active_.push_back(i);
            ++c_.spawned;
        }
    }

    int n_, maxSpawn_;
    b2World world_{b2Vec2(0, 0)};
    Listener listener_;
    std::vector<Tag> tags_;
    std::vector<Bullet> bullets_;
    std::vector<int> active_, free_;
    b2Body* enemies_[kEnemies];
    int hp_[kEnemies];
    float phase_[kEnemies] = {};
    b2Body* enemyBullets_[kEnemyBullets];
    b2Body* player_;
    uint64_t spawnCounter_ = 0, ebCounter_ = 0;
    int frame_ = 0;
    Counters c_;
};

}  // namespace

Result RunBox2d(int n, const Protocol& p) {
    Box2dRow row(n);
    return Measure("box2d-2.4", n, row, p);
}

}  // namespace wbench
