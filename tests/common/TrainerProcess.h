#pragma once
// Helpers for tests that run the real program as a separate process: its
// path, a private environment for it, and the settings file it leaves.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace TrainerProcess {

inline QString binary()
{
    return QStringLiteral(DORVANE_BINARY_DIR "/dorvane-trainer");
}

// The caller's environment with a private settings and runtime folder.
inline QProcessEnvironment environment(const QString& configHome, const QString& runtimeDir,
                                       const QString& platform, const QString& audio)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("DORVANE_AUDIO"), audio);
    return env;
}

// The first file below configHome whose text holds key at a line start
// ("Letters" finds "Letters=5"); "" when none does.
inline QString settingsFileWith(const QString& configHome, const QString& key)
{
    QDirIterator it(configHome, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = file.readAll();
        if (text.startsWith(key.toUtf8() + '=') || text.contains('\n' + key.toUtf8() + '='))
            return path;
    }
    return QString();
}

struct Result {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString standardOutput;
    QString standardError;
};

// Runs the program to its end (a client call: it only talks to a trainer).
inline Result run(const QStringList& arguments, const QProcessEnvironment& env,
                  const QString& workingFolder = QString(), int timeoutMs = 30000)
{
    QProcess process;
    process.setProcessEnvironment(env);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(binary(), arguments);
    Result result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.exitStatus = process.exitStatus();
    result.standardOutput = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

}  // namespace TrainerProcess
