// Recording from the main window: the save dialog with and without the
// encoder, the names it arms, the boxes of a target that cannot be made, a
// requested recording in the status bar and the copy display saved beside
// it, a session that ends while the name is chosen, and the MP3 help.
#include "common/FakeEncoder.h"
#include "common/MainWindowTestSupport.h"
#include "common/Waits.h"
#include "platform/WaveOut.h"
#include "recorder/SessionRecorder.h"
#include "recording/window/TMP3RecordingForm.h"
#include "settings/window/TConfigureForm.h"
#include "widgets/TRadioGroup.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QAction>
#include <QPushButton>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace MainWindowTest;

namespace {

// A file that cannot be opened reads as empty, so a missing file fails the comparisons of size and
// content below in the same way as an empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The dialog's answer for the next RecordAudioFile1Click, and what it was shown.
struct DialogScript {
    // Holds whether a name was accepted, the path, and the filter's index, 0 for WAV and 1 for
    // MP3. The default value stands for a cancelled dialog.
    TDorvaneMainForm::SaveChoice answer;
    QStringList filters;
    QString selectedFilter;
    QString title;
    QString fileName;
    QString defaultSuffix;
    QString directory;
    bool confirmsOverwrite = false;
};

// One instance shared by the scripted dialog and the tests. init() empties it, so each test starts
// with a cancelling answer.
DialogScript& script()
{
    static DialogScript s;
    return s;
}

// Puts a function in the place of the user: it notes how the window has prepared the dialog and
// returns the scripted answer at once. init() does not install it again, so a test that sets its
// own saveDialog has to call this afterwards.
void scriptDialog()
{
    MainWindowTest::services().saveDialog = ([](QFileDialog& dialog) {
        script().filters = dialog.nameFilters();
        script().selectedFilter = dialog.selectedNameFilter();
        script().title = dialog.windowTitle();
        // value(0) gives an empty string when nothing is selected, where first() would need an
        // entry.
        script().fileName = dialog.selectedFiles().value(0);
        script().defaultSuffix = dialog.defaultSuffix();
        script().directory = dialog.directory().absolutePath();
        // Qt asks before overwriting only in a saving dialog whose option against the question is
        // off, so both are looked at.
        script().confirmsOverwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite)
                                  && dialog.acceptMode() == QFileDialog::AcceptSave;
        return script().answer;
    });
}

}  // namespace

// The encoder and the save dialog are replaced through services(), and message boxes are recorded
// for the tests to compare. What the recorder then holds is read from its targets and from the
// files on disk.
class RecordingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        recordMessageBoxes();
        scriptDialog();
    }
    void init()
    {
        wipeConfig();
        store("Pause", 0);
        boxes() = {};
        script() = {};
        // The fake encoder's result, calls and open streams are shared by all tests, so a refusal
        // set in one would carry over into the next.
        Fake::reset();
        MainWindowTest::services().encoderLookup = {};
        MainWindowTest::services().waveDevice = {};
    }
    void cleanup()
    {
        // Takes back the replacements of the test just run, so none of them outlives it.
        MainWindowTest::services().encoderLookup = {};
        MainWindowTest::services().waveDevice = {};
    }

    void dialogOffersMp3OnlyWithTheEncoder_data();
    void dialogOffersMp3OnlyWithTheEncoder();
    void dialogNamesArmTheirTargets_data();
    void dialogNamesArmTheirTargets();
    void mp3OpenFailuresAreShown();
    void requestedRecordingIsShownAndSavesTheDisplay();
    void sessionEndingWhileTheNameIsChosen();
    void helpDialog();
};

// An encoder with a single entry point missing has to count as no encoder at all, so only the last
// row offers MP3.
void RecordingTest::dialogOffersMp3OnlyWithTheEncoder_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<bool>("oneMissing");
    QTest::newRow("absent") << false << false;
    QTest::newRow("one entry point missing") << true << true;
    QTest::newRow("present") << true << false;
}

