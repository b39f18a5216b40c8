// CPU share of the whole trainer while a lesson plays in real time through
// PortAudio into a private PulseAudio null sink: 25 wpm random groups of all
// 40 characters with noise S5, fading (QSB) and both interfering stations (QRM) on, the
// copy display showing every character. The trainer runs as its own process
// on the offscreen platform (or the one QT_QPA_PLATFORM names). Its user +
// system time, all threads, is read from /proc/PID/stat; each thread's time
// on the CPU (schedstat, in nanoseconds) and its wake-ups (voluntary and
// involuntary context switches) from /proc/PID/task. The target is at most
// 0.8 % of one core.
//
// With DORVANE_PEER set to another trainer, each run plays ours and then the
// peer, so that both see the same load; the summary gives medians with
// min–max.
//
//   build/tests/benchmarks/bench_trainer_playback [seconds] [runs]
//   DORVANE_TRAINER=other/dorvane-trainer build/tests/benchmarks/bench_trainer_playback
//   DORVANE_PEER=/work/base/build/dorvane-trainer build/tests/benchmarks/bench_trainer_playback 30 5

#include "tests/common/PulseServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "common/ProcessUsage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <unistd.h>

namespace {

// Both figures are running totals since the thread began, so they mean something only as the
// difference between two readings.
struct ThreadUse {
    double cpuSeconds = 0;
    qint64 switches = 0;
};

// Each thread by a name that stays the same from run to run: "main" for the
// first, else its name and its place among the threads of that name, oldest
// first ("dorvane-trainer#2").
QMap<QString, ThreadUse> threadUse(qint64 pid)
{
    // The start time and thread id are kept beside the use only to put the threads in a fixed
    // order before they get their names.
    struct Seen {
        QString name;
        qint64 started = 0;
        qint64 tid = 0;
        ThreadUse use;
    };
    std::vector<Seen> seen;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        Seen thread;
        thread.tid = tid.toLongLong();
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        // A thread can end between the folder listing and these opens. It is then left out of the
        // result altogether rather than entered with zeros.
        if (!stat.open(QIODevice::ReadOnly) || !schedstat.open(QIODevice::ReadOnly)
            || !status.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The name stands in parentheses and may itself hold spaces or parentheses, so it is cut
        // from the first '(' to the last ')'. Splitting the whole line at spaces would shift the
        // later fields for such a name.
        thread.name = QString::fromUtf8(text.mid(text.indexOf('(') + 1, text.lastIndexOf(')') - text.indexOf('(') - 1));
        // Splitting starts two characters past the last ')', at the state letter, which is field 3
        // of the stat line. Index 19 is therefore field 22, the start time in clock ticks since
        // boot.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        thread.started = fields.size() > 19 ? fields[19].toLongLong() : 0;
        // The first number in schedstat is the time spent on the CPU in nanoseconds. It is far
        // finer than the clock ticks in stat, which matters for threads that use a few
        // milliseconds in a run.
        thread.use.cpuSeconds = schedstat.readAll().split(' ').value(0).toDouble() / 1e9;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                thread.use.switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        seen.push_back(thread);
    }
    // Threads created within the same clock tick have equal start times, so the thread id decides
    // between them.
    std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
        return a.started != b.started ? a.started < b.started : a.tid < b.tid;
    });
    QMap<QString, ThreadUse> result;
    QMap<QString, int> ofName;
    for (const Seen& thread : seen) {
        QString key = QStringLiteral("main");
        // The first thread's id equals the process id. It is not counted in ofName, so if two
        // further threads share its name they become "dorvane-trainer" and "dorvane-trainer#2",
        // beside "main".
        if (thread.tid != pid) {
            const int place = ++ofName[thread.name];
            key = place == 1 ? thread.name : QStringLiteral("%1#%2").arg(thread.name).arg(place);
        }
        result.insert(key, thread.use);
    }
    return result;
}

// Waits in an event loop rather than sleeping, so that Qt objects of this thread, such as the
// running QProcess, still get their events.
void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// One thread's share while playing.
struct ThreadRate {
    double percent = 0;  // of one core
    double wakeupsPerSecond = 0;
};

