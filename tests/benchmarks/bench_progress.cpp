// Opening the progress window on a history of 5,000 checked sessions: the
// chart's points and the per-character table are read from the database and
// the window is drawn once. Should stay under half a second. Also the check
// of a 60-minute session's copy in its window: scoring, marking and drawing.
//
//   build/tests/benchmarks/bench_progress --benchmark_repetitions=5
#include "history/SessionHistory.h"
#include "checking/window/TCheckCopyForm.h"
#include "progress/window/TProgressForm.h"

#include <QPlainTextEdit>

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

#ifdef DORVANE_HAVE_BENCHMARK
#include <benchmark/benchmark.h>

namespace {

constexpr int Sessions = 5000;
const QString Lesson = QStringLiteral("kmrsuaptlowi.njef0yv,g5/q9zh38b?427c1d6x");

void fill(SessionHistory& history)
{
    QRandomGenerator random(20261221);
    const QDateTime start(QDate(2026, 1, 1), QTime(18, 0));
    for (int i = 0; i < Sessions; ++i) {
        SessionHistory::Session session;
        session.startedAt = start.addSecs(qint64(i) * 3600);
        session.mode = "Random groups";
        session.characterWpm = 25;
        session.effectiveWpm = 18;
        session.characterCount = 2 + i * 38 / Sessions;
        session.lesson = Lesson.left(session.characterCount);
        session.durationSeconds = 300;
        QString sent;
        while (sent.size() < 600)
            sent += session.lesson[int(random.bounded(session.lesson.size()))] +
                    (random.bounded(5) == 0 ? QStringLiteral(" ") : QString());
        session.charactersSent = int(sent.size());
        session.sentText = sent;
        const qint64 id = history.addSession(session);
        QList<SessionHistory::CharacterTally> tallies;
        for (const QChar c : session.lesson) {
            const int sentCount = 15;
            const int right = 10 + int(random.bounded(6));
            tallies.append({QString(c), sentCount, right, sentCount - right, 0});
        }
        history.storeCheck(id, sent, 80.0 + random.bounded(20.0), tallies);
    }
}

void BM_OpenProgressWindow(benchmark::State& state)
{
    QTemporaryDir dir;
    SessionHistory history(dir.filePath("history.sqlite"));
    if (!history.open()) {
        state.SkipWithError(qPrintable(history.errorString()));
        return;
    }
    fill(history);
    for (auto _ : state) {
        TProgressForm form(&history);
        form.show();
        form.grab();  // one full drawing, chart included
        benchmark::DoNotOptimize(&form);
    }
    state.counters["sessions"] = Sessions;
}
BENCHMARK(BM_OpenProgressWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// About 15,000 characters of random groups and a copy with one error in
// thirty of each kind (about 90 %).
void BM_CheckSessionCopy(benchmark::State& state)
{
    QRandomGenerator random(20261221);
    QString sent;
    while (sent.size() < 15000) {
        const int group = int(random.bounded(8)) + 1;
        for (int i = 0; i < group; ++i)
            sent += Lesson[int(random.bounded(Lesson.size()))];
        sent += QLatin1Char(' ');
    }
    QString copy;
    for (const QChar c : sent) {
        const int roll = int(random.bounded(100));
        if (roll < 3)
            copy += Lesson[int(random.bounded(Lesson.size()))];
        else if (roll < 6)
            continue;
        else if (roll < 9)
            copy += QString(c) + QLatin1Char('e');
        else
            copy += c;
    }
    TCheckCopyForm form;
    form.show();
    form.SetSession({sent, true, 40, 40});
    form.CopyEdit->setPlainText(copy);
    for (auto _ : state) {
        form.CheckButtonClick();
        form.grab();
    }
    state.counters["accuracy %"] = form.score().accuracy();
}
BENCHMARK(BM_CheckSessionCopy)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
#else
int main()
{
    std::puts("Google Benchmark was not found when this was built.");
    return 0;
}
#endif