void RecordingTest::dialogOffersMp3OnlyWithTheEncoder()
{
    QFETCH(bool, encoder);
    QFETCH(bool, oneMissing);
    // Installed before the window is built. The row's values are captured by copy, so the function
    // does not depend on this test's locals.
    MainWindowTest::services().encoderLookup = ([=] {
        Mp3Encoder::EntryPoints points = encoder ? Fake::Encoder : Mp3Encoder::EntryPoints{};
        if (oneMissing)
            points.beWriteVBRHeader = nullptr;
        return points;
    });
    Window w;
    w->CharacterCountSpinEdit->setValue(7);
    w->CodeSpeedRadioGroup->SetItemIndex(2);
    const QString folder = QDir::currentPath();
    const QString copyTextBefore = w.trainer->recorder().copyTextFile();
    w->RecordAudioFile1->trigger();  // cancelled

    const bool offered = encoder && !oneMissing;
    QCOMPARE(w.trainer->recorder().mp3Available(), offered);
    QCOMPARE(script().title, QString("Create Audio File"));
    QVERIFY(script().confirmsOverwrite);
    // The lesson's 7 characters become 07, and the last part is the chosen speed's caption as a
    // number of at least two digits. The suffix is cut off, so one comparison serves both WAV and
    // MP3.
    QCOMPARE(QFileInfo(script().fileName).completeBaseName(), QString("DorvaneMorse_07_25_%1")
             .arg(w->CodeSpeedRadioGroup->ItemCaption(2).toInt(), 2, 10, QChar('0')));
    if (offered) {
        QCOMPARE(script().filters, QStringList({"Audio WAV Files (*.wav)", "MP3 Audio Files (*.mp3)"}));
        QCOMPARE(script().selectedFilter, QString("MP3 Audio Files (*.mp3)"));
        QCOMPARE(script().defaultSuffix, QString("mp3"));
        // Choosing WAV makes the overwrite question about the .wav file.
        w->WaveSaveDialog->selectNameFilter("Audio WAV Files (*.wav)");
        // Selecting the filter in code does not send the signal that a user's choice sends, so the
        // test emits it. The window's answer to it is what changes the suffix.
        emit w->WaveSaveDialog->filterSelected("Audio WAV Files (*.wav)");
        QCOMPARE(w->WaveSaveDialog->defaultSuffix(), QString("wav"));
        // The next time MP3 comes first again.
        w->RecordAudioFile1->trigger();
        QCOMPARE(script().selectedFilter, QString("MP3 Audio Files (*.mp3)"));
        QCOMPARE(script().defaultSuffix, QString("mp3"));
        QVERIFY(w->MP3RecordingForm->FoundLabel->text().contains("was found"));
    } else {
        QCOMPARE(script().filters, QStringList({"Audio WAV Files (*.wav)"}));
        QCOMPARE(script().defaultSuffix, QString("wav"));
        QVERIFY(w->MP3RecordingForm->FoundLabel->text().contains("was not found"));
    }
    // Cancelling leaves everything as it was.
    QVERIFY(!w.trainer->recorder().targets().isArmed());
    QCOMPARE(w.trainer->recorder().copyTextFile(), copyTextBefore);
    QCOMPARE(QDir::currentPath(), folder);
    // Finding the encoder and offering MP3 opens no stream; that waits until a name is accepted.
    QVERIFY(Fake::calls.isEmpty());
}

// The chosen filter's suffix is added only where the name lacks it: lesson1 becomes lesson1.wav,
// while lesson1.wav does not become lesson1.wav.wav.
void RecordingTest::dialogNamesArmTheirTargets_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("audio");
    QTest::newRow("lesson1, WAV") << "lesson1" << 0 << "lesson1.wav";
    QTest::newRow("lesson1.wav, WAV") << "lesson1.wav" << 0 << "lesson1.wav";
    QTest::newRow("lesson1, MP3") << "lesson1" << 1 << "lesson1.mp3";
    QTest::newRow("lesson1.mp3, MP3") << "lesson1.mp3" << 1 << "lesson1.mp3";
}