struct Run {
    double percent = 0;
    double wakeupsPerSecond = 0;
    QMap<QString, ThreadRate> threads;
};

// Plays one lesson in a fresh process and fills run with its rates. On false, run is left
// untouched and the reason has gone to stderr. The temporary folders are declared before the
// process object, so they outlive it and are removed only after it is gone.
bool playOnce(const QString& program, double seconds, Run& run)
{
    QTemporaryDir config;
    QTemporaryDir runtime;
    QDir().mkpath(config.filePath(QStringLiteral("Pardune Software")));
    QFile settings(config.filePath(QStringLiteral("Pardune Software/Dorvane Morse Trainer.conf")));
    // Speed is an item number, not words per minute: item 0 is 15 wpm and item 13 is 80, so item 2
    // gives the 25 wpm. The space in "Noise Level" is written as %20, the way QSettings escapes
    // keys in its INI format.
    if (!settings.open(QIODevice::WriteOnly)
        || settings.write("[Setup]\nLetters=40\nSpeed=2\nNoise%20Level=2\nQRM=1\nQSB=1\nPause=0\nSession=60\n") < 0) {
        std::fprintf(stderr, "bench_trainer_playback: cannot write the settings\n");
        return false;
    }
    // write() may only have filled QFile's buffer. Closing flushes it, so the trainer finds the
    // complete settings when it starts.
    settings.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("DORVANE_AUDIO"), QStringLiteral("portaudio"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess trainer;
    trainer.setProcessEnvironment(env);
    trainer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    trainer.start(program, {QStringLiteral("--start")});
    if (!trainer.waitForStarted(10000)) {
        std::fprintf(stderr, "bench_trainer_playback: %s did not start\n", qPrintable(program));
        return false;
    }
    // Start-up and the null sink picking the streams up say nothing about playing.
    wait(5000);
    const qint64 pid = trainer.processId();
    const double before = processCpuSeconds(pid);
    // The thread readings are taken inside the two process readings, and all are divided by the
    // same elapsed time.
    const QMap<QString, ThreadUse> threadsBefore = threadUse(pid);
    QElapsedTimer wall;
    wall.start();
    wait(int(seconds * 1000));
    const QMap<QString, ThreadUse> threadsAfter = threadUse(pid);
    const double after = processCpuSeconds(pid);
    // The time actually passed is used, not the seconds asked for, since the timer may fire late
    // on a loaded machine.
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    trainer.terminate();
    trainer.waitForFinished(10000);
    if (before < 0 || after < 0) {
        std::fprintf(stderr, "bench_trainer_playback: the trainer ended early\n");
        return false;
    }
    // For example, 0.24 s of CPU time over 30 s is 0.8 %. Threads running in parallel add up, so
    // the figure can exceed 100.
    run.percent = 100.0 * (after - before) / elapsed;
    qint64 switches = 0;
    for (auto it = threadsAfter.begin(); it != threadsAfter.end(); ++it) {
        // A thread that began during the measurement has no earlier reading. value() then returns
        // zeros, and its whole use counts towards this run.
        const ThreadUse start = threadsBefore.value(it.key());
        const qint64 woke = it.value().switches - start.switches;
        run.threads[it.key()] = {100.0 * (it.value().cpuSeconds - start.cpuSeconds) / elapsed, double(woke) / elapsed};
        switches += woke;
    }
    // The wake-ups are the sum over the threads present at the end, while run.percent comes from
    // the process's own total. The thread rows therefore need not add up to that percentage.
    run.wakeupsPerSecond = double(switches) / elapsed;
    return true;
}

// Takes a copy because it sorts. An even count gives the mean of the middle two: 0.7, 0.8, 0.9 and
// 1.0 give 0.85. An empty list gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Formats as "median (least–most)". The list must not be empty, since the least and most are
// dereferenced directly.
QString spread(const std::vector<double>& values, int decimals)
{
    return QStringLiteral("%1 (%2–%3)")
        .arg(median(values), 0, 'f', decimals)
        .arg(*std::min_element(values.begin(), values.end()), 0, 'f', decimals)
        .arg(*std::max_element(values.begin(), values.end()), 0, 'f', decimals);
}

void printRun(const QString& label, const Run& run)
{
    std::printf("  %s: %.3f %% of one core, %.1f wake-ups a second\n", qPrintable(label), run.percent,
                run.wakeupsPerSecond);
    for (auto it = run.threads.begin(); it != run.threads.end(); ++it) {
        // Threads that neither woke nor used a noticeable share are left out, to keep the list
        // short.
        if (it.value().percent >= 0.005 || it.value().wakeupsPerSecond > 0)
            std::printf("    %-22s %.3f %%  %.1f wake-ups a second\n", qPrintable(it.key()), it.value().percent,
                        it.value().wakeupsPerSecond);
    }
}

void printSummary(const QString& label, const std::vector<Run>& runs)
{
    std::vector<double> percent;
    std::vector<double> wakeups;
    // Both maps get their entries together, so they hold the same keys and no list is empty. A
    // thread seen in only some runs has its median taken over those runs alone.
    QMap<QString, std::vector<double>> threadPercent;
    QMap<QString, std::vector<double>> threadWakeups;
    for (const Run& run : runs) {
        percent.push_back(run.percent);
        wakeups.push_back(run.wakeupsPerSecond);
        for (auto it = run.threads.begin(); it != run.threads.end(); ++it) {
            threadPercent[it.key()].push_back(it.value().percent);
            threadWakeups[it.key()].push_back(it.value().wakeupsPerSecond);
        }
    }
    std::printf("%s, median of %zu (min–max): %s %% of one core, %s wake-ups a second\n", qPrintable(label),
                runs.size(), qPrintable(spread(percent, 3)), qPrintable(spread(wakeups, 1)));
    for (auto it = threadPercent.begin(); it != threadPercent.end(); ++it) {
        // Stricter on wake-ups than the listing of a single run: a thread below 0.005 % appears
        // only if its median reaches one wake-up in two seconds.
        if (median(it.value()) >= 0.005 || median(threadWakeups.value(it.key())) >= 0.5)
            std::printf("    %-22s %s %%  %s wake-ups a second\n", qPrintable(it.key()),
                        qPrintable(spread(it.value(), 3)), qPrintable(spread(threadWakeups.value(it.key()), 1)));
    }
}

}  // namespace

