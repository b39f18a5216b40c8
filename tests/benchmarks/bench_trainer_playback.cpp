// CPU share of the whole trainer while a lesson plays in real time through
// PortAudio into a private PulseAudio null sink: 25 wpm random groups of all
// 40 characters with noise S5, fading (QSB) and both interfering stations (QRM) on, the
// copy display showing every character. The trainer runs as its own process
// on the offscreen platform (or the one QT_QPA_PLATFORM names); its user +
// system time, all threads, is read from /proc. The target is at most 0.8 %.
//
//   build/tests/benchmarks/bench_trainer_playback [seconds]
//   DORVANE_TRAINER=other/dorvane-trainer build/tests/benchmarks/bench_trainer_playback

#include "tests/common/PulseServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

// User + system seconds of a process and all its threads so far.
double processCpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which sits in parentheses.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 30.0;

    PulseServer server;
    QString error;
    if (!server.start(&error) || !server.startRecording(QStringLiteral("/dev/null"), &error)) {
        std::fprintf(stderr, "bench_trainer_playback: %s\n", qPrintable(error));
        return 2;
    }
    QTemporaryDir config;
    QTemporaryDir runtime;
    QDir().mkpath(config.filePath(QStringLiteral("Pardune Software")));
    QFile settings(config.filePath(QStringLiteral("Pardune Software/Dorvane Morse Trainer.conf")));
    if (!settings.open(QIODevice::WriteOnly)
        || settings.write("[Setup]\nLetters=40\nSpeed=2\nNoise%20Level=2\nQRM=1\nQSB=1\nPause=0\nSession=60\n") < 0) {
        std::fprintf(stderr, "bench_trainer_playback: cannot write the settings\n");
        return 2;
    }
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
    const QString program = qEnvironmentVariable("DORVANE_TRAINER", QStringLiteral(DORVANE_BINARY_DIR "/dorvane-trainer"));
    trainer.start(program, {QStringLiteral("--start")});
    if (!trainer.waitForStarted(10000)) {
        std::fprintf(stderr, "bench_trainer_playback: the trainer did not start\n");
        return 2;
    }
    // Start-up and the null sink picking the streams up say nothing about playing.
    wait(5000);
    const double before = processCpuSeconds(trainer.processId());
    QElapsedTimer wall;
    wall.start();
    wait(int(seconds * 1000));
    const double after = processCpuSeconds(trainer.processId());
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    trainer.terminate();
    trainer.waitForFinished(10000);
    if (before < 0 || after < 0) {
        std::fprintf(stderr, "bench_trainer_playback: the trainer ended early\n");
        return 2;
    }
    const double percent = 100.0 * (after - before) / elapsed;
    std::printf("bench_trainer_playback: %.1f s of a 25 wpm lesson with noise and QRM through PortAudio: "
                "CPU %.3f s (user + system, all threads) = %.2f %% of one core (target at most 0.8 %%)\n",
                elapsed, after - before, percent);
    return percent <= 0.8 ? 0 : 1;
}
