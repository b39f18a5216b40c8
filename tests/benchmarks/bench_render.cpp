// Render and mix throughput for the character stream of a random-groups
// session, in seconds of audio per CPU second:
//   bench_render --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "alphabet/CharacterTable.h"
#include "signal/MorseCode.h"
#include "signal/RandomNumber.h"
#include "signal/SineToneCache.h"

#include <memory>
#include <vector>

#ifdef DORVANE_HAVE_BENCHMARK
#include <benchmark/benchmark.h>

namespace {

constexpr int BlockValues = 2205000 / 2;  // one output block of the send cycle
constexpr int Wpm = 25;
constexpr int Pitch = 750;
constexpr int NoiseS5 = 6400;
constexpr int LevelS5 = 62;

struct Conditions {
    bool straightKey = false;
    bool chirp = false;
    bool variableWeight = false;
    bool dither = false;  // speed (0..10 wpm) and pitch (-24..+25 Hz) dither on every item
};

void renderStream(benchmark::State& state, Conditions conditions)
{
    // The lesson: every built-in character, drawn as the send cycle draws them.
    const auto& order = LearningOrder::standard();
    std::vector<const MorseEntry*> lesson;
    for (const MorseEntry& entry : order)
        lesson.push_back(&entry);
    const RandomNumber random(20261220);
    int countdown = random.Next(8) + 1;
    auto output = std::make_unique<std::int16_t[]>(BlockValues);
    SineToneCache::clear();

    RendererOptions::Chirp = conditions.chirp;
    SetVariableWeight(conditions.variableWeight);
    SetFistQuality(1);
    int speedDither = 0;
    int pitchDither = 25;
    std::int64_t values = 0;
    for (auto _ : state) {
        const int item = NextGroupItem(countdown, random, int(lesson.size()), false);
        if (conditions.dither) {
            speedDither = random.Next(11);
            pitchDither = random.Next(50);
        }
        MorseCode code(*lesson[size_t(item)], Wpm - speedDither, Pitch + 25 - pitchDither, 1000);
        RendererOptions::StraightKey = conditions.straightKey;
        code.MixInto(output.get(), NoiseS5, false, LevelS5);
        benchmark::DoNotOptimize(output[size_t(code.SlotLength() - 1)]);
        values += code.SlotLength();
    }
    RendererOptions::StraightKey = false;
    RendererOptions::Chirp = false;
    SetVariableWeight(false);
    SetFistQuality(0);

    // Rates are divided by the CPU time of the run.
    const double audioSeconds = double(values) / 2 / 44100;
    state.counters["audio_s_per_cpu_s"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
    state.counters["cached_tones"] = double(SineToneCache::cachedTones());
    state.counters["cache_MiB"] = double(SineToneCache::cachedBytes()) / (1 << 20);
    state.SetItemsProcessed(state.iterations());
}

void BM_Plain(benchmark::State& state) { renderStream(state, {}); }
void BM_StraightKeyChirpWeight(benchmark::State& state) { renderStream(state, {true, true, true, false}); }
void BM_EverythingWithDither(benchmark::State& state) { renderStream(state, {true, true, true, true}); }

// One tone computed afresh every time: what the cache saves.
void BM_FreshDashTone(benchmark::State& state)
{
    std::vector<std::int16_t> out(3 * 4232);
    for (auto _ : state) {
        SineToneCache::computeTone(out.data(), 3 * 4232, Pitch, false);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["audio_s_per_cpu_s"] =
        benchmark::Counter(double(state.iterations()) * 3 * 4232 / 2 / 44100, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_Plain);
BENCHMARK(BM_StraightKeyChirpWeight);
BENCHMARK(BM_EverythingWithDither);
BENCHMARK(BM_FreshDashTone);
BENCHMARK_MAIN();

#else
#include <cstdio>
int main()
{
    std::puts("bench_render: built without Google Benchmark");
    return 0;
}
#endif
