// The window's text sources: the Words and QSO's buttons with their menus,
// the open dialog, drops on the window and files named on the command line,
// through to the sessions they start and what the window shows meanwhile.
// The flow's own refusals and loading: tests/sources/tst_textsources.cpp.
#include "app/TDorvaneMainForm.h"
#include "common/MainWindowTestSupport.h"
#include "platform/WaveOut.h"
#include "settings/window/TConfigureForm.h"
#include "sources/ProgramFolder.h"

#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QScopeGuard>
#include <QtTest>

using namespace MainWindowTest;

namespace {

// Makes the missing folders on the way, so a test can name "Word Files/few.txt" in an empty
// folder. The bytes go out as given, with "\r\n" left alone. A failed check here marks the test as
// failed but returns from this helper only; the caller runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every buffer the window writes, through the configured virtual backend.
std::shared_ptr<DeviceLog> captureDevice()
{
    // Shared by the test and the factory, which passes it to the device it makes, so the log can
    // still be read whichever of them goes first.
    auto log = std::make_shared<DeviceLog>();
    MainWindowTest::services().waveDevice = (
        [log] { return std::make_unique<CheckingDevice>(WaveOut::createDevice(), log); });
    return log;
}

// Joined with nothing in between, so the result can be compared with CopyText(): a missing,
// doubled or misplaced space counts as a difference.
QString joined(const std::vector<QByteArray>& texts)
{
    QByteArray all;
    for (const QByteArray& text : texts)
        all += text;
    return QString::fromLatin1(all);
}

// These files dropped on the window, or on one of its controls, in this order.
void drop(TDorvaneMainForm* form, const QStringList& files, QWidget* target = nullptr)
{
    // A control can be the receiver in place of the window, as when the mouse is over the copy
    // area.
    QObject* receiver = target ? static_cast<QObject*>(target) : form;
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    // Sent before the drop, in the order a real drag has. If the receiver does not accept it, the
    // check below returns and no drop is sent.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent event(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &event);
    QCoreApplication::sendPostedEvents(form, QEvent::MetaCall);  // the finish, once the drop is over
}

// Device notifications post the send step: two rounds each.
void pump()
{
    // Delivers what is posted and returns without waiting, so a test with a ManualDevice decides
    // itself when a buffer is done.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
}

QStringList captions(QMenu* menu)
{
    QStringList list;
    for (QAction* action : menu->actions())
        list << action->text();
    return list;
}
}  // namespace

// The services and the recorded message boxes are shared by all these tests, and init() resets
// what it needs before each row. Tests follow one of two patterns: captureDevice() with real
// waiting, where the sound runs by itself, or a ManualDevice, where the test finishes the buffers
// one by one through completeNext() and pump().
class TestTextSources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { recordMessageBoxes(); }
    void init()
    {
        // The wipe has to come before the two store() calls below, or it would take their settings
        // away again.
        wipeConfig();
        boxes() = {};
        MainWindowTest::services().waveDevice = {};
        MainWindowTest::services().openFile = {};
        store("Letters", 40);
        store("Display Delay", 1);  // "0": each word shown once heard
        QVERIFY(folder.isValid());
    }
    void cleanup()
    {
        // The functions stored here hold references and bare pointers to things of the test that
        // has just ended. They are dropped after each row, also a failed one, so that no later
        // window calls them.
        MainWindowTest::services().waveDevice = {};
        MainWindowTest::services().openFile = {};
    }

    void wordSessionFromTheWordsButton();
    void textFileFromTheOpenDialog();
    void menusListTheFolderAndRememberTheChoice_data();
    void menusListTheFolderAndRememberTheChoice();
    void drops_data();
    void drops();
    void dropOnTheCopyArea();
    void dropAndCommandLineDuringASessionAreIgnored();
    void commandLinePlay_data();
    void commandLinePlay();
    void largeFileLoadsWhileTheWindowRuns_data();
    void largeFileLoadsWhileTheWindowRuns();
    void stopOrCloseEndsALoad_data();
    void stopOrCloseEndsALoad();
    void largeFileRefusedAfterTheAnswer();
    void lessonFilesSayWhatTheyDid();