void RecordingTest::dialogNamesArmTheirTargets()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, audio);
    MainWindowTest::services().encoderLookup = ([] { return Fake::Encoder; });
    QTemporaryDir dir;
    Window w;
    script().answer = {true, dir.filePath(typed), filter};
    w->RecordAudioFile1->trigger();
    // The text file takes the audio file's name with its suffix replaced, so lesson1.mp3 goes with
    // lesson1.txt.
    QCOMPARE(w.trainer->recorder().copyTextFile(), dir.filePath("lesson1.txt"));
    QCOMPARE(w->RecordingPanel->accessibleName(), "Recording to " + dir.filePath(audio));
    // The dialog opens where the last recording went.
    script().answer = {};
    // This second dialog is cancelled, so the target armed by the first one has to be still there
    // for the checks below.
    w->RecordAudioFile1->trigger();
    QCOMPARE(script().directory, dir.path());
    QVERIFY(QFile::exists(dir.filePath(audio)));
    // Arming creates the audio file alone. The text file is only a name until a session has been
    // recorded.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({audio}));
    if (filter == 0) {
        QVERIFY(w.trainer->recorder().targets().wavTarget());
        // The size of a WAV header without any samples behind it.
        QCOMPARE(readAll(dir.filePath(audio)).size(), 46);
    } else {
        QVERIFY(w.trainer->recorder().targets().mp3Target());
        const auto& tag = w.trainer->recorder().targets().mp3Target()->tag();
        // The title follows the three letters that open the tag. Passing the length 8 brings the
        // zero after the seven letters into the comparison, so a title of lesson1.mp3 would fail.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(tag.data()) + 3, 8), QByteArray("lesson1\0", 8));
    }
    QVERIFY(boxes().captions.isEmpty());
}

void RecordingTest::mp3OpenFailuresAreShown()
{
    MainWindowTest::services().encoderLookup = ([] { return Fake::Encoder; });
    QTemporaryDir dir;
    Window w;
    // The encoder refuses its parameters, so the attempt ends before any file is made.
    Fake::initResult = Mp3Encoder::InvalidParameters;
    script().answer = {true, dir.filePath("a"), 1};
    w->RecordAudioFile1->trigger();
    QCOMPARE(boxes().captions, QStringList({"Cannot continue with MP3 Recording"}));
    QCOMPARE(boxes().texts, QStringList({"Error opening MP3 encoding stream"}));
    QVERIFY(!w.trainer->recorder().targets().isArmed());
    // The name for the copy text is kept even though no audio target was armed.
    QCOMPARE(w.trainer->recorder().copyTextFile(), dir.filePath("a.txt"));

    // The file cannot be made: told, the stream closed again, nothing armed.
    boxes() = {};
    // The stream has to open this time. Otherwise the first failure would come again and the
    // missing folder would never be reached.
    Fake::initResult = Mp3Encoder::Success;
    script().answer = {true, dir.filePath("no/such/folder/b"), 1};
    w->RecordAudioFile1->trigger();
    QCOMPARE(boxes().captions, QStringList({"Record Audio File"}));
    QVERIFY2(boxes().texts.value(0).startsWith("Cannot create file"), qPrintable(boxes().texts.value(0)));
    // The fake counts streams opened and not yet closed, so 0 shows that the failed file left none
    // behind.
    QCOMPARE(Fake::openStreams, 0);
    QVERIFY(!w.trainer->recorder().targets().isArmed());
}

// What the window makes of its recorder: a recording requested from outside
// is shown in the status bar, for the next session and then for the one
// that takes it, and the copy display is what is saved beside it. Once the
// window is closing nothing more is armed.
void RecordingTest::requestedRecordingIsShownAndSavesTheDisplay()
{
    QTemporaryDir dir;
    Window w;
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    const QString wav = dir.filePath("x.wav");
    // An empty answer means that the command was carried out; a refusal returns its reason as
    // text, as at the end of this test.
    QCOMPARE(w->RemoteCommand("record", wav), QString());
    QCOMPARE(w->RecordingPanel->accessibleName(), "Recording to " + wav);
    QCOMPARE(w->RecordingPanel->toolTip(), "The next session is recorded to " + wav + ".");
    QVERIFY(w->RecordingPanel->isVisibleTo(w.form.get()));
    w->StartButtonClick();
    QCOMPARE(w->RecordingPanel->toolTip(), "This session is recorded to " + wav + ".");
    // Lets some characters go out first, so that the display has text to save.
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->session().sentCount() >= 5, LongWait);
    // Sets the window's test clock to 300000 ms, five minutes, so the session runs out without the
    // test waiting that long.
    w.now = 5 * 60 * 1000;
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    // The file holds the display's text and one line end, in Latin-1.
    QCOMPARE(readAll(dir.filePath("x.txt")), (w->CopyText() + "\n").toLatin1());
    QCOMPARE(w->RecordingPanel->accessibleName(), QString("Saved x.wav and x.txt in %1").arg(dir.path()));
    QVERIFY(boxes().captions.isEmpty());

    // From here on a request is refused before its file is created, so y.wav must not appear.
    w.form->CloseNow();
    QCOMPARE(w->RemoteCommand("record", dir.filePath("y.wav")), QString("the trainer is closing"));
    QVERIFY(!QFile::exists(dir.filePath("y.wav")));
}

