/*
 * Converts gamma-encoded sRGB to linear light and derives from it a simulated view, a luminance, a
 * contrast ratio or a distance in Lab. Callers pass ordinary sRGB colours; only Simulate encodes
 * its result back.
 */
#include "engine/render/ColorVision.h"

#include <algorithm>
#include <cmath>

namespace engine::vision {

namespace {

float ToLinear(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }
float ToGamma(float v) {
    // The matrices can push a channel outside 0 to 1: pure green under kProtanopia gives red 1.05,
    // cut to 1 here.
    v = mathf::Clamp01(v);
    return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
}

using Matrix = float[3][3];
// Rows are output channels and sum to about 1 in both matrices, so white and greys come through
// unchanged.
constexpr Matrix kProtanopia = {
    {0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}};
constexpr Matrix kDeuteranopia = {
    {0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}};

struct Lab {
    float l, a, b;
};

Lab ToLab(Color c) {
    const float r = ToLinear(c.r), g = ToLinear(c.g), b = ToLinear(c.b);
    // sRGB to XYZ, relative to the D65 white.
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    // Near zero a straight line replaces the cube root; at t = 0 it gives 16/116, which makes l
    // exactly 0 for black.
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

Color Simulate(Color c, Deficiency d) {
    if (d == Deficiency::None) return c;
    const Matrix& m = d == Deficiency::Protanopia ? kProtanopia : kDeuteranopia;
    const float in[3] = {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
    float out[3];
    for (int i = 0; i < 3; ++i) out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
    return {ToGamma(out[0]), ToGamma(out[1]), ToGamma(out[2]), c.a};
}

float RelativeLuminance(Color c) { return 0.2126f * ToLinear(c.r) + 0.7152f * ToLinear(c.g) + 0.0722f * ToLinear(c.b); }

float ContrastRatio(Color a, Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The 0.05 keeps the divisor above zero: white against black is 1.05 / 0.05 = 21, whichever is
    // passed first.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

float ColourDistance(Color a, Color b) {
    const Lab p = ToLab(a), q = ToLab(b);
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

}  // namespace engine::vision
