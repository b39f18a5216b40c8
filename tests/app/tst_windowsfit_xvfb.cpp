// Every window of the trainer on a 1024x768 screen, under a real window
// manager (openbox) on an X server of the test's own: each one's frame, and
// every button it shows on each of its pages, lies within the screen's room
// for windows. The windows are a table: a new window is one more row.
#include "common/MainWindowTestSupport.h"
#include "common/PrivateXServer.h"
#include "history/SessionHistory.h"
#include "keying/window/TSendingPracticeForm.h"
#include "practice/window/TRecognitionForm.h"
#include "progress/SessionJournal.h"
#include "progress/window/TProgressForm.h"
#include "alphabet/window/TDefineMorseForm.h"
#include "about/window/TAboutForm.h"
#include "checking/window/TCheckCopyForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPalette>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using MainWindowTest::Window;

namespace {

bool managed = false;  // a window manager frames the windows

struct Opening {
    const char* name;
    // Before the trainer starts: what it finds stored.
    std::function<void()> before;
    // Opens the window; a modal one is measured while this runs.
    std::function<void(Window&)> open;
    // The window opened; none for a modal one (the active modal window).
    std::function<QWidget*(Window&)> window;
};

// A history with something on every page of Progress: sessions of each
// type, checked, drills of each kind and sending practices.
void fillHistory(Window& w)
{
    HistoryStore* history = w.trainer->journal().historyForView();
    QVERIFY(history && history->isOpen());
    const QDateTime now = QDateTime::currentDateTime();
    const char* const modes[] = {"Random groups", "Word list", "Text file"};
    for (int n = 0; n < 30; ++n) {
        HistoryStore::Session s;
        s.startedAt = now.addDays(n - 30);
        s.mode = modes[n % 3];
        s.characterCount = 2 + n / 3;
        s.lesson = "kmrsuaptlowi";
        s.sentText = "kmr sum ";
        const qint64 id = history->addSession(s);
        QVERIFY(history->storeCheck(id, "kmr sum", 80 + n % 20,
                                    {{"k", 5, 4, 1, 0}, {"m", 5, 5, 0, 0}, {"r", 4, 2, 1, 1}, {"s", 3, 3, 0, 0},
                                     {"u", 3, 2, 0, 1}, {"a", 2, 1, 1, 0}, {"p", 2, 2, 0, 0}, {"t", 2, 1, 1, 0},
                                     {"l", 2, 2, 0, 0}, {"o", 2, 1, 0, 1}, {"w", 2, 2, 0, 0}, {"i", 2, 1, 1, 0}}));
    }
    QList<HistoryStore::Recognition> items;
    for (const char* c : {"k", "m", "r", "s", "u", "a", "p", "t", "l", "o", "w", "i"})
        items.append({c, 3, 2, 700});
    QVERIFY(history->addDrill(now, 25, items) > 0);
    QVERIFY(history->addDrill(now, 25, {{"am", 3, 2, 1400}}, DrillKind::Words, 1500) > 0);
    QVERIFY(history->addDrill(now, 25, {{"k1am", 3, 1, 1900}}, DrillKind::CallSigns, 2000) > 0);
    for (int n = 0; n < 5; ++n) {
        HistoryStore::SendingPractice practice;
        practice.startedAt = now.addDays(n - 5);
        practice.input = "Straight key";
        practice.wpm = 12 + n;
        practice.dashToDot = 3.1;
        practice.count[3] = practice.count[4] = 4;
        practice.mean[3] = 3.2;
        practice.mean[4] = 7.5;
        QVERIFY(history->addSendingPractice(practice) > 0);
    }
}

void endSession(Window& w)
{
    SessionRecord record;
    record.startedAt = QDateTime::currentDateTime();
    record.characterWpm = 25;
    record.characterCount = 2;
    record.lesson = "km";
    record.sentText = QString("kmmkk mkmkm ").repeated(40);
    record.charactersSent = int(record.sentText.size());
    w.trainer->journal().keepSession(record);
}

const Opening Windows[] = {
    {"main window", {}, {}, [](Window& w) -> QWidget* { return w.form.get(); }},
    {"main window kept on a larger screen",
     [] {
         MainWindowTest::store("Left", 300, "FormState");
         MainWindowTest::store("Top", 420, "FormState");
         MainWindowTest::store("Right", 1500, "FormState");
         MainWindowTest::store("Bottom", 1400, "FormState");
         MainWindowTest::store("Saved", 1, "FormState");
     },
     {}, [](Window& w) -> QWidget* { return w.form.get(); }},
    {"setup dialog", {}, [](Window& w) { w->SetupButtonClick(); }, {}},
    {"character editor", {}, [](Window& w) { w->defineMorseForm()->exec(); }, {}},
    {"about box", {}, [](Window& w) { w->aboutForm()->exec(); }, {}},
    {"MP3 help", {}, [](Window& w) { w->ShowMp3RecordingHelp(); }, {}},
    {"Record Audio File", {}, [](Window& w) { w->RecordAudioFile1->trigger(); }, {}},
    {"Check Copy",
     {},
     [](Window& w) {
         endSession(w);
         w->openCheckCopy();
     },
     [](Window& w) -> QWidget* { return w->checkCopyForm(); }},
    {"Progress, nothing kept", {}, [](Window& w) { w->openProgress(); },
     [](Window& w) -> QWidget* { return w->progressForm(); }},
    {"Progress with drills and sending practice",
     {},
     [](Window& w) {
         fillHistory(w);
         w->openProgress();
     },
     [](Window& w) -> QWidget* { return w->progressForm(); }},
    {"Instant Recognition", {}, [](Window& w) { w->openInstantRecognition(); },
     [](Window& w) -> QWidget* { return w->recognitionForm(); }},
    {"Sending Practice", {}, [](Window& w) { w->openSendingPractice(); },
     [](Window& w) -> QWidget* { return w->sendingPracticeForm(); }},
};

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window once the window manager has framed and placed it: its frame
// the same for a tenth of a second.
bool settled(QWidget* window, QRect* last, int* still)
{
    const QRect frame = window->frameGeometry();
    const bool framed = !managed || frame.size() != window->size();
    *still = frame == *last && framed && window->isVisible() ? *still + 1 : 0;
    *last = frame;
    return *still >= 5;
}

// With DORVANE_TEST_SHOTS naming a folder, the screen as each window's pages
// show it is saved there for a person to look at ("Progress-2.png").
void shoot(QWidget* window, const QString& page)
{
    const QString folder = qEnvironmentVariable("DORVANE_TEST_SHOTS");
    if (folder.isEmpty())
        return;
    QString name = QString::fromLatin1(QTest::currentDataTag()) + page;
    name.replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
    window->screen()->grabWindow(0).save(QDir(folder).filePath(name + ".png"));
}

// What does not fit: the frame, then each button shown, on every page.
QStringList misfits(QWidget* window)
{
    QStringList found;
    shoot(window, {});
    const QRect room = window->screen()->availableGeometry();
    if (!room.contains(window->frameGeometry()))
        found << QStringLiteral("frame %1 on a screen of %2").arg(describe(window->frameGeometry()), describe(room));
    auto buttons = [&] {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button->window() != window)
                continue;
            const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
            // Within the window's own area as well: a page cut off by the window hides its buttons.
            const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
            if (!room.contains(at) || !inside.contains(at))
                found << QStringLiteral("button \"%1\" at %2").arg(button->text(), describe(at));
        }
    };
    buttons();
    for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
        if (!pages->isVisible())
            continue;
        const int shown = pages->currentIndex();
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            buttons();
            if (page > 0)
                shoot(window, QStringLiteral(" %1").arg(page + 1));
        }
        pages->setCurrentIndex(shown);
    }
    found.removeDuplicates();
    return found;
}

}  // namespace

class WindowsFitTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void everyWindowFitsTheScreen_data();
    void everyWindowFitsTheScreen();
};

void WindowsFitTest::init()
{
    MainWindowTest::wipeConfig();
    QFile::remove(SessionHistory::defaultFileName());
}

void WindowsFitTest::everyWindowFitsTheScreen_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(Windows)); ++row)
        QTest::newRow(Windows[row].name) << row;
}

void WindowsFitTest::everyWindowFitsTheScreen()
{
    QFETCH(int, row);
    const Opening& opening = Windows[row];
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    if (opening.before)
        opening.before();
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    QStringList found;
    bool measured = false;
    if (!opening.window) {
        // A modal window: measured from inside its own loop, then closed.
        QTimer poll;
        poll.setInterval(20);
        QRect last;
        int still = 0;
        int looks = 0;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                if (++looks > 500)
                    poll.stop();
                return;
            }
            if (!settled(modal, &last, &still) && ++looks <= 500)
                return;
            poll.stop();
            found = misfits(modal);
            measured = true;
            // A dialog that only its own OK closes ends as a plain dialog.
            modal->close();
            if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
                dialog->QDialog::done(QDialog::Rejected);
        });
        poll.start();
        opening.open(w);
        poll.stop();
    } else {
        if (opening.open)
            opening.open(w);
        QWidget* window = opening.window(w);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QRect last;
        int still = 0;
        QTRY_VERIFY2_WITH_TIMEOUT(settled(window, &last, &still),
                                  qPrintable(QStringLiteral("not framed: frame %1, client %2")
                                                 .arg(describe(window->frameGeometry()), describe(window->geometry()))),
                                  10000);
        found = misfits(window);
        measured = true;
    }
    QVERIFY2(measured, "the window did not open");
    QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
}

// An X server and a window manager of the test's own, whatever platform ctest set.
int main(int argc, char** argv)
{
    const pid_t xvfb = PrivateX::startXvfb("virtual-fast");
    if (xvfb < 0)
        return 2;
    int status = 2;
    {
        QTemporaryDir config;
        const pid_t wm = PrivateX::startOpenbox(config.path().toStdString());
        managed = wm > 0;
        if (!managed)
            std::fprintf(stderr, "measured without a window manager: the frames are the windows themselves\n");
        {
            QApplication app(argc, argv);
            // DORVANE_TEST_PALETTE=dark: every window in a dark palette, as a dark desktop gives it.
            if (qEnvironmentVariable("DORVANE_TEST_PALETTE") == "dark") {
                QPalette dark;
                dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
                dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
                dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
                dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
                dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
                dark.setColor(QPalette::Button, QColor(0x45, 0x45, 0x45));
                dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
                dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
                dark.setColor(QPalette::HighlightedText, Qt::white);
                dark.setColor(QPalette::Link, QColor(0x6c, 0xb4, 0xff));
                dark.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x60));
                QApplication::setPalette(dark);
            }
            WindowsFitTest test;
            status = QTest::qExec(&test, argc, argv);
        }
        PrivateX::stop(wm);
    }
    PrivateX::stop(xvfb);
    return status;
}

#include "tst_windowsfit_xvfb.moc"