private:
    // Made once and kept for the whole run, so files written by one test are still there for the
    // next. A test that compares a complete listing makes a folder of its own.
    QTemporaryDir folder;
};

// A word session is ended by its length, not by the end of its file. The test lets it send for a
// while, then moves the clock past the length and compares the copy with what reached the device.
void TestTextSources::wordSessionFromTheWordsButton()
{
    // The spaces around "emu" must not reach the copy, and the repeated "cat" is allowed: the
    // check below takes any mix of the three words.
    writeFile(folder.filePath("Word Files/few.txt"), "dog\r\ncat\r\n  emu  \r\ncat\r\n");
    storeString("Common Word File", "\\Word Files\\few.txt");
    const auto log = captureDevice();

    Window w(folder.path());
    // One minute, the length the clock is moved past further down.
    w->configureForm()->SessionLengthSpinEdit->setValue(1);
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->ToolButton7->defaultAction()->trigger();
    QVERIFY(!w.trainer->isIdle());
    QCOMPARE(w.trainer->session().sendMode(), LessonSession::SendModes::WordList);
    QVERIFY(!w.trainer->textSources().oneEntryOnly());
    // Waits until a good amount has gone out while the clock stands still, so that the zero below
    // means something: the session did not stop after one entry.
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->session().sentCount() >= 30, 20000);
    QCOMPARE(ended.count(), 0);  // a word session runs for its length
    // 61 seconds in milliseconds, one second past the minute set above. The session then ends
    // without a minute of real waiting.
    w.now = 61 * 1000;
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);

    // Everything written was shown, in order, and only words of the list.
    QCOMPARE(w->CopyText(), joined(log->texts));
    const QStringList words = w->CopyText().split(' ', Qt::SkipEmptyParts);
    QVERIFY(words.size() >= 5);
    for (const QString& word : words)
        QVERIFY2(QStringList({"cat", "dog", "emu"}).contains(word), qPrintable(word));
    // Two buffers were with the device at the fullest moment: a one would mean playing without a
    // reserve, a three that the sender ran ahead.
    QCOMPARE(log->maxInFlight.load(), 2);
    QVERIFY(boxes().texts.isEmpty());
}

// Covers both answers of the open dialog, a path and a cancel, and that browsing in it does not
// move the program's working folder.
void TestTextSources::textFileFromTheOpenDialog()
{
    const QString path = folder.filePath("lesson.txt");
    writeFile(path, "CQ CQ\n\nDE ^SK 5NN");
    const QString elsewhere = folder.filePath("elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    const QString before = QDir::currentPath();
    QString chosen = path;
    // Takes chosen by reference, so the same function answers with a path now and with an empty
    // one after chosen is cleared below.
    MainWindowTest::services().openFile = ([&](QWidget*) {
        QDir::setCurrent(elsewhere);  // as a dialog that browsed there
        return chosen;
    });
    const auto log = captureDevice();

    Window w(folder.path());
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->ToolButton6->defaultAction()->trigger();
    // The function above left the process in the other folder; by the time the trigger returns it
    // has to be back.
    QCOMPARE(QDir::currentPath(), before);
    QCOMPARE(w.trainer->session().sendMode(), LessonSession::SendModes::TextFile);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);

    // The line end and the empty line make one word space; "^" joins S and K.
    QCOMPARE(w->CopyText(), QStringLiteral("cq cq de ^sk 5nn"));
    QCOMPARE(w->CopyText(), joined(log->texts));
    QVERIFY(w.trainer->isIdle());

    // Cancelling the dialog starts nothing.
    chosen.clear();
    // The empty path is what a cancelled dialog returns. It must leave the trainer idle and bring
    // up no message.
    w->SendFile->click();
    QVERIFY(w.trainer->isIdle());
    QVERIFY(boxes().texts.isEmpty());
}

void TestTextSources::menusListTheFolderAndRememberTheChoice_data()
{
    QTest::addColumn<bool>("words");
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("setting");
    QTest::newRow("Words") << true << "Word Files" << "Common Word File";
    QTest::newRow("QSO's") << false << "QSO Files" << "QSO File";
}

