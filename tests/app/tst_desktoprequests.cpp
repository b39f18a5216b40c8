// What the desktop asks of a running trainer: a second launch brings its
// window back from wherever it is, a file opened from the desktop plays (or
// says in the window why not), and a session that ends unseen is told in a
// notification. Offscreen; the tray itself is tst_tray's.
#include "app/DesktopRequests.h"
#include "common/MainWindowTestSupport.h"
#include "common/TrainerProcess.h"
#include "common/Waits.h"
#include "platform/LocalControl.h"
#include "session/SessionRecord.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace MainWindowTest;

namespace {

// Drives a DesktopRequests object against a main window in this process: by direct calls to
// handle(), through a LocalControlServer that a real second process talks to, and through the
// notice callback when a session ends. An empty answer from handle() means the request was taken;
// other text is the refusal. The window is built before the DesktopRequests that refers to it and
// so outlives it. Tests that start something stop it or wait for its end, and message boxes are
// read back from boxes().
struct Notice {
    QString title;
    QString text;
};

// How the window stands when a request comes in or a session ends. Shown asks for no change, so
// the window is then at most behind another one.
enum class Seen { Shown, Hidden, Minimised };

// Shown matches neither branch and leaves the window alone, which lets the rows for a visible
// window share the call.
void putOutOfSight(QWidget& window, Seen seen)
{
    if (seen == Seen::Hidden)
        window.hide();  // as in the tray
    else if (seen == Seen::Minimised)
        window.showMinimized();
}

void writeFile(const QString& path, const QByteArray& text)
{
    // The file closes when this object goes out of scope, so the bytes are written out before the
    // caller hands the path to anyone.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

}  // namespace

// Lets the enum travel through the test tables. The macro belongs at global scope, hence its place
// after the anonymous namespace.
Q_DECLARE_METATYPE(Seen)

class DesktopRequestsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { recordMessageBoxes(); }
    // Runs before each data row too, so no row sees settings or boxes left by the one before.
    void init()
    {
        wipeConfig();
        boxes() = {};
        // No countdown before the sound, and a session of one minute, the length
        // sessionEndedUnseenIsNotified waits out.
        store("Pause", 0);
        store("Session", 1);
    }

    void showBringsTheWindowBack_data();
    void showBringsTheWindowBack();
    void openPlaysOrSaysWhyInTheWindow_data();
    void openPlaysOrSaysWhyInTheWindow();
    void secondLaunchAsksTheRunningWindow_data();
    void secondLaunchAsksTheRunningWindow();
    void sessionEndedUnseenIsNotified_data();
    void sessionEndedUnseenIsNotified();
};

void DesktopRequestsTest::showBringsTheWindowBack_data()
{
    QTest::addColumn<Seen>("seen");
    QTest::newRow("in the tray") << Seen::Hidden;
    QTest::newRow("minimised") << Seen::Minimised;
    QTest::newRow("behind others") << Seen::Shown;
}

void DesktopRequestsTest::showBringsTheWindowBack()
{
    QFETCH(Seen, seen);
    Window w;
    DesktopRequests desktop(*w.form, *w.trainer);
    QWidget other;  // another program's window, in front
    other.show();
    other.activateWindow();
    // The other widget must really be active first; otherwise the check after "show" could pass
    // without handle() having done anything.
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    putOutOfSight(*w.form, seen);

    QCOMPARE(desktop.handle("show", {}), QString());
    QVERIFY(w->isVisible());
    QVERIFY(!w->isMinimized());
    // Activation arrives through the event loop, so it is polled, while visibility must hold as
    // soon as handle() returns.
    QTRY_COMPARE(QApplication::activeWindow(), w.form.get());
    QVERIFY(boxes().captions.isEmpty());
    // The window's own requests go on as before.
    QCOMPARE(desktop.handle("bogus", {}), QString("not supported"));
}

