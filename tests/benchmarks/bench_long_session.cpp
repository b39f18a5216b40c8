// Resident size of the whole trainer over a long session with every effect
// on (QRM, deep fast QSB, S7 noise, chirp, straight key, speed, pitch and
// weighting dither), then the time SIGTERM takes to end it. The trainer runs
// as its own process on the offscreen platform with the virtual output
// (DORVANE_AUDIO, "virtual" unless set: paced like a sound card;
// "virtual-fast" plays as fast as it can be made). The resident size is read
// from /proc every ten seconds; what counts is its growth after the first
// minute, which should stay within 2 MB.
//
//   build/tests/benchmarks/bench_long_session [seconds] [exit-only]
//   DORVANE_AUDIO=virtual-fast build/tests/benchmarks/bench_long_session 120
//
// With "requests", the session is 3,000 socket requests (stop, start, play of
// a missing file) instead of a lesson; with "window", the stored window is
// 32767 x 32767 and the trainer is ended right after its first showing.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "common/ProcessUsage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <signal.h>

namespace {

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 300.0;
    const QByteArray mode = argc > 2 ? QByteArray(argv[2]) : QByteArray("lesson");
    const bool requests = mode == "requests";
    const bool window = mode == "window";

    QTemporaryDir config;
    QTemporaryDir runtime;
    QDir().mkpath(config.filePath(QStringLiteral("Pardune Software")));
    QByteArray settings =
        "[Setup]\nLetters=40\nSpeed=2\nNoise%20Level=3\nQRM=1\nQSB=1\nQSB%20Mode=0\nQSB%20Type=1\n"
        "Chirp=1\nStraight%20Key=1\nSpeed%20Step=1\nPitch%20Dither=1\nVariable%20Weighting=1\n"
        "Pause=0\nSession=60\n";
    if (window)
        settings += "[FormState]\nSaved=1\nLeft=0\nTop=0\nRight=32767\nBottom=32767\n";
    if (!writeFile(config.filePath(QStringLiteral("Pardune Software/Dorvane Morse Trainer.conf")), settings)) {
        std::fprintf(stderr, "bench_long_session: cannot write the settings\n");
        return 2;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), config.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (!env.contains(QStringLiteral("DORVANE_AUDIO")))
        env.insert(QStringLiteral("DORVANE_AUDIO"), QStringLiteral("virtual"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString program =
        qEnvironmentVariable("DORVANE_TRAINER", QStringLiteral(DORVANE_BINARY_DIR "/dorvane-trainer"));
    QProcess trainer;
    trainer.setProcessEnvironment(env);
    trainer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    trainer.start(program, requests || window ? QStringList() : QStringList{QStringLiteral("--start")});
    if (!trainer.waitForStarted(10000)) {
        std::fprintf(stderr, "bench_long_session: the trainer did not start\n");
        return 2;
    }
    wait(2000);
    const qint64 pid = trainer.processId();

    QElapsedTimer wall;
    wall.start();
    long atOneMinute = -1;
    long highest = 0;
    if (requests) {
        // Each request is its own client, as a script calling the trainer would be.
        const char* const commands[] = {"--start", "--stop", "--start", "--stop"};
        QProcess client;
        client.setProcessEnvironment(env);
        for (int i = 0; i < 3000; ++i) {
            client.start(program, {QString::fromLatin1(commands[i % 4])});
            client.waitForFinished(20000);
        }
        std::printf("bench_long_session: 3000 requests in %.1f s, resident %ld kB\n",
                    double(wall.elapsed()) / 1000, residentKilobytes(pid));
    } else if (!window) {
        while (wall.elapsed() < qint64(seconds * 1000)) {
            wait(10000);
            const long kb = residentKilobytes(pid);
            if (kb < 0) {
                std::fprintf(stderr, "bench_long_session: the trainer ended early\n");
                return 2;
            }
            if (atOneMinute < 0 && wall.elapsed() >= 60000)
                atOneMinute = kb;
            if (atOneMinute >= 0)
                highest = std::max(highest, kb);
            std::printf("%6.0f s  %7ld kB\n", double(wall.elapsed()) / 1000, kb);
            std::fflush(stdout);
        }
    }

    QElapsedTimer exit;
    exit.start();
    ::kill(pid_t(pid), SIGTERM);
    trainer.waitForFinished(30000);
    const double exitMs = double(exit.nsecsElapsed()) / 1e6;
    if (atOneMinute >= 0)
        std::printf("bench_long_session: resident %ld kB at one minute, highest after it %ld kB: "
                    "growth %.1f MB (target within 2 MB)\n",
                    atOneMinute, highest, double(highest - atOneMinute) / 1024);
    std::printf("bench_long_session: SIGTERM to exit %.0f ms (target within 300 ms), exit status %d\n", exitMs,
                trainer.exitCode());
    return 0;
}