// One run for each button. The two share the listing, the stored choice and the check mark, and
// differ in the end: a word list goes on until it is stopped, a contact file sends one contact.
void TestTextSources::menusListTheFolderAndRememberTheChoice()
{
    QFETCH(bool, words);
    QFETCH(QString, folderName);
    QFETCH(QString, setting);

    QTemporaryDir own;
    // Of these four, A.TXT and b.txt are to be listed, in that order: the ending may be in
    // capitals, while the .doc file and the one whose name starts with a dot stay out.
    writeFile(own.filePath(folderName + "/b.txt"), "CQ DE K1ABC K\n");
    writeFile(own.filePath(folderName + "/A.TXT"), "apple\n");
    writeFile(own.filePath(folderName + "/notes.doc"), "apple\n");
    writeFile(own.filePath(folderName + "/.hidden.txt"), "apple\n");
    // The factory hands this pointer to a unique_ptr, which then owns it; the test keeps the bare
    // one to finish buffers with. A second call of the factory would give the same device two
    // owners, so one window opens it once.
    auto* device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });

    // Stored in the form without the leading separator, as a default is.
    storeString(setting, folderName + "\\A.TXT");
    Window w(own.path());
    QMenu* menu = words ? w->WordsPopupMenu : w->QSOPopupMenu;
    // Emitting the signal has the menu filled as an opening would, without putting it on the
    // screen.
    emit menu->aboutToShow();
    QCOMPARE(captions(menu), QStringList({"A.TXT", "b.txt"}));
    QVERIFY(menu->actions().at(0)->isChecked() && !menu->actions().at(1)->isChecked());
    writeFile(own.filePath(folderName + "/c.txt"), "apple\n");
    emit menu->aboutToShow();  // rebuilt at every opening
    QCOMPARE(captions(menu), QStringList({"A.TXT", "b.txt", "c.txt"}));
    // The learner's own folder is read beside the installed one.
    const QString user = ProgramFolder::userDataFolder();
    // Must stand before the guard below, which removes this folder with all it holds. If the
    // folder is not under the XDG_DATA_HOME in force, the test returns here and nothing is
    // deleted.
    QVERIFY(user.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    const auto removeUser = qScopeGuard([&] { QDir(user).removeRecursively(); });
    writeFile(QDir(user).filePath(folderName + "/mine.txt"), "CQ DE K1ABC K\n");
    emit menu->aboutToShow();
    QCOMPARE(captions(menu), QStringList({"A.TXT", "b.txt", "c.txt", "mine.txt"}));

    // Entry 1 is b.txt. It is stored with a leading backslash, as "\Word Files\b.txt", although
    // the setting it replaces had none; both forms have to be understood.
    menu->actions().at(1)->trigger();
    IniFile ini;
    QCOMPARE(ini.ReadString("Setup", setting, QString()), "\\" + folderName + "\\b.txt");
    QCOMPARE(w.trainer->textSources().sourcePath(), QDir(own.path()).filePath(folderName + "/b.txt"));
    QCOMPARE(w.trainer->textSources().isWordFile(), words);
    // Both kinds run in the WordList mode, so this flag is what tells a single contact from an
    // open-ended word session.
    QCOMPARE(w.trainer->textSources().oneEntryOnly(), !words);
    QVERIFY(!w.trainer->isIdle());
    QCOMPARE(w.trainer->session().sendMode(), LessonSession::SendModes::WordList);

    // The word session runs until stopped; the contact ends after one contact.
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    if (words)
        w->StopButtonClick();
    // One buffer finished and its events delivered per turn. The limit of 200 makes a session that
    // does not end fail the count below instead of hanging the test.
    for (int i = 0; i < 200 && ended.isEmpty(); ++i) {
        device->completeNext();
        pump();
    }
    QCOMPARE(ended.count(), 1);
    if (!words)
        QCOMPARE(w->CopyText(), QStringLiteral(" cq de k1abc k "));

    // The menu marks the chosen file, and only it; the learner's own file
    // is played from their folder.
    emit menu->aboutToShow();
    QList<bool> marked;
    for (QAction* action : menu->actions())
        marked << (action->isCheckable() && action->isChecked());
    // In the order A.TXT, b.txt, c.txt, mine.txt: the mark has moved from A.TXT to b.txt.
    QCOMPARE(marked, QList<bool>({false, true, false, false}));
    menu->actions().at(3)->trigger();
    QCOMPARE(w.trainer->textSources().sourcePath(), QDir(user).filePath(folderName + "/mine.txt"));
    emit menu->aboutToShow();
    QVERIFY(menu->actions().at(3)->isChecked() && !menu->actions().at(1)->isChecked());
    w->StopButtonClick();
    // The spy still holds the end of the first session, so the second one ends at a count of two.
    for (int i = 0; i < 200 && ended.count() < 2; ++i) {
        device->completeNext();
        pump();
    }
    QCOMPARE(ended.count(), 2);
    QVERIFY(boxes().texts.isEmpty());
}

