// Scoring a typed copy of a 60-minute session: about 15,000 characters of
// random groups, against copies of several qualities. Scoring runs once per
// check on the user-interface thread and should stay well under 100 ms.
//
//   build/tests/benchmarks/bench_copyscore --benchmark_repetitions=5
#include "checking/CopyScore.h"

#include <QRandomGenerator>

#include <cstdio>

#ifdef DORVANE_HAVE_BENCHMARK
#include <benchmark/benchmark.h>

namespace {

constexpr int SessionCharacters = 15000;
const QString Lesson = QStringLiteral("kmrsuaptlowi.njef0yv,g5/q9zh38b?427c1d6x");

QString randomGroups(QRandomGenerator& random)
{
    QString text;
    while (text.size() < SessionCharacters) {
        const int group = int(random.bounded(8)) + 1;
        for (int i = 0; i < group; ++i)
            text += Lesson[int(random.bounded(Lesson.size()))];
        text += QLatin1Char(' ');
    }
    return text;
}

// Errors spread evenly: per mille of wrong, missed and extra characters each.
QString copyOf(const QString& sent, QRandomGenerator& random, int perMille)
{
    QString copy;
    for (const QChar c : sent) {
        const int roll = int(random.bounded(1000));
        if (roll < perMille)
            copy += Lesson[int(random.bounded(Lesson.size()))];
        else if (roll < 2 * perMille)
            continue;
        else if (roll < 3 * perMille)
            copy += QString(c) + Lesson[int(random.bounded(Lesson.size()))];
        else
            copy += c;
    }
    return copy;
}

// range(0): per mille of each kind of error; 1000 stands for a copy of
// something else entirely; -1 for a copy that stops half way.
void BM_ScoreSession(benchmark::State& state)
{
    QRandomGenerator random(20261221);
    const QString sent = randomGroups(random);
    QString copy;
    if (state.range(0) == 1000)
        copy = randomGroups(random);
    else if (state.range(0) < 0)
        copy = copyOf(sent.left(sent.size() / 2), random, 10);
    else
        copy = copyOf(sent, random, int(state.range(0)));
    double accuracy = 0;
    for (auto _ : state) {
        const CopyScore score = CopyScore::score(sent, copy);
        accuracy = score.accuracy();
        benchmark::DoNotOptimize(accuracy);
    }
    state.counters["accuracy %"] = accuracy;
    state.counters["characters"] = double(sent.size());
}
BENCHMARK(BM_ScoreSession)->Arg(0)->Arg(10)->Arg(17)->Arg(33)->Arg(-1)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
#else
int main()
{
    std::puts("Google Benchmark was not found when this was built.");
    return 0;
}
#endif
