// W(N), the shooter's own physics workload, written three ways so that one run
// compares them on one machine:
//   Plain              flat arrays and brute-force circle tests, no engine: the floor
//   TriggerWorldAlone  the same arrays, contacts from the trigger world alone
//   GameObjects        every shot and enemy a game object with a mover, a collider
//                      and a trigger component, in a headless Runtime (its whole frame)
//
// N shots (radius 0.08) fly up at 12 units/s and come back at the bottom when they
// leave the top or hit; 60 targets (radius 0.4) sway on sine paths; 200 enemy
// bullets fly down at 6 units/s; one ship. Every frame is one physics step of
// 0.02 s. Each row runs 600 frames of warm-up, then times 3,000 frames one by one:
// the "Time" column is the median frame, median_us and p95_us are the median and
// the 95th percentile in microseconds, hits_per_frame shows that the rows do the
// same work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TriggerWorld.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

constexpr int kWarmUpFrames = 600;
constexpr int kTimedFrames = 3000;
constexpr float kDt = 0.02f;
constexpr float kHalfWidth = 3, kHalfHeight = 5;
constexpr float kShotRadius = 0.08f, kShotSpeed = 12;
constexpr int kTargets = 60;
constexpr float kTargetRadius = 0.4f, kSwayWidth = 0.5f, kSwayRate = 1.5f;  // rate in radians per second
constexpr int kEnemyBullets = 200;
constexpr float kBulletRadius = 0.08f, kBulletSpeed = 6;
constexpr Vector2 kShipAt{0, -4};
constexpr float kShipRadius = 0.3f;

enum Layer { kShotLayer = 1, kTargetLayer = 2, kBulletLayer = 3, kShipLayer = 4 };

// Where the targets sway about, and at what phase: the same in every row.
struct TargetPath {
    Vector2 base;
    float phase;
    Vector2 At(float time) const { return {base.x + kSwayWidth * std::sin(kSwayRate * time + phase), base.y}; }
};

std::vector<TargetPath> TargetPaths() {
    Rng rng(99);
    std::vector<TargetPath> paths;
    for (int i = 0; i < kTargets; ++i)
        paths.push_back({{rng.Range(-2.5f, 2.5f), rng.Range(0.0f, 4.5f)}, rng.Range(0.0f, 2 * kPi)});
    return paths;
}

Vector2 AtBottom(Rng& rng) { return {rng.Range(-kHalfWidth, kHalfWidth), -kHalfHeight}; }
Vector2 AtTop(Rng& rng) { return {rng.Range(-kHalfWidth, kHalfWidth), kHalfHeight}; }
Vector2 Anywhere(Rng& rng) { return {rng.Range(-kHalfWidth, kHalfWidth), rng.Range(-kHalfHeight, kHalfHeight)}; }

struct Timing {
    double median, p95;
};

// Warms up, then times each frame on its own.
template <class Frame>
Timing Measure(Frame&& frame) {
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    std::vector<double> us(kTimedFrames);
    for (double& t : us) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        t = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    std::sort(us.begin(), us.end());
    return {us[kTimedFrames / 2], us[kTimedFrames * 95 / 100]};
}

void Report(benchmark::State& state, const Timing& t, long hits) {
    state.SetIterationTime(t.median * 1e-6);
    state.counters["median_us"] = t.median;
    state.counters["p95_us"] = t.p95;
    state.counters["hits_per_frame"] = double(hits) / (kWarmUpFrames + kTimedFrames);
}

// ---- the flat arrays that the first two rows share ----------------------------------

struct Flat {
    std::vector<float> shotX, shotY, bulletX, bulletY;
    std::vector<Vector2> targets;
    std::vector<TargetPath> paths = TargetPaths();
    std::vector<int32_t> shotHit, bulletHit;  // not bytes: those could alias anything and stop vectorising
    Rng rng{1};
    float time = 0;
    long hits = 0;

