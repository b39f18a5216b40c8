#pragma once

// A private PulseAudio daemon with one null sink, for tests and benchmarks
// that play through the real PortAudio path. Everything it needs lives in a
// temporary folder: its runtime and state folders, and a HOME whose .asoundrc
// points ALSA's default device (the one PortAudio opens) at the daemon.
// start() also points this process there (HOME, PULSE_SERVER), so call it
// before the first PortAudio device opens.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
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
#endif

class PulseServer {
public:
    static constexpr const char* SinkName = "dorvane_null";

    ~PulseServer() { stop(); }

    // False with the reason in `error` when the daemon cannot be had.
    bool start(QString* error)
    {
        keepSoundLibrariesLoaded();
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
                        QStringLiteral("--log-level=warning"),
                        QStringLiteral("-L"),
                        QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1").arg(socket_),
                        QStringLiteral("-L"),
                        QStringLiteral("module-null-sink sink_name=%1 rate=44100 channels=2 format=s16le")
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

    // Records the sink's monitor, raw 16-bit stereo at 44100 Hz, into `path`.
    bool startRecording(const QString& path, QString* error)
    {
        recorder_ = std::make_unique<QProcess>();
        endWithThisProcess(*recorder_);
        recorder_->setStandardOutputFile(path);
        recorder_->start(QStringLiteral("parec"),
                         {QStringLiteral("--device=%1.monitor").arg(QLatin1String(SinkName)),
                          QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                          QStringLiteral("--channels=2"), QStringLiteral("--raw"),
                          QStringLiteral("--latency-msec=20")});
        if (!recorder_->waitForStarted(5000))
            return fail(error, QStringLiteral("parec did not start: %1").arg(recorder_->errorString()));
        return true;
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

    // A test that crashes must not leave a daemon behind.
    static void endWithThisProcess(QProcess& process)
    {
#if defined(__linux__)
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#else
        (void)process;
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
