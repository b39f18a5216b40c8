#pragma once

// A private PulseAudio daemon with one null sink, for tests and benchmarks
// that play through the real PortAudio path. Everything it needs lives in a
// temporary folder: its runtime and state folders, and a HOME whose .asoundrc
// points ALSA's default device (the one PortAudio opens) at the daemon.
// start() also points this process there (HOME, PULSE_SERVER), so call it
// before the first PortAudio device opens.

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

#if defined(__linux__)
#include <dlfcn.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#endif

class PulseServer {
public:
    static constexpr const char* SinkName = "dorvane_null";

    ~PulseServer() { stop(); }

    // False with the reason in `error` when the daemon cannot be had.
    bool start(QString* error)
    {
        keepSoundLibrariesLoaded();
#if defined(__linux__)
        // What is checked is the sound chain's timing, not the scheduler's
        // fairness to a dozen compilers: where allowed, this process (and the
        // threads it starts from here on, PortAudio's among them) goes ahead.
        (void)::setpriority(PRIO_PROCESS, 0, RecorderNice);
#endif
        if (!dir_.isValid())
            return fail(error, QStringLiteral("no temporary folder"));
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (pulseaudio.isEmpty())
            return fail(error, QStringLiteral("pulseaudio is not installed (scripts/test installs it)"));
        if (QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
            return fail(error, QStringLiteral("pactl is not installed (pulseaudio-utils)"));

        const QString home = dir_.filePath(QStringLiteral("home"));
        const QString runtime = dir_.filePath(QStringLiteral("runtime"));
        for (const QString& path : {home, runtime, dir_.filePath(QStringLiteral("state"))})
            QDir().mkpath(path);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile asoundrc(home + QStringLiteral("/.asoundrc"));
        if (!asoundrc.open(QIODevice::WriteOnly)
            || asoundrc.write("pcm.!default { type pulse }\nctl.!default { type pulse }\n") < 0)
            return fail(error, QStringLiteral("cannot write %1").arg(asoundrc.fileName()));
        asoundrc.close();
        socket_ = runtime + QStringLiteral("/native");

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime);
        environment.insert(QStringLiteral("PULSE_STATE_PATH"), dir_.filePath(QStringLiteral("state")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.remove(QStringLiteral("PULSE_SERVER"));
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        daemon_ = std::make_unique<QProcess>();
        endWithThisProcess(*daemon_);
        daemon_->setProcessEnvironment(environment);
        daemon_->setProcessChannelMode(QProcess::MergedChannels);
        // -n: none of the system's default modules. As root pulseaudio only
        // warns that it is not meant to run so; it needs no flag for it.
        daemon_->start(pulseaudio,
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                        QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
                        // On a loaded machine the null sink's timer and the
                        // monitor must still run on time; granted where allowed.
                        QStringLiteral("--high-priority=yes"), QStringLiteral("--realtime=yes"),
                        QStringLiteral("--log-level=warning"),
                        QStringLiteral("-L"),
                        QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1").arg(socket_),
                        QStringLiteral("-L"),
                        // No rewinds: a sink rewound to mix in a new stream
                        // at once rewrites what the monitor may already have
                        // handed to parec, and the recording loses the
                        // stream's first milliseconds (more when parec is late).
                        QStringLiteral("module-null-sink sink_name=%1 rate=44100 channels=2 format=s16le "
                                       "norewinds=1")
                            .arg(QLatin1String(SinkName)),
                        QStringLiteral("-L"), QStringLiteral("module-always-sink")});
        if (!daemon_->waitForStarted(5000))
            return fail(error, QStringLiteral("pulseaudio did not start: %1").arg(daemon_->errorString()));

        // Clients of this process, and the tools it starts, go to the daemon.
        qputenv("HOME", home.toLocal8Bit());
        qputenv("PULSE_SERVER", QByteArray("unix:") + socket_.toLocal8Bit());
        qputenv("PULSE_RUNTIME_PATH", runtime.toLocal8Bit());

        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired()) {
            if (daemon_->state() != QProcess::Running) {
                return fail(error, QStringLiteral("pulseaudio stopped: %1")
                                       .arg(QString::fromLocal8Bit(daemon_->readAll())));
            }
            QProcess pactl;
            pactl.setProcessChannelMode(QProcess::MergedChannels);
            pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
            if (pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit
                && pactl.exitCode() == 0)
                return true;
            daemon_->waitForReadyRead(100);
        }
        return fail(error, QStringLiteral("pulseaudio did not answer: %1")
                               .arg(QString::fromLocal8Bit(daemon_->readAll())));
    }

