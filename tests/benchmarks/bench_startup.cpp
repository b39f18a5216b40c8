// How fast the trainer starts and how much memory it holds then. Each run
// starts the program with fresh settings, data and runtime folders, on a
// private Xvfb, playing through PortAudio into a private PulseAudio null
// sink. Measured per run:
//   - the wall time from starting the process to the first reply on its
//     local socket (a "stop" request, answered by the window's event loop);
//   - the process's user + system time at that moment;
//   - VmRSS at that moment, one second and five seconds later (whatever the
//     window leaves for after its first showing has run, and the idle sound
//     output has paused), and one second after a session of a few seconds
//     was started and stopped on the socket.
// Several programs can be given; their runs are interleaved, and each figure
// is reported as the median with the range. Targets: under 120 ms to the
// answer, at most 45 MB resident.
//
//   build/tests/benchmarks/bench_startup [runs] [program...]
//   DORVANE_BENCH_AUDIO=virtual build/tests/benchmarks/bench_startup   (no PortAudio: for comparison)
//   build/tests/benchmarks/bench_startup 5 /work/base/build/dorvane-trainer build/dorvane-trainer

#include "tests/common/PrivateXServer.h"
#include "tests/common/PulseServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "common/ProcessUsage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <unistd.h>

namespace {

// VmRSS in MB (10^6 bytes), -1 when the process is gone.
double residentMegabytes(qint64 pid)
{
    const long kilobytes = residentKilobytes(pid);
    return kilobytes < 0 ? -1 : kilobytes * 1024.0 / 1e6;
}

struct Run {
    double answerMs = -1;
    double cpuMs = -1;
    double rssAtAnswer = -1;
    double rssSettled = -1;
    double rssIdle = -1;
    double rssAfterSession = -1;
};

// One request on the trainer's socket; true when it was accepted.
bool ask(const QString& socketPath, const QByteArray& request)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(5000))
        return false;
    socket.write(request + '\n');
    socket.waitForBytesWritten(1000);
    while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState)
        socket.waitForReadyRead(20000);
    return socket.canReadLine() && socket.readLine().trimmed() == "ok";
}

// One start of the program; false when it did not answer within 20 s.
bool startOnce(const QString& program, Run* run)
{
    QTemporaryDir config;
    QTemporaryDir data;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socketPath = runtime.filePath(QStringLiteral("dorvane-trainer.sock"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess trainer;
    trainer.setProcessEnvironment(env);
    trainer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    trainer.setStandardOutputFile(QProcess::nullDevice());

    QElapsedTimer clock;
    clock.start();
    trainer.start(program, {});
    if (!trainer.waitForStarted(10000)) {
        std::fprintf(stderr, "bench_startup: %s did not start\n", qPrintable(program));
        return false;
    }
    const qint64 pid = trainer.processId();
    bool answered = false;
    while (!answered && clock.elapsed() < 20000 && trainer.state() == QProcess::Running) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (!socket.waitForConnected(50)) {
            QThread::usleep(500);
            continue;
        }
        socket.write("stop\n");
        socket.waitForBytesWritten(1000);
        while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState)
            socket.waitForReadyRead(20000);
        answered = socket.canReadLine();
        if (answered) {
            run->answerMs = double(clock.nsecsElapsed()) / 1e6;
            run->cpuMs = processCpuSeconds(pid) * 1000.0;
            run->rssAtAnswer = residentMegabytes(pid);
        }
    }
    bool played = false;
    if (answered) {
        QThread::msleep(1000);
        run->rssSettled = residentMegabytes(pid);
        QThread::msleep(4000);
        run->rssIdle = residentMegabytes(pid);
        played = ask(socketPath, "start");
        QThread::msleep(3000);
        played = ask(socketPath, "stop") && played;
        QThread::msleep(1000);
        run->rssAfterSession = residentMegabytes(pid);
    }
    trainer.terminate();
    if (!trainer.waitForFinished(10000)) {
        trainer.kill();
        trainer.waitForFinished(5000);
    }
    if (!answered)
        std::fprintf(stderr, "bench_startup: %s did not answer on %s\n", qPrintable(program),
                     qPrintable(socketPath));
    else if (!played)
        std::fprintf(stderr, "bench_startup: %s refused to start or stop a session\n", qPrintable(program));
    return answered && played;
}

QString summary(std::vector<double> values, const char* format)
{
    if (values.empty())
        return QStringLiteral("-");
    std::sort(values.begin(), values.end());
    const double median = values.size() % 2 ? values[values.size() / 2]
                                            : (values[values.size() / 2 - 1] + values[values.size() / 2]) / 2;
    return QString::asprintf(format, median) + QStringLiteral(" (")
           + QString::asprintf(format, values.front()) + QStringLiteral("–")
           + QString::asprintf(format, values.back()) + QStringLiteral(")");
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QStringList programs;
    for (int i = 2; i < argc; ++i)
        programs << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
    if (programs.isEmpty())
        programs << QStringLiteral(DORVANE_BINARY_DIR "/dorvane-trainer");

    PulseServer pulse;
    QString error;
    if (!pulse.start(&error)) {
        std::fprintf(stderr, "bench_startup: %s\n", qPrintable(error));
        return 2;
    }
    const QByteArray audio = qEnvironmentVariable("DORVANE_BENCH_AUDIO", QStringLiteral("portaudio")).toLocal8Bit();
    const pid_t xvfb = PrivateX::startXvfb(audio.constData());
    if (xvfb < 0)
        return 2;

    std::printf("bench_startup: %d runs each, interleaved, audio %s, load %s at the start\n", runs, audio.constData(),
                qPrintable(loadAverage()));
    std::vector<std::vector<Run>> results(programs.size());
    bool ok = true;
    // One unmeasured start each first, so that every run finds the files cached.
    for (const QString& program : programs) {
        Run warm;
        ok = startOnce(program, &warm) && ok;
    }
    for (int r = 0; r < runs && ok; ++r)
        for (qsizetype p = 0; p < programs.size(); ++p) {
            Run run;
            if (!startOnce(programs[p], &run)) {
                ok = false;
                break;
            }
            results[p].push_back(run);
        }
    PrivateX::stop(xvfb);

    for (qsizetype p = 0; p < programs.size(); ++p) {
        std::vector<double> answer, cpu, rss, settled, idle, session;
        for (const Run& run : results[p]) {
            answer.push_back(run.answerMs);
            cpu.push_back(run.cpuMs);
            rss.push_back(run.rssAtAnswer);
            settled.push_back(run.rssSettled);
            idle.push_back(run.rssIdle);
            session.push_back(run.rssAfterSession);
        }
        std::printf("%s\n  to the answer %s ms (target < 120), CPU then %s ms\n"
                    "  VmRSS (target <= 45 MB) at the answer %s MB, 1 s later %s MB, 5 s later %s MB,\n"
                    "  after a session %s MB\n",
                    qPrintable(programs[p]), qPrintable(summary(answer, "%.1f")), qPrintable(summary(cpu, "%.0f")),
                    qPrintable(summary(rss, "%.1f")), qPrintable(summary(settled, "%.1f")),
                    qPrintable(summary(idle, "%.1f")), qPrintable(summary(session, "%.1f")));
    }
    std::printf("load %s at the end\n", qPrintable(loadAverage()));
    return ok ? 0 : 2;
}
