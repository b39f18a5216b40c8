// SIGINT, SIGTERM and SIGHUP end a program that watches them within a second,
// whether its thread is free to take the signal from the event loop or held
// up in a call that the handler restarts (here: opening a FIFO that no writer
// ever opens). The program is this test itself, started again as a child
// that says "ready".
#include "platform/SignalWatcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const ChildMode = "DORVANE_SIGNALWATCHER_CHILD";  // "free" or "held"
const char* const ChildFifo = "DORVANE_SIGNALWATCHER_FIFO";

int runChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SignalWatcher watcher;
    if (!watcher.isWatching())
        return 2;
    QObject::connect(&watcher, &SignalWatcher::terminationRequested, &app, &QCoreApplication::quit);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    if (qgetenv(ChildMode) == "held") {
        // Waits for a writer that never comes; the signal's handler restarts it.
        const int handle = ::open(qgetenv(ChildFifo).constData(), O_RDONLY);
        return handle >= 0 ? 3 : 4;
    }
    return app.exec();
}

}  // namespace

class TestSignalWatcher : public QObject {
    Q_OBJECT
private slots:
    void signalEndsTheProgramWithinASecond_data();
    void signalEndsTheProgramWithinASecond();
};

void TestSignalWatcher::signalEndsTheProgramWithinASecond_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("free, SIGTERM") << QByteArray("free") << int(SIGTERM);
    QTest::newRow("held, SIGTERM") << QByteArray("held") << int(SIGTERM);
    QTest::newRow("held, SIGINT") << QByteArray("held") << int(SIGINT);
    QTest::newRow("held, SIGHUP") << QByteArray("held") << int(SIGHUP);
}

void TestSignalWatcher::signalEndsTheProgramWithinASecond()
{
    QFETCH(QByteArray, mode);
    QFETCH(int, signalNumber);
    QTemporaryDir dir;
    const QString fifo = dir.filePath("nobody-writes");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(ChildMode, QString::fromLatin1(mode));
    env.insert(ChildFifo, fifo);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += child.readAllStandardOutput()).contains("ready"), 10000);
    QTest::qWait(100);  // well inside the open, or the event loop
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    QCOMPARE(::kill(pid_t(child.processId()), signalNumber), 0);
    const bool ended = child.waitForFinished(5000);
    const qint64 took = sinceSignal.elapsed();
    if (!ended) {
        // Let the child go: a writer that comes and goes ends its open.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(ended, "the signal did not end the program");
    if (mode == "free") {
        // Taken from the event loop: the program ends as it chooses.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(took < SignalWatcher::GraceMilliseconds, qPrintable(QString::number(took)));
    } else {
        // Held up: ended by the signal itself once the grace is over.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(child.exitCode(), signalNumber);
        QVERIFY2(took >= SignalWatcher::GraceMilliseconds - 50 && took < 1500, qPrintable(QString::number(took)));
    }
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(ChildMode))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestSignalWatcher test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signalwatcher.moc"
