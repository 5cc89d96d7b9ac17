// Chipmunk 7 on W(N), its fastest set-up for it: every body kinematic and moved
// by its velocity, sensor shapes filtered by category, a spatial hash of 0.25
// unit cells, and spent bullets' shapes taken out of the space (their bodies
// stay). Begin callbacks record the pairs; they are handled after the step.
#include <chipmunk/chipmunk.h>

#include <utility>
#include <vector>

#include "bench/peers/Workload.h"

namespace wbench {

namespace {

constexpr cpBitmask kBulletCat = 1, kEnemyCat = 2, kEnemyBulletCat = 4, kPlayerCat = 8;

struct Tag {
    cpBitmask kind;
    int index;
};
using Pairs = std::vector<std::pair<Tag*, Tag*>>;

cpBool Record(cpArbiter* arb, cpSpace*, cpDataPointer data) {
    CP_ARBITER_GET_SHAPES(arb, a, b);
    static_cast<Pairs*>(data)->emplace_back(static_cast<Tag*>(cpShapeGetUserData(a)),
                                            static_cast<Tag*>(cpShapeGetUserData(b)));
    return cpTrue;
}

cpVect Cp(V2 v) { return cpv(v.x, v.y); }

class ChipmunkRow {
public:
    explicit ChipmunkRow(int n) : n_(n), maxSpawn_(MaxSpawnPerFrame(n)) {
        cpSpaceSetGravity(space_, cpvzero);
        cpSpaceUseSpatialHash(space_, 0.25, 10 * (n + kEnemies + kEnemyBullets + 1));
        for (auto [a, b] : {std::pair{kBulletCat, kEnemyCat}, std::pair{kEnemyBulletCat, kPlayerCat}}) {
            cpCollisionHandler* h = cpSpaceAddCollisionHandler(space_, a, b);
            h->beginFunc = Record;
            h->userData = &pairs_;
        }
        bullets_.resize(n);
        tags_.resize(n + kEnemies + kEnemyBullets + 1);
        for (int i = 0; i < n; ++i) {
            tags_[i] = {kBulletCat, i};
            bullets_[i].body = Body();
            bullets_[i].shape = Circle(bullets_[i].body, kBulletR, kBulletCat, kEnemyCat, &tags_[i]);
            free_.push_back(n - 1 - i);
        }
        for (int i = 0; i < kEnemies; ++i) {
            Tag* tag = &tags_[n + i];
            *tag = {kEnemyCat, i};
            hp_[i] = kEnemyHp;
            enemies_[i] = Body();
            cpBodySetPosition(enemies_[i], Cp(EnemyAt(i, 0, 0)));
            cpSpaceAddShape(space_, Circle(enemies_[i], kEnemyR, kEnemyCat, kBulletCat, tag));
        }
        for (int i = 0; i < kEnemyBullets; ++i) {
            Tag* tag = &tags_[n + kEnemies + i];
            *tag = {kEnemyBulletCat, i};
            enemyBullets_[i] = Body();
            cpBodySetPosition(enemyBullets_[i], Cp(EnemyBulletStart(i)));
            cpBodySetVelocity(enemyBullets_[i], Cp(EnemyBulletVelocity(i)));
            cpSpaceAddShape(space_, Circle(enemyBullets_[i], kEnemyBulletR, kEnemyBulletCat, kPlayerCat, tag));
        }
        Tag* tag = &tags_.back();
        *tag = {kPlayerCat, 0};
        player_ = Body();
        cpBodySetPosition(player_, Cp(PlayerAt(0)));
        cpSpaceAddShape(space_, Circle(player_, kPlayerR, kPlayerCat, kEnemyBulletCat, tag));
    }
    ~ChipmunkRow() {
        cpSpaceFree(space_);  // frees neither bodies nor shapes
        for (cpShape* s : shapes_) cpShapeFree(s);
        for (cpBody* b : bodies_) cpBodyFree(b);
    }