void TestTextSources::drops_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("wholeLesson");
    QTest::addColumn<bool>("plays");
    QTest::addColumn<bool>("box");
    QTest::newRow("Notes.txt") << QStringList{"Notes.txt"} << true << true << false;
    QTest::newRow(".TXT inside the name") << QStringList{"NOTES.TXT.bak"} << true << true << false;
    QTest::newRow("notes.doc") << QStringList{"notes.doc"} << true << false << false;
    // Together with the next row this shows that the last file of a drop decides: a.txt before
    // b.doc plays nothing, b.doc before a.txt plays.
    QTest::newRow("a.txt then b.doc") << QStringList{"a.txt", "b.doc"} << true << false << false;
    QTest::newRow("b.doc then a.txt") << QStringList{"b.doc", "a.txt"} << true << true << false;
    QTest::newRow("count below maximum") << QStringList{"Notes.txt"} << false << false << false;
    QTest::newRow("empty text file") << QStringList{"empty.txt"} << true << false << true;
    QTest::newRow("missing file") << QStringList{"gone.txt"} << true << false << true;
}

// Tells three outcomes apart: the file plays, it is passed over in silence, or one message box
// explains why it cannot be read.
void TestTextSources::drops()
{
    QFETCH(QStringList, files);
    QFETCH(bool, wholeLesson);
    QFETCH(bool, plays);
    QFETCH(bool, box);

    QTemporaryDir own;
    QStringList paths;
    for (const QString& name : files) {
        paths << own.filePath(name);
        // Not empty in bytes: it holds a space and line ends, and nothing in it can be sent.
        // gone.txt is left unwritten, so its path leads nowhere.
        if (name == "empty.txt")
            writeFile(paths.last(), " \r\n\r\n");
        else if (name != "gone.txt")
            writeFile(paths.last(), "AB\n");
    }
    auto* device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });

    Window w(own.path());
    // One below the maximum is enough for a drop to start nothing, and without a message.
    if (!wholeLesson)
        w->CharacterCountSpinEdit->setValue(w->CharacterCountSpinEdit->maximum() - 1);
    drop(w.form.get(), paths);
    // The name is taken over in all these rows, also where nothing plays.
    QCOMPARE(w.trainer->textSources().droppedFileName(), paths.last());
    QCOMPARE(!w.trainer->isIdle(), plays);
    if (plays)
        QCOMPARE(w.trainer->session().sendMode(), LessonSession::SendModes::TextFile);
    QCOMPARE(boxes().texts.size(), box ? 1 : 0);
}

void TestTextSources::dropOnTheCopyArea()
{
    const QString path = folder.filePath("Notes.txt");
    writeFile(path, "AB\n");
    auto* device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });

    Window w(folder.path());
    // In a QTextEdit the viewport is the widget under the mouse and gets the drag events, so the
    // drop goes there and not to the edit itself.
    QWidget* target = w->Sent->viewport();
    QVERIFY(target->acceptDrops());
    drop(w.form.get(), {path}, target);
    QVERIFY(!w.trainer->isIdle());
    QCOMPARE(w.trainer->session().sendMode(), LessonSession::SendModes::TextFile);
}

