// The one seeded generator that all randomness goes through, so that a seed and
// the inputs of each frame replay a run exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Rng {
public:
    explicit Rng(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed) { gen_.seed(seed); }

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [lo, hi], both ends included.
    float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
    // Uniform in [lo, hi): the upper bound is excluded; lo when the range is empty.
    int Range(int lo, int hi);

private:
    std::mt19937_64 gen_;
};

// What components call; draws from the running game's generator.
struct Random {
    static float value();
    static float Range(float lo, float hi);
    static int Range(int lo, int hi);
};

}  // namespace engine