// The save dialog runs its own loop and the session goes on under it: one
// that ends before a name is chosen cannot be recorded, and the learner is
// told that the recording waits for the next session.
void RecordingTest::sessionEndingWhileTheNameIsChosen()
{
    QTemporaryDir dir;
    std::function<void()> whileChoosing;
    // Runs whileChoosing in place of the dialog's own loop. The function is filled in only after
    // the session has started, and has to be set before the menu action is triggered, because
    // calling an empty std::function throws.
    MainWindowTest::services().saveDialog = ([&](QFileDialog&) {
        whileChoosing();
        return TDorvaneMainForm::SaveChoice{true, dir.filePath("late"), 0};
    });
    Window w;
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->StartButtonClick();
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->session().sentCount() >= 3, LongWait);
    whileChoosing = [&] {
        w.now = 5 * 60 * 1000;
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    };
    w->RecordAudioFile1->trigger();
    // The function installed above refers to this test's locals, so the shared script takes its
    // place again before they go out of scope.
    scriptDialog();
    QCOMPARE(boxes().captions, QStringList{"Record Audio File"});
    QVERIFY2(boxes().texts.first().contains("late.wav takes the next session"), qPrintable(boxes().texts.first()));
    QVERIFY(w.trainer->recorder().targets().isArmed());
    QCOMPARE(w->RecordingPanel->accessibleName(), "Recording to " + dir.filePath("late.wav"));
    // Only the header is there: the session that ended under the dialog has written nothing into
    // the file.
    QCOMPARE(readAll(dir.filePath("late.wav")).size(), 46);
}

void RecordingTest::helpDialog()
{
    Window w;
    // ShowMp3RecordingHelp returns only when the dialog is closed. The timer is set beforehand so
    // that it fires in the dialog's own loop and clicks OK there.
    QTimer::singleShot(0, w.form.get(), [&w] {
        QCOMPARE(w->MP3RecordingForm->windowTitle(), QString("MP3 Recording Support"));
        QVERIFY(w->MP3RecordingForm->isModal());
        w->MP3RecordingForm->OKButton->click();
    });
    w->ShowMp3RecordingHelp();
    QVERIFY(!w->MP3RecordingForm->isVisible());

    // Asked for from the about box, it stands centred over the box.
    QRect box;
    QRect help;
    // Two loops are nested here: this timer fires in the about box's loop, and the one inside it
    // in the help's. Each position is taken while its window is up, and the inner function closes
    // both, so that both calls return.
    QTimer::singleShot(0, w->aboutForm(), [&] {
        box = w->aboutForm()->frameGeometry();
        QTimer::singleShot(0, w->MP3RecordingForm, [&] {
            help = w->MP3RecordingForm->frameGeometry();
            w->MP3RecordingForm->OKButton->click();
            w->aboutForm()->accept();
        });
        w->ShowMp3RecordingHelp();
    });
    w->aboutForm()->exec();
    // An untouched QRect is empty, so this also shows that the inner timer ran.
    QVERIFY(!help.isEmpty());
    // The distances across and down are added: 5 and 7 pixels still pass, 7 and 7 do not. The
    // small allowance leaves room for rounding and the window frames.
    QVERIFY2((help.center() - box.center()).manhattanLength() <= 12,
             qPrintable(QString("%1,%2 over %3,%4").arg(help.center().x()).arg(help.center().y())
                            .arg(box.center().x()).arg(box.center().y())));
    const QString text = TMP3RecordingForm::ExplanationText();
    // The words a learner needs to find the encoder, whichever platform the test runs on.
    for (const char* needed : {"libmp3lame0", "lame_enc.dll", "LAME"})
        QVERIFY2(text.contains(needed), needed);
    QVERIFY(!text.contains("patent", Qt::CaseInsensitive));
}

QTEST_MAIN(RecordingTest)
#include "tst_recording.moc"
