// Measures on rendered samples, for the tests of synthesised sound.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace synth_probe {

constexpr double kRate = 44100;

inline std::size_t At(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

// Rising zero crossings per second between two times: the pitch of a plain wave.
inline double PitchBetween(const std::vector<float>& s, double from, double to) {
    int crossings = 0;
    for (std::size_t i = At(from) + 1; i < At(to) && i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return crossings / (to - from);
}

inline double Rms(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

// The same between two times.
inline double RmsBetween(const std::vector<float>& s, double from, double to) { return Rms(s, At(from), At(to)); }

inline float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

// Mean difference between neighbours: grows with the high frequencies.
inline double Roughness(const std::vector<float>& s) {
    double sum = 0;
    for (std::size_t i = 1; i < s.size(); ++i) sum += std::fabs(s[i] - s[i - 1]);
    return s.size() > 1 ? sum / double(s.size() - 1) : 0;
}

}  // namespace synth_probe