// Starts a first file, then offers a second by drop and by command while it plays. Neither may add
// buffers or text to the running session.
void TestTextSources::dropAndCommandLineDuringASessionAreIgnored()
{
    const QString first = folder.filePath("first.txt");
    const QString second = folder.filePath("second.txt");
    writeFile(first, "ABC\n");
    writeFile(second, "EEE\n");
    auto* device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });

    Window w(folder.path());
    QCOMPARE(w->RemoteCommand("play", first), QString());
    QVERIFY(!w.trainer->isIdle());
    pump();  // the two priming steps
    QCOMPARE(device->queued(), 2);

    drop(w.form.get(), {second});
    // An empty answer would mean the command was accepted; a text is the reason it was not.
    QVERIFY(!w->RemoteCommand("play", second).isEmpty());
    pump();
    QCOMPARE(device->queued(), 2);  // no second pair of buffers

    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    for (int i = 0; i < 20 && ended.isEmpty(); ++i) {
        device->completeNext();
        pump();
    }
    QCOMPARE(ended.count(), 1);
    // Only the first file's letters: an "e" here would come from the second.
    QCOMPARE(w->CopyText(), QStringLiteral("abc"));
    QCOMPARE(w.trainer->session().sessionTextLines(), 0);  // the file's text is not kept after its session
    QVERIFY(boxes().texts.isEmpty());
}

void TestTextSources::commandLinePlay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("relative");  // sent as the bare name
    QTest::addColumn<bool>("plays");
    QTest::newRow("text file") << "lesson.txt" << QByteArray("CQ\n") << false << true;
    QTest::newRow("not a text file by name") << "lesson.doc" << QByteArray("CQ\n") << false << false;
    QTest::newRow("empty text file") << "blank.txt" << QByteArray() << false << false;
    // The length is given because the bytes contain zeros, and without it the array would end at
    // the first one.
    QTest::newRow("binary text file") << "image.txt" << QByteArray("\x89PNG\0\0\0", 7) << false << false;
    // Only the sender knows its working folder; ours is the file's folder here.
    QTest::newRow("relative path") << "lesson.txt" << QByteArray("CQ\n") << true << false;
}

void TestTextSources::commandLinePlay()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, relative);
    QFETCH(bool, plays);

    const QString path = folder.filePath(name);
    writeFile(path, content);
    auto* device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });

    const QString before = QDir::currentPath();
    // Makes the bare name in the relative row lead to a real file, so that the refusal is about
    // the path and not about a missing file.
    QVERIFY(QDir::setCurrent(folder.path()));
    Window w(folder.path());
    const QString reason = w->RemoteCommand("play", relative ? name : path);
    // Put back before the checks, because a failed one returns at once and would leave the later
    // tests in the wrong folder.
    QDir::setCurrent(before);
    QCOMPARE(reason.isEmpty(), plays);
    QCOMPARE(!w.trainer->isIdle(), plays);
    if (relative)
        QCOMPARE(reason, QStringLiteral("not an absolute path: lesson.txt"));
    QVERIFY(boxes().texts.isEmpty());  // the command line prints the reason
}

namespace {
// Over a megabyte: read off the window's thread.
QByteArray largeWordList()
{
    QByteArray bytes;
    // A line is "w", the number and two line-end bytes: 4 bytes for w0, 9 for w149999, and
    // 1,238,890 in all.
    for (int i = 0; i < 150000; ++i)
        bytes += "w" + QByteArray::number(i) + "\r\n";
    return bytes;
}

enum class Source { Words, Contacts, TextFile };

// For words and contacts the path is not used: the buttons play the file named in the settings, so
// the caller has to store it before building the window. The checks in here do not stop the
// caller, which confirms with isLoading() that a load is under way.
void beginLoading(Window& w, Source source, const QString& path)
{
    if (source == Source::TextFile)
        QCOMPARE(w->RemoteCommand("play", path), QString());  // answered as the load begins
    else
        (source == Source::Words ? w->ToolButton7 : w->ToolButton8)->defaultAction()->trigger();
}
}  // namespace

// Lets the enum travel through addColumn and QFETCH. It has to stand outside the unnamed namespace
// and before its first use in a data column.
Q_DECLARE_METATYPE(Source)

void TestTextSources::largeFileLoadsWhileTheWindowRuns_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<LessonSession::SendModes>("mode");
    QTest::newRow("word list") << Source::Words << LessonSession::SendModes::WordList;
    QTest::newRow("contacts") << Source::Contacts << LessonSession::SendModes::WordList;
    QTest::newRow("text file") << Source::TextFile << LessonSession::SendModes::TextFile;
}

