// How often an idle trainer wakes: the window open, no session, no station
// sounding. The trainer runs as its own process on the offscreen platform (or
// the one QT_QPA_PLATFORM names), once on the virtual backend and once through
// PortAudio into a private PulseAudio null sink. After it has settled, the
// context switches of all its threads (voluntary and not, from
// /proc/PID/task/*/status) and its user + system time are counted over the
// measuring time; the threads that woke are listed. The target is fewer than
// 2 wake-ups in 10 seconds.
//
//   build/tests/benchmarks/bench_idle [seconds] [virtual|portaudio]
//   DORVANE_TRAINER=other/dorvane-trainer build/tests/benchmarks/bench_idle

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

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace {

// Context switches per thread, keyed by "tid name".
QMap<QString, qint64> switchesByThread(qint64 pid)
{
    QMap<QString, qint64> result;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        QString name;
        qint64 switches = 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Name:"))
                name = QString::fromUtf8(line.mid(5).trimmed());
            else if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        result.insert(tid + QLatin1Char(' ') + name, switches);
    }
    return result;
}

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool measure(const QString& backend, double seconds)
{
    std::unique_ptr<PulseServer> server;
    if (backend == QLatin1String("portaudio")) {
        server = std::make_unique<PulseServer>();
        QString error;
        if (!server->start(&error)) {
            std::fprintf(stderr, "bench_idle: %s\n", qPrintable(error));
            return false;
        }
    }
    QTemporaryDir config;
    QTemporaryDir runtime;
    QDir().mkpath(config.filePath(QStringLiteral("Pardune Software")));
    QFile settings(config.filePath(QStringLiteral("Pardune Software/Dorvane Morse Trainer.conf")));
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[Setup]\nLetters=40\nSpeed=2\nQRM=1\n") < 0)
        return false;
    settings.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("DORVANE_AUDIO"), backend);
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess trainer;
    trainer.setProcessEnvironment(env);
    trainer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    trainer.start(qEnvironmentVariable("DORVANE_TRAINER", QStringLiteral(DORVANE_BINARY_DIR "/dorvane-trainer")), {});
    if (!trainer.waitForStarted(10000)) {
        std::fprintf(stderr, "bench_idle: the trainer did not start\n");
        return false;
    }
    wait(5000);
    const qint64 pid = trainer.processId();
    const double cpuBefore = processCpuSeconds(pid);
    const QMap<QString, qint64> before = switchesByThread(pid);
    QElapsedTimer wall;
    wall.start();
    wait(int(seconds * 1000));
    const QMap<QString, qint64> after = switchesByThread(pid);
    const double cpuAfter = processCpuSeconds(pid);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    trainer.terminate();
    trainer.waitForFinished(10000);
    if (cpuBefore < 0 || cpuAfter < 0) {
        std::fprintf(stderr, "bench_idle: the trainer ended early\n");
        return false;
    }
    qint64 total = 0;
    QStringList woke;
    for (auto it = after.begin(); it != after.end(); ++it) {
        const qint64 n = it.value() - before.value(it.key(), 0);
        total += n;
        if (n > 0)
            woke << QStringLiteral("%1: %2").arg(it.key()).arg(n);
    }
    std::printf("bench_idle %s: %.1f s idle, %lld wake-ups (%.1f per 10 s, target under 2), CPU %.3f s = %.3f %% "
                "of one core\n",
                qPrintable(backend), elapsed, static_cast<long long>(total), 10.0 * double(total) / elapsed,
                cpuAfter - cpuBefore, 100.0 * (cpuAfter - cpuBefore) / elapsed);
    if (!woke.isEmpty())
        std::printf("  threads that woke: %s\n", qPrintable(woke.join(QStringLiteral(", "))));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    QStringList backends{QStringLiteral("virtual"), QStringLiteral("portaudio")};
    if (argc > 2)
        backends = {QString::fromLocal8Bit(argv[2])};
    bool ok = true;
    for (const QString& backend : backends)
        ok = measure(backend, seconds) && ok;
    return ok ? 0 : 2;
}
