// How often an idle trainer wakes: the window open, no session, no station
// sounding. The trainer runs as its own process on the offscreen platform (or
// the one QT_QPA_PLATFORM names), once on the virtual backend and once through
// PortAudio into a private PulseAudio null sink. After it has settled, the
// context switches of all its threads (voluntary and not, from
// /proc/PID/task/*/status) and its user + system time are counted over the
// measuring time; the threads that woke are listed. The target is fewer than
// 2 wake-ups in 10 seconds.
//
// "practice" measures the practice windows left open with nothing keyed or
// sounding, through PortAudio: Sending Practice with its sidetone, and
// Instant Recognition with an item played and its answer awaited. Each runs
// as a process of its own (this program again, hosting the one window),
// interleaved five times with the main window as the anchor; reported are the
// medians with min and max of the wake-ups a second, of the window's CPU and
// of the sound server's. The target is under 20 wake-ups a second and under
// 0.2 % of a core for the window and the server together.
//
//   build/tests/benchmarks/bench_idle [seconds] [virtual|portaudio|practice [runs]]
//   DORVANE_TRAINER=other/dorvane-trainer build/tests/benchmarks/bench_idle

#include "alphabet/LearningOrder.h"
#include "keying/MorseCodebook.h"
#include "keying/window/TSendingPracticeForm.h"
#include "practice/window/TRecognitionForm.h"
#include "signal/RandomNumber.h"
#include "store/TrainerSettings.h"
#include "tests/common/PulseServer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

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

// Seconds on a CPU of all a process's threads, from the scheduler's own
// nanosecond count (/proc/PID/task/*/schedstat): the tenths of a per cent an
// idle window uses are below the clock ticks of /proc/PID/stat. -1 once the
// process is gone.
double scheduledSeconds(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    if (!tasks.exists())
        return -1;
    qint64 nanoseconds = 0;
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            nanoseconds += schedstat.readAll().split(' ').value(0).toLongLong();
    }
    return double(nanoseconds) / 1e9;
}

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// What one process did over the measuring time.
struct Sample {
    double seconds = 0;
    qint64 wakeUps = 0;
    double cpuSeconds = 0;        // the trainer's (or the window's host's)
    double serverCpuSeconds = 0;  // the sound server's; 0 on the virtual backend
    QStringList woke;             // "tid name: n" of each thread that woke
};

// What is measured: the trainer's main window on `backend`, or one practice
// window ("sending", "recognition") hosted by this program through PortAudio.
bool measure(const QString& backend, const QString& window, double seconds, Sample& sample)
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
    if (window.isEmpty())
        trainer.start(qEnvironmentVariable("DORVANE_TRAINER", QStringLiteral(DORVANE_BINARY_DIR "/dorvane-trainer")), {});
    else
        trainer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--host"), window});
    if (!trainer.waitForStarted(10000)) {
        std::fprintf(stderr, "bench_idle: the trainer did not start\n");
        return false;
    }
    // Long enough for a drill's first item to end and the output to have
    // been quiet for more than a second after it.
    wait(5000);
    const qint64 pid = trainer.processId();
    const qint64 serverPid = server ? server->processId() : 0;
    const double cpuBefore = scheduledSeconds(pid);
    const double serverBefore = serverPid ? scheduledSeconds(serverPid) : 0;
    const QMap<QString, qint64> before = switchesByThread(pid);
    QElapsedTimer wall;
    wall.start();
    wait(int(seconds * 1000));
    const QMap<QString, qint64> after = switchesByThread(pid);
    const double cpuAfter = scheduledSeconds(pid);
    const double serverAfter = serverPid ? scheduledSeconds(serverPid) : 0;
    sample.seconds = double(wall.nsecsElapsed()) / 1e9;
    trainer.terminate();
    trainer.waitForFinished(10000);
    if (cpuBefore < 0 || cpuAfter < 0 || serverBefore < 0 || serverAfter < 0) {
        std::fprintf(stderr, "bench_idle: the trainer or the sound server ended early\n");
        return false;
    }
    sample.cpuSeconds = cpuAfter - cpuBefore;
    sample.serverCpuSeconds = serverAfter - serverBefore;
    sample.wakeUps = 0;
    sample.woke.clear();
    for (auto it = after.begin(); it != after.end(); ++it) {
        const qint64 n = it.value() - before.value(it.key(), 0);
        sample.wakeUps += n;
        if (n > 0)
            sample.woke << QStringLiteral("%1: %2").arg(it.key()).arg(n);
    }
    return true;
}