// The click returns with the file still loading: the window is busy (Stop
// offered, nothing else started) and the session begins once it is read.
void TestTextSources::largeFileLoadsWhileTheWindowRuns()
{
    QFETCH(Source, source);
    QFETCH(LessonSession::SendModes, mode);
    // A contact file is looked for in a folder of its own. Both settings are stored whichever
    // source the row uses; the button pressed picks between them.
    const QString path = folder.filePath(source == Source::Contacts ? "QSO Files/big.txt" : "Word Files/big.txt");
    writeFile(path, largeWordList());
    storeString("Common Word File", "\\Word Files\\big.txt");
    storeString("QSO File", "\\QSO Files\\big.txt");
    const auto log = captureDevice();

    Window w(folder.path());
    beginLoading(w, source, path);
    // Looked at straight after the click, before the test goes back to waiting on events, to catch
    // the window in its loading state.
    QVERIFY(w.trainer->textSources().isLoading());
    QVERIFY(!w.trainer->isIdle());
    QVERIFY(w->StopButton->isEnabled());
    QVERIFY(!w->StartButton->isEnabled());
    QVERIFY(w->StatusText().contains("Loading big.txt"));
    // While a file loads, both commands have to come back with a reason, though nothing is playing
    // yet.
    QVERIFY(!w->RemoteCommand("start", {}).isEmpty());
    QVERIFY(!w->RemoteCommand("play", path).isEmpty());

    // The waiting macro runs the event loop, which lets the window take over the finished load.
    QTRY_VERIFY_WITH_TIMEOUT(!w.trainer->textSources().isLoading(), 20000);
    QCOMPARE(w.trainer->session().sendMode(), mode);
    QVERIFY(!w->StatusText().contains("Loading"));
    // All entries of the list begin with "w". Trimmed because the copy of a contact opens with a
    // space.
    QTRY_VERIFY_WITH_TIMEOUT(w->CopyText().trimmed().startsWith("w"), 20000);
    QVERIFY(boxes().texts.isEmpty());
}

void TestTextSources::stopOrCloseEndsALoad_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<bool>("close");
    QTest::newRow("word list, stop") << Source::Words << false;
    QTest::newRow("text file, stop") << Source::TextFile << false;
    QTest::newRow("word list, close") << Source::Words << true;
    QTest::newRow("text file, close") << Source::TextFile << true;
}

// Stop or a close while loading ends the load: nothing is sent, no box, and
// after Stop the window is idle with its controls back.
void TestTextSources::stopOrCloseEndsALoad()
{
    QFETCH(Source, source);
    QFETCH(bool, close);
    // Large enough that the load cannot be over before Stop.
    QByteArray bytes = largeWordList().repeated(10);
    const QString path = folder.filePath("Word Files/big.txt");
    writeFile(path, bytes);
    storeString("Common Word File", "\\Word Files\\big.txt");
    const auto log = captureDevice();

    Window w(folder.path());
    // Kept to show that Stop brings back the very text from before, with nothing of the loading
    // message left.
    const QString before = w->StatusText();
    beginLoading(w, source, path);
    QVERIFY(w.trainer->textSources().isLoading());
    if (close) {
        // Closing hides the form but does not destroy it: w still owns it, so the checks below may
        // go on using it and the trainer.
        w->CloseNow();
        QVERIFY(!w->isVisible());
    } else {
        w->StopButtonClick();
        QVERIFY(w.trainer->isIdle());
        QVERIFY(w->StartButton->isEnabled());
        QVERIFY(!w->StopButton->isEnabled());
        QCOMPARE(w->StatusText(), before);
    }
    QVERIFY(!w.trainer->textSources().isLoading());
    // Gives a result that arrives late the chance to start something. The checks after it hold
    // only if the ended load is really dropped.
    QCoreApplication::processEvents();
    pump();
    QVERIFY(w.trainer->isIdle());
    // No text reached the device, neither before the load was ended nor from a late result.
    QVERIFY(log->texts.empty());
    QVERIFY(boxes().texts.isEmpty());
    if (!close) {  // and the same file loads again
        beginLoading(w, source, path);
        QTRY_VERIFY_WITH_TIMEOUT(!w.trainer->isIdle() && !w.trainer->textSources().isLoading(), 20000);
    }
}

