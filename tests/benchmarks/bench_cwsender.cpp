// Render throughput of the interfering-station renderer, in seconds of audio
// per CPU second, for random QRM texts:
//   bench_cwsender --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "sender/CWCharacterTable.h"
#include "sender/CWMorseCode.h"
#include "sender/TCWSender.h"
#include "signal/RuntimeRandom.h"

#include <memory>
#include <span>

#ifdef DORVANE_HAVE_BENCHMARK
#include <benchmark/benchmark.h>

namespace {

struct Conditions {
    int speed = 25;
    int flags = 0;
    int noise = 0;
    int carrier = 0;
};

void renderStream(benchmark::State& state, Conditions c)
{
    auto block = std::make_unique<std::int16_t[]>(TCWSender::BlockBytes / 2);
    const std::span<std::int16_t> out(block.get(), TCWSender::BlockBytes / 2);
    RuntimeRandom::seed(20261220);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        // Letters and digits as MakeQrmText would give them, plus word spaces.
        const int row = RuntimeRandom::draw() % (CWSpaceRow + 1);
        CWMorseCode code(CWCharacterTable()[size_t(row)], c.speed, c.flags, 575, c.carrier, out,
                         c.noise, 3750, 800);
        benchmark::DoNotOptimize(block[size_t(code.ByteLength() / 2 - 1)]);
        bytes += code.ByteLength();
    }
    const double audioSeconds = double(bytes) / 4 / 44100;
    state.counters["audio_s_per_cpu_s"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations());
}

// The main window's stations: S6, clean tone, 25 wpm.
void BM_QrmStation(benchmark::State& state) { renderStream(state, {}); }
// 15 wpm: dashes carry echoes.
void BM_SlowWithEchoes(benchmark::State& state) { renderStream(state, {15, 0, 0, 0}); }
// Everything on: noise, carrier, buzz, staccato, chirp.
void BM_Everything(benchmark::State& state)
{
    renderStream(state, {15, CWMorseCode::ChirpFlag | CWMorseCode::BuzzFlag | CWMorseCode::StaccatoFlag,
                         5, 2000});
}

}  // namespace

BENCHMARK(BM_QrmStation);
BENCHMARK(BM_SlowWithEchoes);
BENCHMARK(BM_Everything);
BENCHMARK_MAIN();

#else
#include <cstdio>
int main()
{
    std::puts("bench_cwsender: built without Google Benchmark");
    return 0;
}
#endif
