// The tray on a real X11 tray host: the test brings up its own Xvfb with
// trayer docked in it. Minimising hides the window to the tray, a click on
// the tray icon brings it back with the showing steps run, and the icon's
// hint follows the last group sent. A second launch's request brings the
// window back from the tray and gives it the focus, and a session that ends
// while it is there is told in the tray icon's message.
#include "app/DesktopRequests.h"
#include "common/MainWindowTestSupport.h"
#include "common/PrivateXServer.h"

#include <QLabel>
#include <QSystemTrayIcon>
#include <QWindow>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace MainWindowTest;

class TrayTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void minimiseHidesToTheTrayAndAClickBringsItBack();
    void hintShowsTheLastGroup();
    void showRequestBringsItBackFromTheTray();
    void sessionEndedInTheTrayIsToldThere();
};

void TrayTest::init()
{
    wipeConfig();
    boxes() = Boxes{};
    recordMessageBoxes();
}

namespace {

// Qt's own window that shows the tray icon, found by where the host put it.
QWindow* trayIconWindow(const QSystemTrayIcon& icon)
{
    const QRect at = icon.geometry();
    for (QWindow* window : QGuiApplication::allWindows()) {
        if (window->isVisible() && window->type() != Qt::Desktop && !at.isEmpty()
            && QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).intersects(at) && window->width() <= 64)
            return window;
    }
    return nullptr;
}

}  // namespace

void TrayTest::minimiseHidesToTheTrayAndAClickBringsItBack()
{
    store("Pause", 1);
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY_WITH_TIMEOUT(!w.TrayIcon1->geometry().isEmpty(), 10000);
    w.StartButtonClick();  // a session runs; restoring sets MayClose again
    QTRY_VERIFY_WITH_TIMEOUT(!trainer.session().mayClose(), 10000);

    w.showMinimized();
    QTRY_VERIFY(!w.isVisible());

    QWindow* icon = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((icon = trayIconWindow(*w.TrayIcon1)) != nullptr, 10000);
    QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(icon->width() / 2, icon->height() / 2));
    QTRY_VERIFY(w.isVisible());
    QVERIFY(!w.isMinimized());
    QVERIFY(trainer.session().mayClose());
    w.StopButtonClick();
}

void TrayTest::hintShowsTheLastGroup()
{
    store("Pause", 1);
    store("Session", 1);
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.TrayIcon1->isVisible());
    w.StartButtonClick();
    QTRY_VERIFY_WITH_TIMEOUT(!trainer.session().trayHint().isEmpty(), 20000);
    w.StopButtonClick();
    QTRY_VERIFY_WITH_TIMEOUT(trainer.isIdle(), 20000);
    const QStringList words = w.CopyText().split(' ', Qt::SkipEmptyParts);
    QVERIFY(!words.isEmpty());
    QCOMPARE(w.TrayIcon1->toolTip(), trainer.session().trayHint());
    QVERIFY2(words.contains(trainer.session().trayHint()), qPrintable(trainer.session().trayHint() + " | " + w.CopyText()));
}

void TrayTest::showRequestBringsItBackFromTheTray()
{
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    DesktopRequests desktop(w, trainer);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY_WITH_TIMEOUT(!w.TrayIcon1->geometry().isEmpty(), 10000);
    w.showMinimized();
    QTRY_VERIFY(!w.isVisible());
    QWidget other;  // another program's window has the focus meanwhile
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);

    QCOMPARE(desktop.handle(QStringLiteral("show"), {}), QString());
    QTRY_VERIFY(w.isVisible());
    QVERIFY(!w.isMinimized());
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(QApplication::activeWindow(), &w);
}

void TrayTest::sessionEndedInTheTrayIsToldThere()
{
    store("Pause", 0);
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    DesktopRequests desktop(w, trainer);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY_WITH_TIMEOUT(!w.TrayIcon1->geometry().isEmpty(), 10000);
    QVERIFY(QSystemTrayIcon::supportsMessages());
    w.StartButtonClick();
    QTRY_VERIFY_WITH_TIMEOUT(!trainer.session().trayHint().isEmpty(), 20000);
    w.showMinimized();
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(desktop.handle(QStringLiteral("stop"), {}), QString());  // as --stop from a script

    // The tray's own balloon here; a desktop with a notification service shows it there.
    QWidget* balloon = nullptr;
    const auto findBalloon = [&balloon] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && QByteArray(widget->metaObject()->className()) == "QBalloonTip")
                balloon = widget;
        }
        return balloon != nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(findBalloon(), 20000);
    QVERIFY(trainer.isIdle());
    QStringList said;
    for (const QLabel* label : balloon->findChildren<QLabel*>())
        said << label->text();
    QVERIFY2(said.contains(QStringLiteral("Session ended")), qPrintable(said.join(" | ")));
    QVERIFY2(said.join(' ').contains(QStringLiteral("Check Copy scores your paper copy.")), qPrintable(said.join(" | ")));
    QVERIFY(!w.isVisible());  // told, not brought back
}

// An X server and a tray host of the test's own, whatever platform ctest set.
int main(int argc, char** argv)
{
    const pid_t xvfb = PrivateX::startXvfb("virtual");  // paced: a session takes real time
    if (xvfb < 0)
        return 2;
    const pid_t trayer = PrivateX::spawn({"trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                                "--width", "120", "--height", "32"});
    int status = 2;
    {
        QApplication app(argc, argv);
        QElapsedTimer waited;
        waited.start();
        while (!QSystemTrayIcon::isSystemTrayAvailable() && waited.elapsed() < 20000) {
            QCoreApplication::processEvents();
            usleep(50000);
        }
        if (!QSystemTrayIcon::isSystemTrayAvailable()) {
            std::fprintf(stderr, "trayer did not dock into Xvfb\n");
        } else {
            TrayTest test;
            status = QTest::qExec(&test, argc, argv);
        }
    }
    PrivateX::stop(trayer);
    PrivateX::stop(xvfb);
    return status;
}

#include "tst_tray.moc"