    explicit Flat(int n) {
        for (int i = 0; i < n; ++i) Put(shotX, shotY, Anywhere(rng));
        for (int i = 0; i < kEnemyBullets; ++i) Put(bulletX, bulletY, Anywhere(rng));
        targets.resize(kTargets);
        shotHit.resize(n);
        bulletHit.resize(kEnemyBullets);
    }
    static void Put(std::vector<float>& xs, std::vector<float>& ys, Vector2 p) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    void Move() {
        time += kDt;
        for (int i = 0; i < kTargets; ++i) targets[i] = paths[i].At(time);
        for (std::size_t i = 0; i < shotY.size(); ++i) {
            shotY[i] += kShotSpeed * kDt;
            if (shotY[i] > kHalfHeight) Place(shotX, shotY, i, AtBottom(rng));
        }
        for (std::size_t i = 0; i < bulletY.size(); ++i) {
            bulletY[i] -= kBulletSpeed * kDt;
            if (bulletY[i] < -kHalfHeight) Place(bulletX, bulletY, i, AtTop(rng));
        }
    }
    static void Place(std::vector<float>& xs, std::vector<float>& ys, std::size_t i, Vector2 p) {
        xs[i] = p.x;
        ys[i] = p.y;
    }
    // Sends back what was marked hit this frame, each once.
    void Recycle() {
        for (std::size_t i = 0; i < shotHit.size(); ++i)
            if (std::exchange(shotHit[i], 0)) {
                Place(shotX, shotY, i, AtBottom(rng));
                ++hits;
            }
        for (std::size_t i = 0; i < bulletHit.size(); ++i)
            if (std::exchange(bulletHit[i], 0)) {
                Place(bulletX, bulletY, i, AtTop(rng));
                ++hits;
            }
    }
};

// Marks every point of (xs, ys) within `reach` of `centre`; the inner loop vectorises.
void MarkNear(const std::vector<float>& xs, const std::vector<float>& ys, Vector2 centre, float reach,
              std::vector<int32_t>& marks) {
    const float r2 = reach * reach, cx = centre.x, cy = centre.y;
    const float* x = xs.data();
    const float* y = ys.data();
    int32_t* m = marks.data();
    const std::size_t n = xs.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float dx = x[i] - cx, dy = y[i] - cy;
        m[i] |= dx * dx + dy * dy <= r2 ? 1 : 0;
    }
}

void Plain(benchmark::State& state) {
    Flat w(static_cast<int>(state.range(0)));
    auto frame = [&] {
        w.Move();
        for (const Vector2& t : w.targets) MarkNear(w.shotX, w.shotY, t, kShotRadius + kTargetRadius, w.shotHit);
        MarkNear(w.bulletX, w.bulletY, kShipAt, kBulletRadius + kShipRadius, w.bulletHit);
        w.Recycle();
    };
    for (auto _ : state) {
        const Timing t = Measure(frame);
        Report(state, t, w.hits);
    }
}

void TriggerWorldAlone(benchmark::State& state) {
    Flat w(static_cast<int>(state.range(0)));
    TriggerWorld world;
    for (int a = 0; a < LayerMatrix::kLayers; ++a)
        for (int b = 0; b < LayerMatrix::kLayers; ++b) world.layers().Set(a, b, false);
    world.layers().Set(kShotLayer, kTargetLayer, true);
    world.layers().Set(kBulletLayer, kShipLayer, true);

    // Bodies are added in this order, so the ids tell the kinds apart.
    uint32_t order = 1;
    auto add = [&](Vector2 at, float r, int layer) {
        return world.Add({TriggerShape::Circle(at, r), layer, order++, 0});
    };
    const std::size_t shots = w.shotX.size();
    for (std::size_t i = 0; i < shots; ++i) add({w.shotX[i], w.shotY[i]}, kShotRadius, kShotLayer);
    const BodyId firstTarget = static_cast<BodyId>(shots);
    for (int i = 0; i < kTargets; ++i) add({}, kTargetRadius, kTargetLayer);
    const BodyId firstBullet = firstTarget + kTargets;
    for (int i = 0; i < kEnemyBullets; ++i) add({w.bulletX[i], w.bulletY[i]}, kBulletRadius, kBulletLayer);
    add(kShipAt, kShipRadius, kShipLayer);

    auto frame = [&] {
        w.Move();
        BodyId id = 0;
        for (std::size_t i = 0; i < shots; ++i)
            world.SetShape(id++, TriggerShape::Circle({w.shotX[i], w.shotY[i]}, kShotRadius));
        for (Vector2 t : w.targets) world.SetShape(id++, TriggerShape::Circle(t, kTargetRadius));
        for (int i = 0; i < kEnemyBullets; ++i)
            world.SetShape(id++, TriggerShape::Circle({w.bulletX[i], w.bulletY[i]}, kBulletRadius));
        world.Step();
        for (const ContactEvent& e : world.events()) {
            if (e.kind != ContactKind::Begin) continue;
            if (e.first < firstTarget)
                w.shotHit[e.first] = 1;
            else if (e.first >= firstBullet)
                w.bulletHit[e.first - firstBullet] = 1;
        }
        w.Recycle();
    };
    for (auto _ : state) {
        const Timing t = Measure(frame);
        Report(state, t, w.hits);
    }
}