void DesktopRequestsTest::openPlaysOrSaysWhyInTheWindow_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");  // empty: the lesson as Save Lesson writes it
    QTest::addColumn<QString>("refusal");  // part of it; empty: it plays
    QTest::addColumn<QString>("caption");  // of the box in the window

    // Same file and text as the last row: only the lesson size differs, so 40 letters play and 5
    // are refused.
    QTest::newRow("text file") << 40 << "cq.txt" << QByteArray("cq cq de test\n") << "" << "";
    QTest::newRow("lesson file") << 5 << "class.lesson" << QByteArray() << "" << "";
    QTest::newRow("lesson file, broken") << 5 << "bad.lesson" << QByteArray("format = 1\nbogus = 3\n")
                                         << "bad.lesson" << "Open Lesson";
    QTest::newRow("text file, lesson partial") << 5 << "cq.txt" << QByteArray("cq cq de test\n")
                                               << "once the lesson holds every character" << "Play Text File";
}

// Both outcomes bring the hidden window back, then the paths part: a file that plays gives an
// empty answer and a busy trainer, a refused one leaves the trainer idle and its answer turns up
// again in a box.
void DesktopRequestsTest::openPlaysOrSaysWhyInTheWindow()
{
    QFETCH(int, letters);
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);
    QFETCH(QString, caption);
    store("Letters", letters);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    Window w(Window::Clock::Real);
    DesktopRequests desktop(*w.form, *w.trainer);
    // The lesson text comes from the trainer itself, so it can be made only once the window
    // exists.
    if (text.isEmpty()) {
        QString problem;
        text = w.trainer->lessonToSave(&problem).toText();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    writeFile(path, text);
    // Hidden first, so that the visibility check below proves handle() brought the window back.
    w->hide();

    const QString answer = desktop.handle("open", path);
    QVERIFY(w->isVisible());
    if (refusal.isEmpty()) {
        QVERIFY2(answer.isEmpty(), qPrintable(answer));
        QTRY_VERIFY_WITH_TIMEOUT(!w.trainer->isIdle(), LongWait);
        // Only a lesson file goes through the lesson player: true for class.lesson, false for
        // cq.txt.
        QCOMPARE(w.trainer->lessonPlayer().playsLesson(), name.endsWith(".lesson"));
        // Window and folder are destroyed on return, so playback is stopped and waited for first.
        w->StopButtonClick();
        QTRY_VERIFY_WITH_TIMEOUT(w.trainer->isIdle(), LongWait);
        QVERIFY(boxes().captions.isEmpty());
        return;
    }
    QVERIFY2(answer.contains(refusal), qPrintable(answer));
    QVERIFY(w.trainer->isIdle());
    // The box comes once the answer has gone, with the same words.
    QVERIFY(boxes().captions.isEmpty());
    // The event loop runs inside this wait, and with it the box put off until handle() had
    // returned.
    QTRY_COMPARE(boxes().captions, QStringList{caption});
    QCOMPARE(boxes().texts, QStringList{answer});
}

void DesktopRequestsTest::secondLaunchAsksTheRunningWindow_data()
{
    QTest::addColumn<QString>("file");  // given to the second launch; empty: none
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("standardError");  // part of it

    // Without a file the second launch reports the running trainer and exits with 0; an accepted
    // file passes in silence; a refused one exits with 1 and gives the reason on standard error.
    QTest::newRow("plain") << "" << 0 << "A Dorvane trainer is already running.\n" << "";
    QTest::newRow("lesson file") << "class.lesson" << 0 << "" << "";
    QTest::newRow("lesson file, broken") << "bad.lesson" << 1 << "" << "Refused: bad.lesson";
}

