/*
 * Computes smooth gradient noise that depends only on the seed, the period and the point. Layer
 * hashes the four grid corners around a point to pick unit gradients from a shared table and
 * blends what they contribute. At returns one such layer, Fractal a weighted mean of several, each
 * at twice the frequency of the one before. Wrapping the corners by a whole period makes the
 * pattern tile.
 */
#include "engine/render/sprite/Noise.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kGradients = 64;
constexpr int kMaxOctaves = 12;

const std::array<Vector2, kGradients>& Gradients() {
    static const std::array<Vector2, kGradients> table = [] {
        std::array<Vector2, kGradients> t{};
        for (int i = 0; i < kGradients; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / kGradients;
            t[static_cast<std::size_t>(i)] = {std::cos(a), std::sin(a)};
        }
        return t;
    }();
    return table;
}

uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed ^ (static_cast<uint32_t>(x) * 0x8da6b343u) ^ (static_cast<uint32_t>(y) * 0xd8163841u);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

int Wrap(int i, int period) {
    // A period of 0 means no repetition. The remainder of a negative number is negative in C++, so
    // -1 with period 4 gives -1 and is moved up to 3.
    if (period <= 0) return i;
    const int m = i % period;
    return m < 0 ? m + period : m;
}

// The slope and curvature are 0 at both ends, so neighbouring cells join without visible creases.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

int WholePeriod(float v, const char* axis) {
    // Written as a negation so that NaN also ends up as no period.
    if (!(v > 0)) return 0;
    const int whole = static_cast<int>(std::lround(v));
    if (std::fabs(v - static_cast<float>(whole)) > 1e-3f)
        log::Warn("noise: a period of {} along {} is not whole; repeating every {}", v, axis, whole);
    return whole;
}

}  // namespace

Noise::Noise(uint32_t seed, Vector2 period)
    : seed_(seed), periodX_(WholePeriod(period.x, "x")), periodY_(WholePeriod(period.y, "y")) {}

float Noise::Layer(Vector2 p, int periodX, int periodY, uint32_t salt) const {
    const float fx = std::floor(p.x), fy = std::floor(p.y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float tx = p.x - fx, ty = p.y - fy;
    const auto& g = Gradients();
    // The right-hand corner is wrapped after adding 1: with period 4, cell 3 uses corners 3 and 0,
    // so its right edge matches the left edge of cell 0.
    const int xs[2] = {Wrap(x0, periodX), Wrap(x0 + 1, periodX)};
    const int ys[2] = {Wrap(y0, periodY), Wrap(y0 + 1, periodY)};
    const uint32_t seed = seed_ + salt * 0x9e3779b9u;
    auto corner = [&](int dx, int dy) {
        const uint32_t h = Hash(xs[dx], ys[dy], seed);
        const Vector2 grad = g[h % kGradients];
        return grad.x * (tx - static_cast<float>(dx)) + grad.y * (ty - static_cast<float>(dy));
    };
    const float u = Fade(tx), v = Fade(ty);
    const float bottom = mathf::Lerp(corner(0, 0), corner(1, 0), u);
    const float top = mathf::Lerp(corner(0, 1), corner(1, 1), u);
    // Gradient noise in 2D stays within about +-0.7: stretch it to +-1.
    return mathf::Clamp(mathf::Lerp(bottom, top, v) * 1.414f, -1.0f, 1.0f);
}

float Noise::At(Vector2 p) const { return Layer(p, periodX_, periodY_, 0); }

float Noise::Fractal(Vector2 p, int octaves, float gain) const {
    const int n = mathf::Clamp(octaves, 1, kMaxOctaves);
    float sum = 0, weight = 0, amplitude = 1;
    for (int i = 0; i < n; ++i) {
        const int scale = 1 << i;
        // The period grows with the frequency, so the octaves still repeat together: period 4 at
        // scale 4 is 16 cells, again 4 units of p. The salt gives each octave its own gradients.
        sum += amplitude *
               Layer(p * static_cast<float>(scale), periodX_ * scale, periodY_ * scale, static_cast<uint32_t>(i));
        weight += amplitude;
        amplitude *= gain;
    }
    // Three octaves with gain 0.5 weigh 1 + 0.5 + 0.25 = 1.75; dividing by that brings the sum
    // back within +-1.
    return weight > 0 ? sum / weight : 0;
}

}  // namespace engine
