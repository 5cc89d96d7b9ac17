// Small value types for a 2D world seen down the depth axis: vectors, colours,
// and the handful of scalar helpers the game uses everywhere.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check on s: a zero divisor gives infinities or NaN, so callers must rule it out.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares exactly, with no tolerance, so results of different calculations may differ by
    // rounding.
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when comparing distances, but the limit must be squared too: (3, 4)
    // gives 25, to be held against 5 * 5.
    constexpr float SqrLength() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float l = Length();
        // A length near zero gives the zero vector instead of a division by almost nothing, so
        // callers get length 1 (within rounding) or 0. For example, (3, 4) becomes (0.6, 0.8).
        return l > 1e-12f ? Vector2{x / l, y / l} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Sets depth to 0, so passing a Vector3 through xy() and back loses its z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like a 2D engine

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float l = Length();
        return l > 1e-12f ? Vector3{x / l, y / l, z / l} : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    // Steps from `current` toward `target` by at most `maxDelta`, landing on the
    // target instead of passing it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float dist = d.Length();
        // The second test matters when maxDelta is negative: it keeps a zero distance out of the
        // division below. From the origin toward (3, 4, 0), a maxDelta of 2 gives (1.2, 1.6, 0),
        // and 5 or more returns the target exactly.
        if (dist <= maxDelta || dist < 1e-12f) return target;
        return current + d / dist * maxDelta;
    }
    // t is not clamped: 0 gives a, 1.5 goes half the distance past b.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included; white leaves a colour as it is.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // A channel of 0..1 (clamped) as a byte of 0..255, rounded.
    static constexpr uint8_t ToByte(float channel) {
        // Adding 0.5 turns the cast's truncation into rounding: 0.5 becomes 127.5, then 128.
        // Clamping first keeps the sum at or below 255.5, which still fits a byte.
        return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    static constexpr Color Lerp(Color a, Color b, float t) {
        // With t outside 0..1 the channels can leave that range too, as nothing is clamped here.
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

namespace mathf {
// The upper bound is applied last, so hi wins if lo is greater than hi.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target stops the value from swinging around it: 10 toward 4 by 5 gives 5, and
    // the next step gives 4.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// eps is an absolute difference and does not grow with the values. Near 1000, neighbouring floats
// are about 6e-5 apart, so the default accepts equal values only.
inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }
}  // namespace mathf

// Counts that stop at the ends of int instead of wrapping round.
constexpr int SaturatingAdd(int a, int b) {
    // Widening one operand makes the sum 64-bit, so it cannot overflow before the clamp:
    // 2147483647 + 1 is held at 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}
constexpr int SaturatingMul(int a, int b) {
    // The product of two 32-bit values fits in 64 bits. 100000 * 100000 is clamped to 2147483647,
    // and with one factor negative to INT32_MIN.
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} * b, INT32_MIN, INT32_MAX));
}

}  // namespace engine