// Exits with 0 when the target is met, 1 when it is missed and 2 when the sound server or a run
// failed. A failed run ends everything without a summary.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 30.0;
    // At least one run is made, even for 0 or text that is not a number, so the summary always has
    // values to work on.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;

    PulseServer server;
    QString error;
    if (!server.start(&error) || !server.startRecording(QStringLiteral("/dev/null"), &error)) {
        std::fprintf(stderr, "bench_trainer_playback: %s\n", qPrintable(error));
        return 2;
    }
    const QString ours = qEnvironmentVariable("DORVANE_TRAINER", QStringLiteral(DORVANE_BINARY_DIR "/dorvane-trainer"));
    const QString peer = qEnvironmentVariable("DORVANE_PEER");
    std::vector<Run> ourRuns;
    std::vector<Run> peerRuns;
    for (int i = 0; i < runs; ++i) {
        Run run;
        if (!playOnce(ours, seconds, run))
            return 2;
        printRun(QStringLiteral("run %1, ours").arg(i + 1), run);
        ourRuns.push_back(run);
        if (!peer.isEmpty()) {
            Run other;
            if (!playOnce(peer, seconds, other))
                return 2;
            printRun(QStringLiteral("run %1, peer").arg(i + 1), other);
            peerRuns.push_back(other);
        }
    }
    std::printf("bench_trainer_playback: %.0f s of a 25 wpm lesson with noise S5, QSB and QRM through PortAudio "
                "(target at most 0.8 %% of one core)\n",
                seconds);
    printSummary(QStringLiteral("ours"), ourRuns);
    if (!peerRuns.empty())
        printSummary(QStringLiteral("peer (%1)").arg(peer), peerRuns);
    // Only our own runs decide the exit code; the peer is there for comparison. The unrounded
    // median is compared, so 0.8004 prints as 0.800 and still misses the target.
    std::vector<double> percent;
    for (const Run& run : ourRuns)
        percent.push_back(run.percent);
    return median(percent) <= 0.8 ? 0 : 1;
}
