// The floor: flat arrays and a brute-force test of every bullet against the 60
// enemies, no broadphase. Moves, then tests, in one pass.
#include <vector>

#include "bench/peers/Workload.h"

namespace wbench {

namespace {

// Runs the whole workload by hand, as a baseline for the rows that use an engine. Tick places the
// enemies for the current time, moves and tests the player bullets, does the same for the enemy
// bullets, and spawns last, so a new bullet first moves in the next Tick. Live bullets sit in two
// parallel arrays whose shared length is the alive count.
class Plain {
public:
    explicit Plain(int n) : n_(n), maxSpawn_(MaxSpawnPerFrame(n)) {
        // Tick never holds more than n bullets, so this room is enough and push_back does not
        // reallocate in a timed frame.
        bx_.reserve(n);
        by_.reserve(n);
        for (int i = 0; i < kEnemies; ++i) {
            en_[i] = EnemyAt(i, 0, 0);
            hp_[i] = kEnemyHp;
        }
        for (int i = 0; i < kEnemyBullets; ++i) {
            eb_[i] = EnemyBulletStart(i);
            ebv_[i] = EnemyBulletVelocity(i);
        }
    }

    void Tick() {
        const float t = frame_ * kDt;
        const V2 player = PlayerAt(t);
        // Both move methods read en_, so this comes first; a phase raised by a hit shows in the
        // next Tick.
        for (int i = 0; i < kEnemies; ++i) en_[i] = EnemyAt(i, t, phase_[i]);
        MovePlayerBullets();
        MoveEnemyBullets(player);
        // With n = 1000 at most 67 are added a frame, and none once n are alive.
        const int want = std::min<int>(n_ - static_cast<int>(bx_.size()), maxSpawn_);
        for (int s = 0; s < want; ++s) {
            const V2 p = SpawnAt(spawnCounter_++);
            bx_.push_back(p.x);
            by_.push_back(p.y);
            ++c_.spawned;
        }
        ++frame_;
    }
    std::size_t Alive() const { return bx_.size(); }
    const Counters& counters() const { return c_; }

private:
    void MovePlayerBullets() {
        constexpr float reach = (kBulletR + kEnemyR) * (kBulletR + kEnemyR);
        // The lowest row's centre dips to 0.6 - 0.3 = 0.3, so at or below 0.3 - 0.48 = -0.18 no
        // enemy can be touched and the loop is skipped.
        constexpr float lowestEnemy = 0.6f - 0.3f - kEnemyR - kBulletR;
        for (std::size_t k = 0; k < bx_.size();) {
            by_[k] += kBulletSpeed * kDt;
            bool dead = by_[k] > kCullY;
            if (!dead && by_[k] > lowestEnemy) {
                for (int e = 0; e < kEnemies; ++e) {
                    const float dx = bx_[k] - en_[e].x, dy = by_[k] - en_[e].y;
                    if (dx * dx + dy * dy < reach) {
                        dead = true;
                        ++c_.hits;
                        if (--hp_[e] <= 0) {
                            hp_[e] = kEnemyHp;
                            phase_[e] += 1.0f;
                            ++c_.kills;
                        }
                        // A bullet is spent on the first enemy found, the one with the lowest
                        // index.
                        break;
                    }
                }
            }
            if (!dead) {
                ++k;
                continue;
            }
            // k stays put, because the bullet swapped in from the end has not been moved or tested
            // yet.
            bx_[k] = bx_.back();
            by_[k] = by_.back();
            bx_.pop_back();
            by_.pop_back();
        }
    }

    void MoveEnemyBullets(V2 player) {
        constexpr float reach = (kEnemyBulletR + kPlayerR) * (kEnemyBulletR + kPlayerR);
        for (int i = 0; i < kEnemyBullets; ++i) {
            eb_[i].x += ebv_[i].x * kDt;
            eb_[i].y += ebv_[i].y * kDt;
            const float dx = eb_[i].x - player.x, dy = eb_[i].y - player.y;
            const bool hit = dx * dx + dy * dy < reach;
            if (hit) ++c_.playerHits;
            // A bullet that both hits and is out is still recycled once, using up one counter
            // value.
            if (hit || EnemyBulletOut(eb_[i])) {
                eb_[i] = en_[ebCounter_ % kEnemies];
                ebv_[i] = EnemyBulletVelocity(ebCounter_++);
            }
        }
    }

    int n_, maxSpawn_;
    std::vector<float> bx_, by_;  // the live bullets, removed by swapping in the last
    V2 en_[kEnemies];
    int hp_[kEnemies];
    float phase_[kEnemies] = {};
    V2 eb_[kEnemyBullets], ebv_[kEnemyBullets];
    uint64_t spawnCounter_ = 0, ebCounter_ = 0;
    int frame_ = 0;
    Counters c_;
};

}  // namespace

Result RunPlain(int n, const Protocol& p) {
    Plain row(n);
    return Measure("plain-cpp", n, row, p);
}

}  // namespace wbench
