// The trigger world alone: the live bullets fly in one flat array as in the
// floor, and the world finds the contacts. The frame follows the peers' order: the last
// step's contacts, the culls, the spawns, the moves, then one step.
#include <vector>

#include "bench/peers/Workload.h"
#include "engine/physics/TriggerWorld.h"

namespace wbench {

namespace {

using engine::BodyId;
using engine::ContactKind;
using engine::TriggerShape;
using engine::TriggerWorld;

enum Layer { kBulletLayer = 1, kEnemyLayer = 2, kEnemyBulletLayer = 3, kPlayerLayer = 4 };

class TriggerWorldRow {
public:
    explicit TriggerWorldRow(int n) : n_(n), maxSpawn_(MaxSpawnPerFrame(n)) {
        auto& m = world_.layers();
        for (int a = 0; a < engine::LayerMatrix::kLayers; ++a)
            for (int b = 0; b < engine::LayerMatrix::kLayers; ++b) m.Set(a, b, false);
        m.Set(kBulletLayer, kEnemyLayer, true);
        m.Set(kEnemyBulletLayer, kPlayerLayer, true);

        // Orders put each bullet before what it hits, so an event's first body is the bullet.
        bodyOfSlot_.assign(n, TriggerWorld::kNoBody);
        for (int i = 0; i < n; ++i) free_.push_back(n - 1 - i);
        for (int i = 0; i < kEnemies; ++i) {
            enemies_[i] = {EnemyAt(i, 0, 0), kEnemyHp, 0,
                           Add(EnemyAt(i, 0, 0), kEnemyR, kEnemyLayer, n + 1 + i, Kind::Enemy, i)};
        }
        for (int i = 0; i < kEnemyBullets; ++i) {
            const V2 at = EnemyBulletStart(i);
            enemyBullets_[i] = {at, EnemyBulletVelocity(i),
                                Add(at, kEnemyBulletR, kEnemyBulletLayer, n + 1 + kEnemies + i, Kind::EnemyBullet, i)};
        }
        player_ = {PlayerAt(0),
                   Add(PlayerAt(0), kPlayerR, kPlayerLayer, n + 1 + kEnemies + kEnemyBullets, Kind::Player, 0)};
    }

    void Tick() {
        const float t = frame_ * kDt;
        TakeContacts();
        Cull();
        Spawn();
        Move(t + kDt);
        world_.Step();
        ++frame_;
    }
    std::size_t Alive() const { return bullets_.size(); }
    const Counters& counters() const { return c_; }

private:
    enum class Kind : uint8_t { Bullet, Enemy, EnemyBullet, Player };
    struct Who {
        Kind kind;
        int index;
    };
    // A live bullet; its slot names its order and its body's id, kept for its next life.
    struct Bullet {
        V2 at;
        BodyId body;
        int slot;
    };
    struct Enemy {
        V2 at;
        int hp;
        float phase;
        BodyId body;
    };
    struct EnemyBullet {
        V2 at, velocity;
        BodyId body;
    };
    struct Player {
        V2 at;
        BodyId body;
    };

    BodyId Add(V2 at, float r, int layer, int order, Kind kind, int index, BodyId wanted = TriggerWorld::kNoBody) {
        const BodyId id =
            world_.Add({TriggerShape::Circle({at.x, at.y}, r), layer, static_cast<uint32_t>(order), 0}, wanted);
        if (who_.size() <= id) who_.resize(id + 1);
        who_[id] = {kind, index};
        return id;
    }
    void SetAt(BodyId id, V2 at, float r) { world_.SetShape(id, TriggerShape::Circle({at.x, at.y}, r)); }

    void TakeContacts() {
        for (const engine::ContactEvent& e : world_.events()) {
            if (e.kind != ContactKind::Begin) continue;
            const Who first = who_[e.first], second = who_[e.second];
            if (first.kind == Kind::Bullet) {
                if (first.index < 0) continue;  // touched two at once
                Kill(first.index);
                ++c_.hits;
                Enemy& en = enemies_[second.index];
                if (--en.hp <= 0) {
                    en.hp = kEnemyHp;
                    en.phase += 1.0f;
                    ++c_.kills;
                }
            } else if (first.kind == Kind::EnemyBullet) {
                ++c_.playerHits;
                Recycle(enemyBullets_[first.index]);
            }
        }
    }

    // The last live bullet takes the place of the one that leaves.
    void Kill(int k) {
        const Bullet gone = bullets_[k];
        world_.Remove(gone.body);
        who_[gone.body].index = -1;
        free_.push_back(gone.slot);
        bullets_[k] = bullets_.back();
        bullets_.pop_back();
        if (k < static_cast<int>(bullets_.size())) who_[bullets_[k].body].index = k;
    }

    void Recycle(EnemyBullet& b) {
        b.at = enemies_[ebCounter_ % kEnemies].at;
        b.velocity = EnemyBulletVelocity(ebCounter_++);
    }

    void Cull() {
        for (int k = 0; k < static_cast<int>(bullets_.size());) {
            if (bullets_[k].at.y > kCullY)
                Kill(k);
            else
                ++k;
        }
        for (EnemyBullet& b : enemyBullets_)
            if (EnemyBulletOut(b.at)) Recycle(b);
    }

    void Spawn() {
        const int want = std::min<int>(n_ - static_cast<int>(bullets_.size()), maxSpawn_);
        for (int s = 0; s < want && !free_.empty(); ++s) {
            const int slot = free_.back();
            free_.pop_back();
            const V2 at = SpawnAt(spawnCounter_++);
            const int k = static_cast<int>(bullets_.size());
            bodyOfSlot_[slot] = Add(at, kBulletR, kBulletLayer, 1 + slot, Kind::Bullet, k, bodyOfSlot_[slot]);
            bullets_.push_back({at, bodyOfSlot_[slot], slot});
            ++c_.spawned;
        }
    }

    // Everything to where it is at `tn`, the end of the coming step.
    void Move(float tn) {
        for (Bullet& b : bullets_) {
            b.at.y += kBulletSpeed * kDt;
            SetAt(b.body, b.at, kBulletR);
        }
        for (int i = 0; i < kEnemies; ++i) {
            Enemy& e = enemies_[i];
            e.at = EnemyAt(i, tn, e.phase);
            SetAt(e.body, e.at, kEnemyR);
        }
        for (EnemyBullet& b : enemyBullets_) {
            b.at = {b.at.x + b.velocity.x * kDt, b.at.y + b.velocity.y * kDt};
            SetAt(b.body, b.at, kEnemyBulletR);
        }
        player_.at = PlayerAt(tn);
        SetAt(player_.body, player_.at, kPlayerR);
    }

    int n_, maxSpawn_;
    TriggerWorld world_;
    std::vector<Who> who_;  // by body id; a bullet's index is its place in bullets_, -1 once gone
    std::vector<Bullet> bullets_;
    std::vector<BodyId> bodyOfSlot_;
    std::vector<int> free_;  // slots
    Enemy enemies_[kEnemies];
    EnemyBullet enemyBullets_[kEnemyBullets];
    Player player_;
    uint64_t spawnCounter_ = 0, ebCounter_ = 0;
    int frame_ = 0;
    Counters c_;
};

}  // namespace

Result RunTriggerWorld(int n, const Protocol& p) {
    TriggerWorldRow row(n);
    return Measure("trigger-world", n, row, p);
}

}  // namespace wbench