// ---- the same as game objects -------------------------------------------------------------

struct Recycler;

// Flies along `velocity` and wraps from one edge of the field to the other.
struct Mover : Component {
    Vector2 velocity;
    Recycler* recycler = nullptr;
    void OnFrame() override;
};

// Shots and bullets go back to their recycler on a hit.
struct HitAndGo : Component {
    Recycler* recycler = nullptr;
    long* hits = nullptr;
    void OnTriggerBegin(Collider2D&) override;
};

// What an enemy or the ship does when touched (here: nothing that costs).
struct Touched : Component {
    long count = 0;
    void OnTriggerBegin(Collider2D&) override { ++count; }
};

struct SineMover : Component {
    TargetPath path;
    void OnFrame() override { transform().SetPosition(path.At(Time::time())); }
};

// The pool of one kind of projectile: hands back the spent ones at its edge.
struct Recycler : Component {
    bool fromTop = false;
    std::vector<GameObject*> spent;
    Vector2 Edge() { return fromTop ? AtTop(Core::Get().random()) : AtBottom(Core::Get().random()); }
    void OnFrame() override {
        for (GameObject* go : spent) {
            go->transform().SetPosition(Edge());
            go->SetActive(true);
        }
        spent.clear();
    }
};

void Mover::OnFrame() {
    Transform& t = transform();
    const Vector3 p = t.position() + Vector3(velocity * Time::deltaTime());
    const bool out = velocity.y > 0 ? p.y > kHalfHeight : p.y < -kHalfHeight;
    t.SetPosition(out ? Vector3(recycler->Edge()) : p);
}

void HitAndGo::OnTriggerBegin(Collider2D&) {
    ++*hits;
    gameObject().SetActive(false);
    recycler->spent.push_back(&gameObject());
}

void GameObjects(benchmark::State& state) {
    RuntimeOptions options;
    options.frameTime = Clock::kFixedStep;
    options.seed = 1;
    Runtime rt(std::move(options));
    for (int a = 0; a < LayerMatrix::kLayers; ++a)
        for (int b = 0; b < LayerMatrix::kLayers; ++b) Physics2D::SetLayerCollision(a, b, false);
    Physics2D::SetLayerCollision(kShotLayer, kTargetLayer, true);
    Physics2D::SetLayerCollision(kBulletLayer, kShipLayer, true);
    long hits = 0;

    auto projectiles = [&](int count, Layer layer, float radius, Vector2 velocity, bool fromTop) {
        auto& recycler = CreateObject("recycler").AddComponent<Recycler>();
        recycler.fromTop = fromTop;
        for (int i = 0; i < count; ++i) {
            Core::BuildScope scope;
            GameObject& go = CreateObject("projectile");
            go.SetLayer(layer);
            go.transform().SetPosition(Anywhere(Core::Get().random()));
            auto& mover = go.AddComponent<Mover>();
            mover.velocity = velocity;
            mover.recycler = &recycler;
            go.AddComponent<CircleCollider2D>().radius = radius;
            auto& hit = go.AddComponent<HitAndGo>();
            hit.recycler = &recycler;
            hit.hits = &hits;
        }
    };
    projectiles(static_cast<int>(state.range(0)), kShotLayer, kShotRadius, {0, kShotSpeed}, false);
    for (const TargetPath& path : TargetPaths()) {
        Core::BuildScope scope;
        GameObject& go = CreateObject("target");
        go.SetLayer(kTargetLayer);
        go.transform().SetPosition(path.At(0));
        go.AddComponent<SineMover>().path = path;
        go.AddComponent<CircleCollider2D>().radius = kTargetRadius;
        go.AddComponent<Touched>();
    }
    projectiles(kEnemyBullets, kBulletLayer, kBulletRadius, {0, -kBulletSpeed}, true);
    {
        Core::BuildScope scope;
        GameObject& ship = CreateObject("ship");
        ship.SetLayer(kShipLayer);
        ship.transform().SetPosition(kShipAt);
        ship.AddComponent<CircleCollider2D>().radius = kShipRadius;
        ship.AddComponent<Touched>();
    }
    for (auto _ : state) {
        const Timing t = Measure([&] { rt.Step(); });
        Report(state, t, hits);
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(500)->Arg(2000)->Arg(8000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK(Plain)->Apply(Sizes);
BENCHMARK(TriggerWorldAlone)->Apply(Sizes);
BENCHMARK(GameObjects)->Apply(Sizes);

}  // namespace