bool measureMainWindow(const QString& backend, double seconds)
{
    Sample sample;
    if (!measure(backend, QString(), seconds, sample))
        return false;
    std::printf("bench_idle %s: %.1f s idle, %lld wake-ups (%.1f per 10 s, target under 2), CPU %.3f s = %.3f %% "
                "of one core\n",
                qPrintable(backend), sample.seconds, static_cast<long long>(sample.wakeUps),
                10.0 * double(sample.wakeUps) / sample.seconds, sample.cpuSeconds,
                100.0 * sample.cpuSeconds / sample.seconds);
    if (!sample.woke.isEmpty())
        std::printf("  threads that woke: %s\n", qPrintable(sample.woke.join(QStringLiteral(", "))));
    return true;
}

QString spread(std::vector<double> values, int decimals)
{
    std::sort(values.begin(), values.end());
    return QStringLiteral("%1 (%2-%3)")
        .arg(values[values.size() / 2], 0, 'f', decimals)
        .arg(values.front(), 0, 'f', decimals)
        .arg(values.back(), 0, 'f', decimals);
}

// The anchor and the two practice windows, interleaved `runs` times.
bool measurePracticeWindows(double seconds, int runs)
{
    struct Case {
        const char* name;
        QString window;
        std::vector<double> wakeUps, cpu, server, total;
        QStringList lastWoke;
    };
    Case cases[] = {{"main window", QString()},
                    {"Sending Practice, sidetone on", QStringLiteral("sending")},
                    {"Instant Recognition, answer awaited", QStringLiteral("recognition")}};
    for (int run = 0; run < runs; ++run) {
        for (Case& c : cases) {
            Sample sample;
            if (!measure(QStringLiteral("portaudio"), c.window, seconds, sample))
                return false;
            c.wakeUps.push_back(double(sample.wakeUps) / sample.seconds);
            c.cpu.push_back(100.0 * sample.cpuSeconds / sample.seconds);
            c.server.push_back(100.0 * sample.serverCpuSeconds / sample.seconds);
            c.total.push_back(100.0 * (sample.cpuSeconds + sample.serverCpuSeconds) / sample.seconds);
            c.lastWoke = sample.woke;
        }
    }
    bool within = true;
    std::printf("bench_idle practice: PortAudio into the null sink, %.0f s each, medians (min-max) of %d runs\n",
                seconds, runs);
    for (const Case& c : cases) {
        std::printf("  %-36s %s wake-ups/s, CPU %s %% + server %s %% = %s %% of one core\n", c.name,
                    qPrintable(spread(c.wakeUps, 1)), qPrintable(spread(c.cpu, 3)), qPrintable(spread(c.server, 3)),
                    qPrintable(spread(c.total, 3)));
        if (!c.lastWoke.isEmpty())
            std::printf("    threads that woke (last run): %s\n", qPrintable(c.lastWoke.join(QStringLiteral(", "))));
        std::vector<double> wakeUps = c.wakeUps;
        std::vector<double> total = c.total;
        std::sort(wakeUps.begin(), wakeUps.end());
        std::sort(total.begin(), total.end());
        if (!c.window.isEmpty())
            within = within && wakeUps[wakeUps.size() / 2] < 20.0 && total[total.size() / 2] < 0.2;
    }
    std::printf("bench_idle practice: target under 20 wake-ups a second and under 0.2 %% of a core, window and "
                "server together: %s\n",
                within ? "met" : "NOT met");
    return within;
}

// The host of one practice window, left open as a learner leaves it: Sending
// Practice with its sidetone attached and nothing keyed; Instant Recognition
// with its first item played and never answered.
int hostWindow(int argc, char** argv, const QString& window)
{
    QApplication app(argc, argv);
    if (window == QLatin1String("sending")) {
        TrainerSettings settings;
        settings.setSidetone(true);
        TSendingPracticeForm form(settings, MorseCodebook::standard(), nullptr, TSendingPracticeForm::Services{});
        form.show();
        return app.exec();
    }
    if (window == QLatin1String("recognition")) {
        RandomNumber random(20);
        TRecognitionForm form(random, nullptr, TRecognitionForm::Services{});
        form.show();
        TRecognitionForm::Lesson lesson;
        const auto& order = LearningOrder::standard();
        for (int i = 1; i <= 12; ++i)
            lesson.characters.push_back(order[std::size_t(i)]);
        lesson.alphabet.assign(order.begin(), order.end());
        if (!form.StartDrill(lesson))
            return 2;
        return app.exec();
    }
    std::fprintf(stderr, "bench_idle: no window \"%s\" to host\n", qPrintable(window));
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--host") == 0)
        return hostWindow(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (argc > 2 && std::strcmp(argv[2], "practice") == 0)
        return measurePracticeWindows(seconds, argc > 3 ? std::max(1, std::atoi(argv[3])) : 5) ? 0 : 1;
    QStringList backends{QStringLiteral("virtual"), QStringLiteral("portaudio")};
    if (argc > 2)
        backends = {QString::fromLocal8Bit(argv[2])};
    bool ok = true;
    for (const QString& backend : backends)
        ok = measureMainWindow(backend, seconds) && ok;
    return ok ? 0 : 2;
}
