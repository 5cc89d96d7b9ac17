// What a physics library's row of W(N) keeps besides the library's bodies: the
// tags each contact hands back, the player bullets in flight and the free slots,
// the enemies' HP and paths, the counters; and what it does with them after each
// step. `Row` derives from it and gives the library's side:
//   BulletY(i)        how high player bullet i is;
//   EnemyBulletAt(i)  where enemy bullet i is;
//   Launch(i, at)     player bullet i in play at `at`, flying up;
//   Disable(i)        player bullet i out of play;
//   Recycle(i)        enemy bullet i back at an enemy.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "bench/peers/Workload.h"

namespace wbench {

// Each kind is also the library's collision category.
constexpr uint16_t kBulletCat = 1, kEnemyCat = 2, kEnemyBulletCat = 4, kPlayerCat = 8;

struct Tag {
    uint16_t kind;
    int index;
};
using Pairs = std::vector<std::pair<Tag*, Tag*>>;

template <class Row>
class LibraryRow {
public:
    std::size_t Alive() const { return active_.size(); }
    const Counters& counters() const { return c_; }

protected:
    explicit LibraryRow(int n)
        : n_(n), maxSpawn_(MaxSpawnPerFrame(n)), tags_(n + kEnemies + kEnemyBullets + 1), alive_(n) {
        for (int i = 0; i < n; ++i) {
            tags_[i] = {kBulletCat, i};
            free_.push_back(n - 1 - i);
        }
        for (int i = 0; i < kEnemies; ++i) {
            tags_[n + i] = {kEnemyCat, i};
            hp_[i] = kEnemyHp;
        }
        for (int i = 0; i < kEnemyBullets; ++i) tags_[n + kEnemies + i] = {kEnemyBulletCat, i};
        tags_.back() = {kPlayerCat, 0};
    }

    Tag* BulletTag(int i) { return &tags_[i]; }
    Tag* EnemyTag(int i) { return &tags_[n_ + i]; }
    Tag* EnemyBulletTag(int i) { return &tags_[n_ + kEnemies + i]; }
    Tag* PlayerTag() { return &tags_.back(); }

    // The contacts the last step recorded (emptied), then the bullets that left
    // the field, then the new ones.
    void Settle(Pairs& begins) {
        TakeContacts(begins);
        Cull();
        Spawn();
    }

    int frame_ = 0;
    float phase_[kEnemies] = {};
    uint64_t ebCounter_ = 0;

private:
    Row& row() { return static_cast<Row&>(*this); }

    void TakeContacts(Pairs& begins) {
        for (auto [a, b] : begins) {
            if (a->kind > b->kind) std::swap(a, b);
            if (a->kind == kBulletCat) {
                if (!alive_[a->index]) continue;
                Kill(a->index);
                ++c_.hits;
                if (--hp_[b->index] <= 0) {
                    hp_[b->index] = kEnemyHp;
                    phase_[b->index] += 1.0f;
                    ++c_.kills;
                }
            } else {
                ++c_.playerHits;
                row().Recycle(a->index);
            }
        }
        begins.clear();
    }
    void Kill(int i) {
        alive_[i] = false;
        row().Disable(i);
        free_.push_back(i);
    }
    void Cull() {
        for (std::size_t k = 0; k < active_.size();) {
            const int i = active_[k];
            if (alive_[i] && row().BulletY(i) <= kCullY) {
                ++k;
                continue;
            }
            if (alive_[i]) Kill(i);
            active_[k] = active_.back();
            active_.pop_back();
        }
        for (int i = 0; i < kEnemyBullets; ++i)
            if (EnemyBulletOut(row().EnemyBulletAt(i))) row().Recycle(i);
    }
    void Spawn() {
        const int want = std::min<int>(n_ - static_cast<int>(active_.size()), maxSpawn_);
        for (int s = 0; s < want && !free_.empty(); ++s) {
            const int i = free_.back();
            free_.pop_back();
            row().Launch(i, SpawnAt(spawnCounter_++));
            alive_[i] = true;
            active_.push_back(i);
            ++c_.spawned;
        }
    }

    int n_, maxSpawn_;
    std::vector<Tag> tags_;
    std::vector<uint8_t> alive_;  // of each player bullet
    std::vector<int> active_, free_;
    int hp_[kEnemies];
    uint64_t spawnCounter_ = 0;
    Counters c_;
};

}  // namespace wbench