// The program itself as the second launch, against the window of this
// process listening as a running trainer does.
void DesktopRequestsTest::secondLaunchAsksTheRunningWindow()
{
    QFETCH(QString, file);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);
    store("Letters", 5);
    // Folders of its own keep the second process away from a trainer the user may have running and
    // lead it to the socket opened below.
    QTemporaryDir runtime;
    QTemporaryDir config;
    QTemporaryDir folder;
    Window w(Window::Clock::Real);
    DesktopRequests desktop(*w.form, *w.trainer);
    QString problem;
    writeFile(folder.filePath("class.lesson"), w.trainer->lessonToSave(&problem).toText());
    writeFile(folder.filePath("bad.lesson"), "format = 1\n");
    // Declared after desktop and so destroyed before it: the handler holds a reference to desktop.
    // It must be listening before the second process starts, or that process finds nobody to ask.
    LocalControlServer control(
        [&desktop](const QString& command, const QString& argument) { return desktop.handle(command, argument); });
    QCOMPARE(control.listen(runtime.filePath(LocalControl::SocketName)), LocalControlServer::ListenResult::Listening);
    int lessonsStarted = 0;
    connect(&w.trainer->lessonPlayer(), &SharedLessonPlayer::LessonStarted, this, [&lessonsStarted] { ++lessonsStarted; });
    w->showMinimized();

    // Waiting with QProcess::waitForFinished() would block this thread, where the server lives;
    // the second process would then wait for an answer that cannot come.
    QProcess second;
    second.setProcessEnvironment(TrainerProcess::environment(config.path(), runtime.path(), "offscreen", "virtual-fast"));
    // The second launch gets a bare file name, which resolves only from this folder.
    second.setWorkingDirectory(folder.path());
    second.start(TrainerProcess::binary(), file.isEmpty() ? QStringList{} : QStringList{file});
    // This event loop answers the request meanwhile.
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, LongWait);
    QCOMPARE(second.exitCode(), exitCode);
    QCOMPARE(QString::fromLocal8Bit(second.readAllStandardOutput()), standardOutput);
    const QString said = QString::fromLocal8Bit(second.readAllStandardError());
    // Unlike standard output, which is compared whole, standard error is searched for a part;
    // where no part is given it must be empty.
    QVERIFY2(standardError.isEmpty() ? said.isEmpty() : said.contains(standardError), qPrintable(said));
    QVERIFY(w->isVisible() && !w->isMinimized());
    // A count, so that a lesson started twice fails as well as one not started.
    QCOMPARE(lessonsStarted, file == "class.lesson" ? 1 : 0);
    if (exitCode != 0)
        QTRY_COMPARE(boxes().captions, QStringList{"Open Lesson"});
    w->StopButtonClick();
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->isIdle(), LongWait);
}

void DesktopRequestsTest::sessionEndedUnseenIsNotified_data()
{
    QTest::addColumn<Seen>("seen");
    QTest::addColumn<bool>("notified");
    QTest::newRow("in the tray") << Seen::Hidden << true;
    QTest::newRow("minimised") << Seen::Minimised << true;
    QTest::newRow("in sight") << Seen::Shown << false;
}

// The trainer's own Ended signal comes in each row; the rows differ only in whether a notice goes
// with it.
void DesktopRequestsTest::sessionEndedUnseenIsNotified()
{
    QFETCH(Seen, seen);
    QFETCH(bool, notified);
    Window w(Window::Clock::Real);  // a minute on the played audio: about a second
    // Declared before desktop, whose callback writes into this list.
    QList<Notice> notices;
    DesktopRequests desktop(*w.form, *w.trainer,
                            [&notices](const QString& title, const QString& text) { notices.append({title, text}); });
    QList<SessionRecord> ended;
    connect(&w.trainer->session(), &LessonSession::Ended, this,
            [&ended](const SessionRecord& record) { ended.append(record); });
    w->StartButtonClick();
    QVERIFY(!w.trainer->isIdle());
    // Only after the start, so that it is the end of the session that goes unseen.
    putOutOfSight(*w.form, seen);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, LongWait);
    QCOMPARE(notices.size(), notified ? 1 : 0);
    if (notified) {
        QCOMPARE(notices.first().title, QString("Session ended"));
        QCOMPARE(notices.first().text, DesktopRequests::sessionEndedText(ended.first()));
        QVERIFY(ended.first().charactersSent > 1);
    }

    // What it says, in whole minutes and seconds.
    SessionRecord record;
    record.charactersSent = 1;
    // 75 = 1 * 60 + 15 gives 1:15, and a count of one takes the singular "character".
    record.durationSeconds = 75;
    QCOMPARE(DesktopRequests::sessionEndedText(record), QString("1 character sent in 1:15. Check Copy scores your paper copy."));
    record.charactersSent = 250;
    // 300 = 5 * 60 + 0: the seconds keep two digits, hence 5:00 and not 5:0.
    record.durationSeconds = 300;
    QCOMPARE(DesktopRequests::sessionEndedText(record), QString("250 characters sent in 5:00. Check Copy scores your paper copy."));
}

QTEST_MAIN(DesktopRequestsTest)
#include "tst_desktoprequests.moc"