    void stop()
    {
        stopRecording();
        if (!daemon_)
            return;
        daemon_->terminate();
        if (!daemon_->waitForFinished(5000)) {
            daemon_->kill();
            daemon_->waitForFinished(2000);
        }
        daemon_.reset();
    }

    QString log() { return daemon_ ? QString::fromLocal8Bit(daemon_->readAll()) : QString(); }
    // The daemon's process, for what it uses; 0 while none runs.
    qint64 processId() const { return daemon_ ? daemon_->processId() : 0; }

    // Records the sink's monitor, raw 16-bit stereo at 44100 Hz, into `path`.
    bool startRecording(const QString& path, QString* error)
    {
        recorder_ = std::make_unique<QProcess>();
        endWithThisProcess(*recorder_, RecorderNice);
        recorder_->setStandardOutputFile(path);
        recorder_->start(QStringLiteral("parec"),
                         {QStringLiteral("--device=%1.monitor").arg(QLatin1String(SinkName)),
                          QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                          QStringLiteral("--channels=2"), QStringLiteral("--raw"),
                          // It also sets the null sink's latency; at 100 ms the
                          // start of a stream went missing from the recording.
                          QStringLiteral("--latency-msec=20")});
        if (!recorder_->waitForStarted(5000))
            return fail(error, QStringLiteral("parec did not start: %1").arg(recorder_->errorString()));
        return true;
    }

    // Waits until the recording at `path` holds `bytes`; false with how far
    // it got in `shortfall` (for the failure message) when it does not.
    bool waitForRecording(const QString& path, qint64 bytes, int timeoutMs, QString* shortfall)
    {
        QElapsedTimer waited;
        waited.start();
        // Polled, as the file grows without telling anyone.
        while (waited.elapsed() < timeoutMs) {
            if (QFileInfo(path).size() >= bytes)
                return true;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(10);
        }
        if (QFileInfo(path).size() >= bytes)
            return true;
        constexpr double BytesPerSecond = 44100.0 * 4;
        *shortfall = QStringLiteral("parec recorded %1 s of the monitor in %2 s of waiting; %3 s needed%4")
                         .arg(QFileInfo(path).size() / BytesPerSecond, 0, 'f', 2)
                         .arg(waited.elapsed() / 1000.0, 0, 'f', 1)
                         .arg(bytes / BytesPerSecond, 0, 'f', 2)
                         .arg(recorder_ && recorder_->state() == QProcess::Running ? QString()
                                                                                   : QStringLiteral(" (parec ended)"));
        return false;
    }

    void stopRecording()
    {
        if (!recorder_)
            return;
        recorder_->terminate();
        if (!recorder_->waitForFinished(5000))
            recorder_->kill();
        recorder_->waitForFinished(2000);
        recorder_.reset();
    }

private:
    // PortAudio's device scan makes ALSA load its plugins (and what they
    // pull in: codecs, JACK) and unload them again when PortAudio ends; what
    // their initialisers keep would then be reported as leaks of an unknown
    // module. Held loaded, the leak report names their libraries and
    // tests/sanitizer/lsan.supp suppresses them by name.
    static void keepSoundLibrariesLoaded()
    {
#if defined(__linux__)
        static const bool held = [] {
            for (const char* folder : {"/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib64", "/usr/lib"}) {
                const QDir plugins(QString::fromLatin1(folder) + QStringLiteral("/alsa-lib"));
                for (const QString& name : plugins.entryList({QStringLiteral("libasound_module_pcm_*.so")}, QDir::Files))
                    ::dlopen(QFile::encodeName(plugins.filePath(name)).constData(), RTLD_NOW | RTLD_NODELETE);
            }
            return true;
        }();
        (void)held;
#endif
    }

    // A test that crashes must not leave a daemon behind. A recorder also
    // gets ahead of the builds a loaded machine runs, where that is allowed.
    static constexpr int RecorderNice = -10;  // also the test process's
    static void endWithThisProcess(QProcess& process, int nice = 0)
    {
#if defined(__linux__)
        process.setChildProcessModifier([nice] {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (nice != 0)
                (void)::setpriority(PRIO_PROCESS, 0, nice);
        });
#else
        (void)process;
        (void)nice;
#endif
    }

    static bool fail(QString* error, const QString& text)
    {
        if (error)
            *error = text;
        return false;
    }

    QTemporaryDir dir_;
    QString socket_;
    std::unique_ptr<QProcess> daemon_;
    std::unique_ptr<QProcess> recorder_;
};