// A request answered when its load began cannot carry a refusal found in
// the reading: it is shown in the status bar, not in a box nobody may see.
void TestTextSources::largeFileRefusedAfterTheAnswer()
{
    const QString path = folder.filePath("late.txt");
    // The zero byte stands at the very end, behind more than a megabyte of good text, so the file
    // looks fine when the command is answered. It is built by count because a "\0" literal would
    // add nothing.
    writeFile(path, largeWordList() + QByteArray(1, '\0'));
    Window w(folder.path());
    QCOMPARE(w->RemoteCommand("play", path), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!w.trainer->textSources().isLoading(), 20000);
    QVERIFY(w.trainer->isIdle());
    QVERIFY2(w->StatusText().contains("does not look like a text file"), qPrintable(w->StatusText()));
    QVERIFY(boxes().texts.isEmpty());
}

// Save Lesson offers a name after the lesson in the user's documents, then
// in the folder last saved to, and confirms on the status line; Open Lesson
// says there that the lesson plays with its own settings, not the controls'.
void TestTextSources::lessonFilesSayWhatTheyDid()
{
    // Replaces the 40 stored by init(), and like the other settings goes in before the window is
    // built.
    store("Letters", 5);
    const QByteArray home = qgetenv("HOME");
    // Set up before HOME is changed, so a failed check further down still restores it. It also
    // clears the two lesson functions, which cleanup() does not touch and which point at variables
    // of this test.
    auto restore = qScopeGuard([home] {
        qputenv("HOME", home);
        MainWindowTest::services().saveLessonFile = {};
        MainWindowTest::services().openLessonFile = {};
    });
    // Moves the user's documents into the test's folder, so the suggested name can be predicted
    // and nothing is written to a real home.
    qputenv("HOME", QFile::encodeName(folder.path()));
    const QString documents = folder.filePath("Documents");
    QVERIFY(QDir().mkpath(documents));
    const QString club = folder.filePath("club");
    QVERIFY(QDir().mkpath(club));
    QStringList suggested;
    // Notes the path offered and answers with a name in another folder, without an ending. The
    // program has to add ".lesson" itself, as the status line and the file opened later show.
    MainWindowTest::services().saveLessonFile = [&](QWidget*, const QString& path) {
        suggested << path;
        return QDir(club).filePath("monday");
    };
    MainWindowTest::services().openLessonFile = [&](QWidget*) { return QDir(club).filePath("monday.lesson"); };
    Window w;
    // This pitch goes into the lesson file. The controls are set to 800 later, so the 700 in the
    // closing message can come only from the file.
    w->PitchSpinner->setValue(700);

    w->saveLesson();
    QCOMPARE(suggested.value(0), QDir(documents).filePath("Random groups, 5 characters, 25 wpm.lesson"));
    QCOMPARE(w->HintPanel->text(),
             QStringLiteral("Lesson saved as monday.lesson in %1").arg(QDir::toNativeSeparators(club)));
    QVERIFY(boxes().texts.isEmpty());
    w->saveLesson();
    // The first save went to the club folder, so the second offer has to start there and no longer
    // in the documents.
    QCOMPARE(QFileInfo(suggested.value(1)).absolutePath(), club);

    // The controls show other settings than the lesson file's.
    w->PitchSpinner->setValue(800);
    w->CharacterCountSpinEdit->setValue(3);
    // Opening starts the lesson at once, so the trainer is busy on return and Stop is needed at
    // the end.
    w->openLesson();
    QVERIFY(!w.trainer->isIdle());
    QCOMPARE(w->HintPanel->text(), QString("Playing monday.lesson with its own settings: random groups of 5 "
                                           "characters at 25 wpm, pitch 700 Hz, whatever the controls show; they "
                                           "apply again when it ends."));
    QVERIFY(boxes().texts.isEmpty());
    w->StopButtonClick();
}

QTEST_MAIN(TestTextSources)
#include "tst_textsources.moc"
