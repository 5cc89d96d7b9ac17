// The game's own sounds: what making all of them costs at start-up, and per
// clip its cost, length, peak, overall loudness and that of its loudest tenth of
// a second (dB below full scale). With
// NV_SOUND_WAVS=DIR each clip is also written to DIR/<name>.wav to listen to:
//   NV_SOUND_WAVS=/tmp/sounds build/release/bench/nv_bench_sounds --benchmark_filter=Clip
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/audio/GameSounds.h"

namespace {

// Times the making of the whole sound set, then registers one benchmark per clip that times that
// clip alone and measures its levels. In StartUp a new bank each iteration makes the work start
// afresh, and asking for the samples forces each clip to be made inside the timed part. The
// lengths are added up with the timer paused, from zero each time, so the counter is the length of
// one set.
void StartUp(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        engine::ClipBank bank;
        content::AddGameSounds(bank);
        for (const auto& names : {content::GameEffectNames(), content::GameMusicNames()})
            for (const std::string& name : names) bank.Find(name)->samples();  // each made when first played
        state.PauseTiming();
        seconds = 0;
        for (const auto& names : {content::GameEffectNames(), content::GameMusicNames()})
            for (const std::string& name : names) seconds += bank.Find(name)->length();
        state.ResumeTiming();
    }
    state.counters["sound_seconds"] = seconds;
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

// The floor keeps silence finite: 0 gives -180 dB, while 0.5 gives about -6.
double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

// 16-bit PCM.
void WriteWav(const std::string& path, const engine::AudioClip& clip) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return;
    }
    // Lowest byte first, as WAV requires on any machine: 0x0102 in two bytes goes out as 02 01.
    const auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto data = static_cast<uint32_t>(clip.samples().size() * 2);
    const auto rate = static_cast<uint32_t>(clip.sampleRate());
    const auto channels = static_cast<uint32_t>(clip.channels());
    out << "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36.
    put(36 + data, 4);
    out << "WAVEfmt ";
    put(16, 4), put(1, 2), put(channels, 2), put(rate, 4), put(rate * channels * 2, 4), put(channels * 2, 2),
        put(16, 2);
    out << "data";
    put(data, 4);
    // Clamping comes first, since a sample of 1.5 would overflow 16 bits. The signed step keeps
    // the two's complement pattern: -1 becomes -32767, written as 01 80.
    for (float s : clip.samples())
        put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))), 2);
}

void Clip(benchmark::State& state, const std::string& name) {
    engine::AudioClipPtr clip;
    for (auto _ : state) {
        engine::ClipBank bank;
        clip = content::GameSound(bank, name);
    }
    const auto& samples = clip->samples();
    const std::size_t window = static_cast<std::size_t>(clip->sampleRate() / 10);
    double peak = 0, power = 0, windowPower = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double s = samples[i];
        peak = std::max(peak, std::fabs(s));
        power += s * s;
        windowPower += s * s;
        // Drops the sample that has just left the window, so the sum needs no second loop: with a
        // window of 3, index 3 removes sample 0 and leaves 1 to 3.
        if (i >= window) windowPower -= static_cast<double>(samples[i - window]) * samples[i - window];
        loudest = std::max(loudest, windowPower);
    }
    state.counters["seconds"] = clip->length();
    state.counters["peak_dB"] = Decibels(peak);
    state.counters["rms_dB"] = Decibels(std::sqrt(power / static_cast<double>(samples.size())));
    // A clip shorter than the window is averaged over its own length, or it would read too quiet.
    state.counters["loud_dB"] = Decibels(std::sqrt(loudest / static_cast<double>(std::min(window, samples.size()))));
    // Outside the timed loop, so writing the file does not count towards the clip's cost.
    if (const char* dir = std::getenv("NV_SOUND_WAVS")) {
        std::filesystem::create_directories(dir);
        WriteWav(std::string(dir) + "/" + name + ".wav", *clip);
    }
}

// The names come from a call, so registration happens while this constant is initialised, before
// the benchmarks run.
const bool kRegistered = [] {
    for (const auto& names : {content::GameEffectNames(), content::GameMusicNames()})
        for (const std::string& name : names)
            benchmark::RegisterBenchmark(("Clip/" + name).c_str(), Clip, name)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
