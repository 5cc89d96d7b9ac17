// W(N): the bullet-heavy frame that every row of the peers benchmark runs.
//
// The field is 5.625 x 10 units about the origin, y up; anything that leaves the
// box 1.5 times its size is recycled. N player bullets (r 0.08) fly up at 12 u/s,
// topped up towards N alive at most ceil(N/15) a frame, from a fixed sequence of
// spots at the bottom; a bullet goes when it leaves the box or touches one of 60
// enemies (r 0.4, six rows swaying on sine paths, 20 HP, back at full HP and a
// step further along their path at 0). 200 enemy bullets (r 0.08) always fly down
// and come back at an enemy when they leave the box or touch the ship (r 0.3).
// Only bullet x enemy and enemy bullet x ship pairs meet. One 1/60 s step a frame.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace wbench {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kHalfW = 5.625f * 0.5f, kHalfH = 10.0f * 0.5f;
constexpr float kCullX = kHalfW * 1.5f, kCullY = kHalfH * 1.5f;
constexpr float kBulletR = 0.08f, kBulletSpeed = 12.0f;
constexpr float kEnemyR = 0.4f;
constexpr int kEnemies = 60, kEnemyHp = 20, kEnemyBullets = 200;
constexpr float kEnemyBulletR = 0.08f, kEnemyBulletSpeed = 5.0f;
constexpr float kPlayerR = 0.3f, kPlayerY = -4.0f;

struct V2 {
    float x, y;
};

inline float Frac(double v) { return static_cast<float>(v - std::floor(v)); }
inline int MaxSpawnPerFrame(int n) { return std::max(1, (n + 14) / 15); }

inline V2 EnemyAt(int i, float t, float phase) {
    const int row = i / 10, col = i % 10;
    return {2.3f * std::sin(0.9f * (1.0f + 0.1f * row) * t + 0.628f * col + row + phase),
            0.6f + 0.75f * row + 0.3f * std::sin(1.7f * t + i + phase)};
}
inline V2 PlayerAt(float t) { return {1.5f * std::sin(0.7f * t), kPlayerY}; }
// The k-th player bullet's spawn point.
inline V2 SpawnAt(uint64_t k) { return {-2.7f + 5.4f * Frac(k * 0.6180339887), -4.6f + 0.2f * Frac(k * 0.7548776662)}; }
// The k-th enemy bullet's velocity, and where the i-th starts.
inline V2 EnemyBulletVelocity(uint64_t k) {
    return {0.8f * std::sin(static_cast<float>(k) * 1.3f), -kEnemyBulletSpeed};
}
inline V2 EnemyBulletStart(int i) {
    return {-2.7f + 5.4f * Frac(i * 0.6180339887), 4.5f - 12.0f * (i + 0.5f) / kEnemyBullets};
}
inline bool EnemyBulletOut(V2 p) { return p.y < -kCullY || std::fabs(p.x) > kCullX; }

// What a row counts, to show that every row does the same work.
struct Counters {
    uint64_t hits = 0, kills = 0, playerHits = 0, spawned = 0;
};

struct Protocol {
    int warmup = 600;
    int frames = 3000;
};

struct Result {
    std::string engine;
    int n = 0;
    int frames = 0;
    double meanUs = 0, medianUs = 0, p95Us = 0;
    double aliveMean = 0, spawnedPerFrame = 0, hitsPerFrame = 0;
    uint64_t kills = 0, playerHits = 0;
};

// Runs `tick` through the warm-up, then times each frame from the end of the one
// before, as the peers' own programs do.
template <class Row>
Result Measure(const std::string& engine, int n, Row& row, const Protocol& p) {
    for (int f = 0; f < p.warmup; ++f) row.Tick();
    const Counters before = row.counters();
    std::vector<double> us(static_cast<std::size_t>(p.frames));
    double alive = 0;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto prev = start;
    for (double& t : us) {
        row.Tick();
        const auto now = Clock::now();
        t = std::chrono::duration<double, std::micro>(now - prev).count();
        prev = now;
        alive += static_cast<double>(row.Alive());
    }
    const double total = std::chrono::duration<double, std::micro>(prev - start).count();
    std::sort(us.begin(), us.end());
    const std::size_t f = us.size();
    const Counters after = row.counters();
    Result r;
    r.engine = engine;
    r.n = n;
    r.frames = p.frames;
    r.meanUs = total / p.frames;
    r.medianUs = f % 2 ? us[f / 2] : 0.5 * (us[f / 2 - 1] + us[f / 2]);
    r.p95Us = us[static_cast<std::size_t>(0.95 * static_cast<double>(f - 1))];
    r.aliveMean = alive / p.frames;
    r.spawnedPerFrame = double(after.spawned - before.spawned) / p.frames;
    r.hitsPerFrame = double(after.hits - before.hits) / p.frames;
    r.kills = after.kills;
    r.playerHits = after.playerHits;
    return r;
}

// One row each; the peers' rows exist only where their libraries were found.
Result RunPlain(int n, const Protocol& p);
Result RunTriggerWorld(int n, const Protocol& p);
Result RunGameObjects(int n, const Protocol& p);
#ifdef NV_HAVE_CHIPMUNK
Result RunChipmunk(int n, const Protocol& p);
#endif
#ifdef NV_HAVE_BOX2D
Result RunBox2d(int n, const Protocol& p);
#endif

}  // namespace wbench
