#include "engine/core/Random.h"

#include "engine/core/Core.h"

namespace engine {

float Rng::Value() {
    // 24 random bits mapped onto [0, 1] so that 1 itself can come up.
    constexpr uint32_t kMax = (1u << 24) - 1;
    return static_cast<float>(static_cast<uint32_t>(gen_() >> 40)) / static_cast<float>(kMax);
}

int Rng::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Rejection keeps the draw unbiased and independent of the library.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = gen_();
    while (r >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

float Random::value() { return Core::Get().random().Value(); }
float Random::Range(float lo, float hi) { return Core::Get().random().Range(lo, hi); }
int Random::Range(int lo, int hi) { return Core::Get().random().Range(lo, hi); }

}  // namespace engine
