// One frame of 2,000 sprites and 1,000 particles: frames per second in the SDL
// window backend (vsync off; run under Xvfb without a desktop:
// xvfb-run -a build/release/bench/nv_bench_render), beside the floor (a plain
// SDL loop drawing as much with one SDL_RenderCopyF each), and the same frame's
// CPU time with the null renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <vector>

#include "bench/BenchWindow.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/sprite/SpriteFactory.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;
constexpr int kParticles = 1000;

SpriteRef BulletArt() {
    return SpriteFactory::Get("bench.bullet", {{0.2f, 0.4f}, 128}, [](SpritePainter& p) {
        const Shape body = Shape::Box({0, 0}, {0.08f, 0.28f}, 0.04f);
        p.Glow(body, 0.06f, {0.3f, 0.8f, 1, 0.8f});
        p.Fill(body, Paint::Linear({0, 0.14f}, {0, -0.14f}, Color::White(), {0.4f, 0.9f, 1, 1}));
    });
}

// Moves its sprite down the view and wraps, so every frame draws a changed scene.
struct Drift : Component {
    float speed = 2;
    void OnFrame() override {
        Vector3 p = transform().position();
        p.y -= speed * Time::deltaTime();
        if (p.y < -5.2f) p.y += 10.4f;
        transform().SetPosition(p);
    }
};

void BuildScene() {
    Core::BuildScope scope;
    GameObject& cam = CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    for (int i = 0; i < kSprites; ++i) {
        GameObject& go = CreateObject("Bullet");
        // A fixed lattice over the whole view: nothing is culled.
        go.transform().SetPosition(
            {-2.7f + 5.4f * static_cast<float>(i % 40) / 39.0f, -5 + 10 * static_cast<float>(i / 40) / 49.0f});
        auto& r = go.AddComponent<SpriteRenderer>();
        r.sprite = BulletArt();
        r.sortingOrder = i % 3;
        go.AddComponent<Drift>().speed = 1 + static_cast<float>(i % 7) * 0.3f;
    }
    for (int i = 0; i < 10; ++i) {
        GameObject& go = CreateObject("Explosion");
        go.transform().SetPosition({-2 + 0.45f * static_cast<float>(i), static_cast<float>(i % 5) - 2});
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.main.loop = true;
        ps.main.startLifetime = 1;
        ps.main.startSpeed = MinMaxValue(0.5f, 2);
        ps.main.startSize = 0.25f;
        ps.main.maxParticles = kParticles / 10;
        ps.emission.rateOverTime = 1000;  // far over the cap: the system stays full
        ps.shape.type = ParticleSystem::ShapeType::Circle;
        ps.colorOverLifetime.enabled = true;
        ps.colorOverLifetime.color = {{1, 0.8f, 0.3f, 1}, {1, 0.2f, 0.1f, 0}};
    }
}

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Frames per second, and the processor time a frame takes on every thread of
// the process (Mesa's software rasteriser draws on a thread per core): the
// second moves far less than the first with the load of a shared machine.
template <typename DrawFrame>
void CountFrames(benchmark::State& state, DrawFrame drawFrame) {
    const double cpu0 = ProcessCpuMs();
    for (auto _ : state) drawFrame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["cpu_ms"] = (ProcessCpuMs() - cpu0) / frames;
}

int LiveParticles() {
    int n = 0;
    for (GameObject* go : FindAllWithTag("Untagged"))
        if (auto* ps = go->GetComponent<ParticleSystem>()) n += ps->particleCount();
    return n;
}

void RunFrames(benchmark::State& state, Runtime& rt) {
    BuildScene();
    rt.RunFor(1.5);  // particle systems fill up
    state.counters["particles"] = LiveParticles();
    CountFrames(state, [&rt] { rt.Step(); });
}

void NullRendererFrame(benchmark::State& state) {
    Runtime rt;
    RunFrames(state, rt);
}
BENCHMARK(NullRendererFrame)->Unit(benchmark::kMicrosecond);

// batching:0 draws each item with a call and a texture of its own.
void SdlWindowFrame(benchmark::State& state) {
    auto window = bench::OpenWindow(state, state.range(0) == 1);
    if (!window) return;
    SdlRenderBackend& backend = *window;
    RuntimeOptions ro;
    ro.renderer = std::move(window);
    Runtime rt(std::move(ro));
    RunFrames(state, rt);
    state.counters["calls"] = backend.lastDrawCalls();
}
BENCHMARK(SdlWindowFrame)->ArgName("batching")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor for the window row: the same 2,000 bullets and 1,000 particle dots
// drawn by a plain SDL loop, one SDL_RenderCopyF each, in a window of the same
// size and renderer, with the same filtering, moving the same way.
void PlainSdlFloor(benchmark::State& state) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        state.SkipWithError("no window: run under a display (xvfb-run -a ...)");
        if (window) SDL_DestroyWindow(window);
        return;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name);
    auto upload = [&](const Texture& t) {
        SDL_Texture* tex =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        SDL_UpdateTexture(tex, nullptr, t.pixels().data(), t.width() * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        // Filtered as the game's backend filters them: both draw the same picture.
        // SDL's default, the nearest texel, costs Mesa's software renderer a third less.
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        return tex;
    };
    SDL_Texture* bullet = upload(*BulletArt()->texture());
    SDL_Texture* dot = upload(*SpriteFactory::SoftDot()->texture());
    SDL_SetTextureBlendMode(dot, SDL_BLENDMODE_ADD);
    constexpr float kPixelsPerUnit = 96;  // 960 pixels over 10 units
    std::vector<SDL_FRect> bullets(kSprites), dots(kParticles);
    std::vector<float> speed(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        const float x = -2.7f + 5.4f * static_cast<float>(i % 40) / 39.0f,
                    y = -5 + 10 * static_cast<float>(i / 40) / 49.0f;
        bullets[i] = {270 + (x - 0.1f) * kPixelsPerUnit, 480 - (y + 0.2f) * kPixelsPerUnit, 0.2f * kPixelsPerUnit,
                      0.4f * kPixelsPerUnit};
        speed[i] = (1 + static_cast<float>(i % 7) * 0.3f) * kPixelsPerUnit / 60;
    }
    for (int i = 0; i < kParticles; ++i)
        dots[i] = {static_cast<float>(50 + (i * 37) % 440), static_cast<float>(200 + (i * 53) % 560), 24, 24};
    CountFrames(state, [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            SDL_FRect& r = bullets[i];
            r.y += speed[i];
            if (r.y > 960) r.y -= 998;
            SDL_RenderCopyF(renderer, bullet, nullptr, &r);
        }
        for (const SDL_FRect& r : dots) SDL_RenderCopyF(renderer, dot, nullptr, &r);
        SDL_RenderPresent(renderer);
    });
    SDL_DestroyTexture(bullet);
    SDL_DestroyTexture(dot);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}
BENCHMARK(PlainSdlFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
