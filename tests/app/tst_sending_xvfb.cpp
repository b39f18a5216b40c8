// Keying on a real X server: the test brings up its own Xvfb, opens Sending
// Practice from the main window and keys "paris paris" at 15 wpm on the
// Space bar through the X server (xdotool's XTEST key events), on the real
// clock. The decoder is to read exactly what was keyed.
#include "keying/window/TSendingPracticeForm.h"
#include "common/MainWindowTestSupport.h"
#include "common/PrivateXServer.h"
#include "keying/KeyingFixture.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

class SendingXvfbTest : public QObject {
    Q_OBJECT
private slots:
    void parisParisAt15Wpm();
};

void SendingXvfbTest::parisParisAt15Wpm()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed (scripts/test installs it)");
    MainWindowTest::wipeConfig();
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm main(trainer);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.sendingPracticeAction->trigger();
    TSendingPracticeForm* form = main.sendingPracticeForm();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->activateWindow();
    QTRY_VERIFY(form->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), form->KeyArea);

    // The keying as one xdotool command line: key down, wait, key up, wait.
    FakeStraightKey key;
    const std::vector<Keying::KeyEdge> edges = key.edges(QStringLiteral("paris paris"), 15);
    QStringList arguments;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        arguments << (edges[i].down ? QStringLiteral("keydown") : QStringLiteral("keyup")) << QStringLiteral("--delay")
                  << QStringLiteral("0") << QStringLiteral("space");
        if (i + 1 < edges.size())
            arguments << QStringLiteral("sleep")
                      << QString::number(double(edges[i + 1].time - edges[i].time) / 1e6, 'f', 4);
    }
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    QVERIFY(xdotool.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(xdotool.state() == QProcess::NotRunning, 60000);
    QCOMPARE(xdotool.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(form->decodedText(), QStringLiteral("paris paris "), 5000);
    const FistStatistics& fist = form->practice().statistics();
    qInfo("keyed at %.2f wpm, dash %.2f dots, character spaces %.2f units (spread %.2f)", fist.wpm(),
          fist.dashToDot(), fist.measure(KeyedInterval::Kind::CharacterSpace).mean,
          fist.measure(KeyedInterval::Kind::CharacterSpace).spread);
    QVERIFY(form->sidetoneAttached());
    QVERIFY(form->sidetone().latencyCount() > 0);
}

// An X server of the test's own, whatever platform ctest set.
int main(int argc, char** argv)
{
    const pid_t xvfb = PrivateX::startXvfb("virtual");  // paced, so the sidetone plays in real time
    if (xvfb < 0)
        return 2;
    int status = 2;
    {
        QApplication app(argc, argv);
        SendingXvfbTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    PrivateX::stop(xvfb);
    return status;
}

#include "tst_sending_xvfb.moc"