    void Tick() {
        TakeContacts();
        Cull();
        Spawn();
        const float tn = static_cast<float>(frame_ + 1) * kDt;
        for (int i = 0; i < kEnemies; ++i) {
            const cpVect target = Cp(EnemyAt(i, tn, phase_[i]));
            const cpVect d = cpvsub(target, cpBodyGetPosition(enemies_[i]));
            if (cpvlengthsq(d) > 1.0) {  // back at full HP, further along: a jump
                cpBodySetPosition(enemies_[i], target);
                cpBodySetVelocity(enemies_[i], cpvzero);
            } else {
                cpBodySetVelocity(enemies_[i], cpvmult(d, 1.0 / kDt));
            }
        }
        cpBodySetVelocity(player_, cpvmult(cpvsub(Cp(PlayerAt(tn)), cpBodyGetPosition(player_)), 1.0 / kDt));
        cpSpaceStep(space_, kDt);
        ++frame_;
    }
    std::size_t Alive() const { return active_.size(); }
    const Counters& counters() const { return c_; }

private:
    struct Bullet {
        cpBody* body;
        cpShape* shape;
        bool alive = false;
    };

    cpBody* Body() { return cpSpaceAddBody(space_, bodies_.emplace_back(cpBodyNewKinematic())); }
    cpShape* Circle(cpBody* body, float r, cpBitmask cat, cpBitmask mask, Tag* tag) {
        cpShape* s = shapes_.emplace_back(cpCircleShapeNew(body, r, cpvzero));
        cpShapeSetSensor(s, cpTrue);
        cpShapeSetFilter(s, cpShapeFilterNew(CP_NO_GROUP, cat, mask));
        cpShapeSetCollisionType(s, cat);
        cpShapeSetUserData(s, tag);
        return s;
    }

    void TakeContacts() {
        for (auto [a, b] : pairs_) {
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
        pairs_.clear();
    }
    void Kill(int i) {
        bullets_[i].alive = false;
        cpSpaceRemoveShape(space_, bullets_[i].shape);
        free_.push_back(i);
    }
    void Recycle(int i) {
        cpBodySetPosition(enemyBullets_[i], cpBodyGetPosition(enemies_[ebCounter_ % kEnemies]));
        cpBodySetVelocity(enemyBullets_[i], Cp(EnemyBulletVelocity(ebCounter_++)));
    }
    void Cull() {
        for (std::size_t k = 0; k < active_.size();) {
            const int i = active_[k];
            if (bullets_[i].alive && cpBodyGetPosition(bullets_[i].body).y <= kCullY) {
                ++k;
                continue;
            }
            if (bullets_[i].alive) Kill(i);
            active_[k] = active_.back();
            active_.pop_back();
        }
        for (int i = 0; i < kEnemyBullets; ++i) {
            const cpVect p = cpBodyGetPosition(enemyBullets_[i]);
            if (EnemyBulletOut({static_cast<float>(p.x), static_cast<float>(p.y)})) Recycle(i);
        }
    }
    void Spawn() {
        const int want = std::min<int>(n_ - static_cast<int>(active_.size()), maxSpawn_);
        for (int s = 0; s < want && !free_.empty(); ++s) {
            const int i = free_.back();
            free_.pop_back();
            cpBodySetPosition(bullets_[i].body, Cp(SpawnAt(spawnCounter_++)));
            cpBodySetVelocity(bullets_[i].body, cpv(0, kBulletSpeed));
            cpSpaceAddShape(space_, bullets_[i].shape);
            bullets_[i].alive = true;
            active_.push_back(i);
            ++c_.spawned;
        }
    }

    int n_, maxSpawn_;
    cpSpace* space_ = cpSpaceNew();
    std::vector<cpBody*> bodies_;
    std::vector<cpShape*> shapes_;
    Pairs pairs_;
    std::vector<Tag> tags_;
    std::vector<Bullet> bullets_;
    std::vector<int> active_, free_;
    cpBody* enemies_[kEnemies];
    int hp_[kEnemies];
    float phase_[kEnemies] = {};
    cpBody* enemyBullets_[kEnemyBullets];
    cpBody* player_;
    uint64_t spawnCounter_ = 0, ebCounter_ = 0;
    int frame_ = 0;
    Counters c_;
};

}  // namespace

Result RunChipmunk(int n, const Protocol& p) {
    ChipmunkRow row(n);
    return Measure("chipmunk-7", n, row, p);
}

}  // namespace wbench
