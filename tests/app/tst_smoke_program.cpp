// The real program on a virtual X display, as on a user's desktop: it comes
// up, takes start and stop over its control socket and ends cleanly on SIGTERM.

#include "common/TrainerProcess.h"
#include "platform/LocalControl.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// Xvfb and its display name belong to the whole run: initTestCase starts the server and fills
// `display`, the test passes that name to the program and to the X tools, and cleanupTestCase ends
// the server. Nothing that uses `display` works before initTestCase is done.
class TestSmokeProgram : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startStopAndTerminate();

private:
    bool windowIsListed(const QString& title);
    void saveScreenshot(const QString& file);

    QProcess xvfb;
    QString display;
};

void TestSmokeProgram::initTestCase()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The directory is deleted with everything in it, so XDG_CONFIG_HOME must name a scratch
    // directory when this test runs.
    if (!config.isEmpty())
        QDir(config).removeRecursively();
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty())
        QSKIP("Xvfb is not installed");

    // -displayfd picks a free display and writes its number to our stdout.
    xvfb.start(server, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
    QVERIFY2(xvfb.waitForStarted(), qPrintable(xvfb.errorString()));
    QByteArray number;
    // The condition is evaluated on each poll and appends what has arrived since the last one.
    // Only the newline shows that the number is complete: "9" followed by "9\n" must give 99, not
    // 9.
    QTRY_VERIFY_WITH_TIMEOUT((number += xvfb.readAllStandardOutput()).contains('\n'), 20000);
    display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

void TestSmokeProgram::cleanupTestCase()
{
    // Nothing runs here if the setup skipped because Xvfb was not found.
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        if (!xvfb.waitForFinished(10000))
            xvfb.kill();
    }
}

// xwininfo prints window names in double quotes, so searching with the quotes matches a whole
// title and not part of a longer one. A failed start or a timeout counts as not listed, and the
// caller polls again.
bool TestSmokeProgram::windowIsListed(const QString& title)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {"-display", display, "-root", "-tree"});
    if (!info.waitForFinished(10000))
        return false;
    return QString::fromLocal8Bit(info.readAllStandardOutput()).contains(QLatin1Char('"') + title + QLatin1Char('"'));
}

void TestSmokeProgram::saveScreenshot(const QString& file)
{
    // A picture from an earlier run would otherwise pass the size check at the end.
    QFile::remove(file);
    const QString import = QStandardPaths::findExecutable(QStringLiteral("import"));
    const QString xwd = QStandardPaths::findExecutable(QStringLiteral("xwd"));
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (!import.isEmpty()) {
        QProcess::execute(import, {"-display", display, "-window", "root", file});
    } else if (!xwd.isEmpty() && !convert.isEmpty()) {
        QProcess dump;
        QProcess encode;
        // The pipe between the two processes has to be set up before either one starts.
        dump.setStandardOutputProcess(&encode);
        dump.start(xwd, {"-root", "-silent", "-display", display});
        encode.start(convert, {"xwd:-", "png:" + file});
        dump.waitForFinished(20000);
        encode.waitForFinished(20000);
    } else {
        qInfo("No screenshot: neither import nor xwd and convert are installed");
        return;
    }
    // The tools' exit codes are not looked at; a file with content decides. A missing file has
    // size 0, and a failed screenshot warns without failing the test.
    if (QFileInfo(file).size() > 0)
        qInfo("Screenshot saved to %s", qPrintable(file));
    else
        qWarning("The screenshot tools ran but left no picture");
}

void TestSmokeProgram::startStopAndTerminate()
{
    // Both directories are declared before the process, so on an early return the process is
    // destroyed, and thereby killed, before its directories are removed.
    QTemporaryDir runtime;
    QTemporaryDir config;
    QProcessEnvironment env = TrainerProcess::environment(config.path(), runtime.path(), "xcb", "virtual");
    env.insert(QStringLiteral("DISPLAY"), display);
    const QString path = runtime.filePath(LocalControl::SocketName);

    QProcess trainer;
    trainer.setProcessEnvironment(env);
    trainer.start(TrainerProcess::binary(), QStringList{});
    QVERIFY2(trainer.waitForStarted(), qPrintable(trainer.errorString()));
    // Waiting for either event lets a program that dies at startup fail at once, with its error
    // output, instead of after 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path) || trainer.state() == QProcess::NotRunning, 20000);
    QVERIFY2(trainer.state() == QProcess::Running, trainer.readAllStandardError().constData());

    // Answered once the window is up and its event loop runs.
    LocalControl::Reply reply = LocalControl::send(path, QStringLiteral("start"), 20000);
    QCOMPARE(reply.status, LocalControl::Reply::Status::Accepted);

    const QString title = QStringLiteral("Dorvane Method CW Trainer - Pardune");
    if (!QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(windowIsListed(title), 20000);
    saveScreenshot(QCoreApplication::applicationDirPath() + QStringLiteral("/smoke-screenshot.png"));

    reply = LocalControl::send(path, QStringLiteral("stop"), 20000);
    QCOMPARE(reply.status, LocalControl::Reply::Status::Accepted);

    trainer.terminate();  // SIGTERM
    QVERIFY(trainer.waitForFinished(20000));
    const QByteArray errors = trainer.readAllStandardError();
    // A process killed by an unhandled SIGTERM is reported as CrashExit, so NormalExit with code 0
    // shows that the program caught the signal and ended by itself.
    QVERIFY2(trainer.exitStatus() == QProcess::NormalExit, errors.constData());
    QVERIFY2(trainer.exitCode() == 0, errors.constData());
    QVERIFY(!TrainerProcess::settingsFileWith(config.path(), "Letters").isEmpty());
    // The socket file whose appearance marked the start must be gone after a clean end.
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(TestSmokeProgram)
#include "tst_smoke_program.moc"
