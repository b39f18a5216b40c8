// Recording from the main window: the save dialog with and without the
// encoder, the names it arms, recorded sessions compared with the audio the
// window queued (WAV value for value, MP3 through mpg123), the copy text
// beside them, arming by name, and the failures that must not be lost.
#include "common/FakeEncoder.h"
#include "common/MainWindowTestSupport.h"
#include "common/MorseBursts.h"
#include "common/Waits.h"
#include "platform/Mp3EncoderLibrary.h"
#include "platform/WaveOut.h"
#include "recording/TMP3RecordingForm.h"
#include "settings/TConfigureForm.h"
#include "widgets/TRadioGroup.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QAction>
#include <QProcess>
#include <QPushButton>
#include <QLabel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/stat.h>

using namespace MainWindowTest;

namespace {

// Keeps a copy of every buffer the window queues, in order.
class CopyingDevice : public CheckingDevice {
public:
    // Wraps a device from WaveOut::createDevice(), so the session plays as usual while it is
    // copied. The byte array is shared with the test, which can read it after the window has let
    // go of the device.
    CopyingDevice(std::shared_ptr<DeviceLog> log, std::shared_ptr<QByteArray> queued)
        : CheckingDevice(WaveOut::createDevice(), std::move(log)), queued_(std::move(queued))
    {
    }
    WaveOut::Result write(WaveOut::Header* h) override
    {
        // Copied before the buffer is passed on, while it still holds what the window queued. The
        // bytes are added whatever result the write below returns.
        queued_->append(h->data, qsizetype(h->bufferLength));
        return CheckingDevice::write(h);
    }

private:
    std::shared_ptr<QByteArray> queued_;
};

// A file that cannot be opened reads as empty, so a missing file shows up in the callers as a
// wrong size or content.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Copies the bytes into 16-bit values in the machine's own order. An odd last byte is dropped: 5
// bytes give 2 values.
std::vector<std::int16_t> values(const QByteArray& bytes)
{
    std::vector<std::int16_t> v(static_cast<size_t>(bytes.size() / 2));
    std::memcpy(v.data(), bytes.constData(), v.size() * 2);
    return v;
}

// Decodes to raw samples on standard output, at the rate and in the stereo layout of the queued
// audio, so that both can be measured in the same frames. A failure or a run of over a minute
// gives an empty list, which the burst count check then catches.
std::vector<std::int16_t> decodeMp3(const QString& mp3)
{
    QProcess mpg123;
    mpg123.start("mpg123", {"-q", "-s", "-r", "44100", "--stereo", mp3});
    if (!mpg123.waitForFinished(60000) || mpg123.exitCode() != 0)
        return {};
    return values(mpg123.readAllStandardOutput());
}

// The dialog's answer for the next RecordAudioFile1Click, and what it was shown.
struct DialogScript {
    // Filled as accepted, name and filter index. A default one, as init() leaves it, counts as
    // Cancel.
    TDorvaneMainForm::SaveChoice answer;
    QStringList filters;
    QString selectedFilter;
    QString title;
    QString fileName;
    QString defaultSuffix;
    QString directory;
    // False until a dialog has been seen, so a hook that was not called cannot pass the overwrite
    // check.
    bool confirmsOverwrite = false;
};

// One instance shared by the tests and the dialog hook: a test sets the answer before the trigger
// and reads afterwards what the dialog showed.
DialogScript& script()
{
    static DialogScript s;
    return s;
}

// Installs a hook that takes the place of showing the dialog. It notes how the form had set the
// dialog up at that moment and gives the scripted answer at once, so RecordAudioFile1 can be
// triggered without anybody at the screen.
void scriptDialog()
{
    MainWindowTest::services().saveDialog = ([](QFileDialog& dialog) {
        script().filters = dialog.nameFilters();
        script().selectedFilter = dialog.selectedNameFilter();
        script().title = dialog.windowTitle();
        script().fileName = dialog.selectedFiles().value(0);
        script().defaultSuffix = dialog.defaultSuffix();
        script().directory = dialog.directory().absolutePath();
        // Qt asks about overwriting only in a save dialog, so the option alone would not be
        // enough.
        script().confirmsOverwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite)
                                  && dialog.acceptMode() == QFileDialog::AcceptSave;
        return script().answer;
    });
}

bool haveRealEncoder()
{
    // Worked out once and kept, as it loads a library and searches the path. Both parts are
    // needed: the library to write an MP3 file and mpg123 to read it back.
    static const bool found = bool(Mp3EncoderLibrary::load())
                           && !QStandardPaths::findExecutable("mpg123").isEmpty();
    return found;
}

}  // namespace

class RecordingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        recordMessageBoxes();
        // Set once for all tests; init() does not install it again. A test that replaces the hook
        // has to call scriptDialog() before it ends.
        scriptDialog();
    }
    void init()
    {
        wipeConfig();
        store("Pause", 0);
        boxes() = {};
        script() = {};
        // The fake encoder's calls, open stream count and init result are global, so they would
        // otherwise carry over from one test to the next.
        Fake::reset();
        // Without a lookup of its own the window uses the installed encoder, which the MP3 row of
        // recordedSessionIsTheQueuedAudio relies on. Tests that want the fake set it before they
        // build the window.
        MainWindowTest::services().encoderLookup = {};
        MainWindowTest::services().waveDevice = {};
    }
    // Drops the factories also when a test stopped early, and with them the log and byte array
    // they share.
    void cleanup()
    {
        MainWindowTest::services().encoderLookup = {};
        MainWindowTest::services().waveDevice = {};
    }

    void dialogOffersMp3OnlyWithTheEncoder_data();
    void dialogOffersMp3OnlyWithTheEncoder();
    void dialogNamesArmTheirTargets_data();
    void dialogNamesArmTheirTargets();
    void mp3OpenFailuresAreShown();
    void recordedSessionIsTheQueuedAudio_data();
    void recordedSessionIsTheQueuedAudio();
    void wavArmedThenMp3AndUnusedAtClose();
    void armingByName_data();
    void armingByName();
    void failedWriteIsReportedOnceAfterTheSession();
    void sessionEndingWhileTheNameIsChosen();
    void helpDialog();
};

void RecordingTest::dialogOffersMp3OnlyWithTheEncoder_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<bool>("oneMissing");
    QTest::newRow("absent") << false << false;
    // A library that lacks a single entry point must count as no encoder at all.
    QTest::newRow("one entry point missing") << true << true;
    QTest::newRow("present") << true << false;
}

void RecordingTest::dialogOffersMp3OnlyWithTheEncoder()
{
    QFETCH(bool, encoder);
    QFETCH(bool, oneMissing);
    MainWindowTest::services().encoderLookup = ([=] {
        // Starts from the complete fake table or an empty one. Clearing one pointer then makes the
        // incomplete library of the second row.
        Mp3Encoder::EntryPoints points = encoder ? Fake::Encoder : Mp3Encoder::EntryPoints{};
        if (oneMissing)
            points.beWriteVBRHeader = nullptr;
        return points;
    });
    Window w;
    // Both values go into the suggested file name: the count 7 is written as 07, and the caption
    // of speed item 2 becomes the last number, also padded to two digits.
    w->CharacterCountSpinEdit->setValue(7);
    w->CodeSpeedRadioGroup->SetItemIndex(2);
    const QString folder = QDir::currentPath();
    const QString copyTextBefore = w->CopyTextFile;
    w->RecordAudioFile1->trigger();  // cancelled

    const bool offered = encoder && !oneMissing;
    QCOMPARE(w->mp3Offered(), offered);
    QCOMPARE(script().title, QString("Create Audio File"));
    QVERIFY(script().confirmsOverwrite);
    QCOMPARE(QFileInfo(script().fileName).completeBaseName(), QString("DorvaneMorse_07_25_%1")
             .arg(w->CodeSpeedRadioGroup->ItemCaption(2).toInt(), 2, 10, QChar('0')));
    if (offered) {
        // The order matters beyond the display, as SaveChoice gives the filter by index: 0 is WAV
        // and 1 is MP3. MP3 is preselected although it comes second.
        QCOMPARE(script().filters, QStringList({"Audio WAV Files (*.wav)", "MP3 Audio Files (*.mp3)"}));
        QCOMPARE(script().selectedFilter, QString("MP3 Audio Files (*.mp3)"));
        QCOMPARE(script().defaultSuffix, QString("mp3"));
        // Choosing WAV makes the overwrite question about the .wav file.
        w->WaveSaveDialog->selectNameFilter("Audio WAV Files (*.wav)");
        // selectNameFilter() called from code does not send filterSelected, which reports a choice
        // by the user, so the test sends it by hand to reach the form's handler.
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
    QVERIFY(!w->recording().isArmed());
    QCOMPARE(w->CopyTextFile, copyTextBefore);
    QCOMPARE(QDir::currentPath(), folder);
    // Offering MP3 must not open an encoder stream; that waits until a name has been accepted.
    QVERIFY(Fake::calls.isEmpty());
}

void RecordingTest::dialogNamesArmTheirTargets_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("audio");
    // The extension of the chosen filter is added only where it is missing: lesson1 with filter 1
    // becomes lesson1.mp3, while lesson1.mp3 keeps its name and does not become lesson1.mp3.mp3.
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
    // The copy text takes the base name, so lesson1 and lesson1.mp3 both lead to lesson1.txt.
    QCOMPARE(w->CopyTextFile, dir.filePath("lesson1.txt"));
    QCOMPARE(w->RecordingPanel->accessibleName(), "Recording to " + dir.filePath(audio));
    // The dialog opens where the last recording went.
    script().answer = {};
    // Cancelled this time: the answer was emptied first, so the dialog can be inspected while the
    // armed target stays as it is.
    w->RecordAudioFile1->trigger();
    QCOMPARE(script().directory, dir.path());
    QVERIFY(QFile::exists(dir.filePath(audio)));
    // The audio file exists from the moment of arming, the copy text does not; the folder must
    // hold that one file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({audio}));
    if (filter == 0) {
        QVERIFY(w->recording().wavTarget());
        // Nothing but the header, as no session has run yet.
        QCOMPARE(readAll(dir.filePath(audio)).size(), 46);
    } else {
        QVERIFY(w->recording().mp3Target());
        const auto& tag = w->recording().mp3Target()->tag();
        // An ID3v1 tag opens with the three letters TAG and the title follows. Seven letters and
        // the zero after them make the 8 bytes compared, which proves that the extension is not
        // part of the title.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(tag.data()) + 3, 8), QByteArray("lesson1\0", 8));
    }
    QVERIFY(boxes().captions.isEmpty());
}

void RecordingTest::mp3OpenFailuresAreShown()
{
    MainWindowTest::services().encoderLookup = ([] { return Fake::Encoder; });
    QTemporaryDir dir;
    Window w;
    Fake::initResult = Mp3Encoder::InvalidParameters;
    script().answer = {true, dir.filePath("a"), 1};
    w->RecordAudioFile1->trigger();
    QCOMPARE(boxes().captions, QStringList({"Cannot continue with MP3 Recording"}));
    QCOMPARE(boxes().texts, QStringList({"Error opening MP3 encoding stream"}));
    QVERIFY(!w->recording().isArmed());
    // The copy text stays armed under the chosen name even though the encoder refused.
    QCOMPARE(w->CopyTextFile, dir.filePath("a.txt"));

    // The file cannot be made: told, the stream closed again, nothing armed.
    boxes() = {};
    Fake::initResult = Mp3Encoder::Success;
    script().answer = {true, dir.filePath("no/such/folder/b"), 1};
    w->RecordAudioFile1->trigger();
    QCOMPARE(boxes().captions, QStringList({"Record Audio File"}));
    // The start of the text is enough, since the rest depends on the path and the system. value(0)
    // gives an empty string if no box came up, where an index would fail.
    QVERIFY2(boxes().texts.value(0).startsWith("Cannot create file"), qPrintable(boxes().texts.value(0)));
    QCOMPARE(Fake::openStreams, 0);
    QVERIFY(!w->recording().isArmed());
}

void RecordingTest::recordedSessionIsTheQueuedAudio_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("duringSession");
    QTest::newRow("WAV") << "session.wav" << false;
    QTest::newRow("MP3") << "session.mp3" << false;
    QTest::newRow("WAV armed during the session") << "session.wav" << true;
}

void RecordingTest::recordedSessionIsTheQueuedAudio()
{
    QFETCH(QString, name);
    QFETCH(bool, duringSession);
    const bool mp3 = name.endsWith(".mp3");
    // Only the MP3 row needs the real library and decoder; the WAV rows run everywhere.
    if (mp3 && !haveRealEncoder())
        QSKIP("libmp3lame.so.0 or mpg123 is not installed");
    // The interfering stations play too, but only the window's own audio is recorded.
    store("QRM", 1);
    auto log = std::make_shared<DeviceLog>();
    auto queued = std::make_shared<QByteArray>();
    // The lambda holds its own shared pointers, so each device it makes adds to the same log and
    // the same bytes.
    MainWindowTest::services().waveDevice = ([=] { return std::make_unique<CopyingDevice>(log, queued); });
    QTemporaryDir dir;
    Window w;
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    qsizetype queuedBeforeArming = 0;
    // RecordNamedFile returns the reason for a refusal, so an empty string means that the name is
    // armed.
    if (!duringSession)
        QCOMPARE(w->RecordNamedFile(dir.filePath(name)), QString());
    w->StartButtonClick();
    if (duringSession) {
        QTRY_VERIFY_WITH_TIMEOUT(w->sentCount() >= 5, LongWait);
        // From the next buffer queued on.
        queuedBeforeArming = queued->size();
        // The event loop does not run between reading the size above and this call, so no buffer
        // can slip in uncounted.
        QCOMPARE(w->RecordNamedFile(dir.filePath(name)), QString());
    }
    QTRY_VERIFY_WITH_TIMEOUT(w->sentCount() >= 30, LongWait);
    // Moves the window's clock to five minutes, 300000 ms, which ends the session without waiting
    // that long. The buffers already queued still have to play out, hence the wait for the signal.
    w.now = 5 * 60 * 1000;
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);

    QCOMPARE(readAll(dir.filePath("session.txt")), (w->CopyText() + "\n").toLatin1());
    QCOMPARE(w->RecordingPanel->accessibleName(), QString("Saved %1 and session.txt in %2").arg(name, dir.path()));
    // Arming holds for one session: both the copy text name and the recording are cleared once the
    // files are saved.
    QVERIFY(w->CopyTextFile.isEmpty());
    QVERIFY(!w->recording().isArmed());
    const QByteArray file = readAll(dir.filePath(name));
    if (!mp3) {
        // Makes sure that more than half of the audio came after arming, so the comparison below
        // has enough to look at.
        QVERIFY(queuedBeforeArming < queued->size() / 2);
        // With 100000 bytes queued and 20000 of them before arming, the file must have 46 + 80000
        // = 80046 bytes. The content check then shows that the cut lies exactly at a buffer
        // boundary.
        QCOMPARE(file.size(), 46 + queued->size() - queuedBeforeArming);
        QVERIFY(file.mid(46) == queued->mid(queuedBeforeArming));
        QVERIFY(boxes().captions.isEmpty());
        return;
    }
    // The ID3v1 tag fills the last 128 bytes: three letters TAG, then the seven of the title
    // session.
    QCOMPARE(file.right(128).left(10), QByteArray("TAGsession"));
    const std::vector<std::int16_t> decoded = decodeMp3(dir.filePath(name));
    const std::vector<std::int16_t> sent = values(*queued);
    const long long sentFrames = (long long)sent.size() / 2, decodedFrames = (long long)decoded.size() / 2;
    // MP3 is lossy, so the samples cannot be compared one by one. The tone bursts can, provided
    // both sides are searched with the same limits.
    const auto heard = MorseBursts::find(decoded.data(), decodedFrames, 3000, 200);
    const auto expected = MorseBursts::find(sent.data(), sentFrames, 3000, 200);
    // Keeps two silent recordings from passing as equal. Together with the next check it also
    // guarantees that both lists have a front element for the delay.
    QVERIFY(expected.size() >= 10);
    QCOMPARE(heard.size(), expected.size());
    // One fixed encoder delay, then the same bursts. Without a VBR header the
    // decoder keeps the encoder's start delay and end padding (under two frames).
    const long long delay = heard.front().start - expected.front().start;
    // Two MP3 frames are 2 * 1152 = 2304 sample frames, about 52 ms.
    QVERIFY2(delay >= 0 && delay < 2 * 1152, qPrintable(QString::number(delay)));
    for (size_t i = 0; i < heard.size(); ++i) {
        // 132 frames are about 3 ms. With a delay of 1100, a burst queued at frame 10000 must be
        // heard between 10969 and 11231. Measuring against one delay for all bursts also uncovers
        // audio lost or doubled in the middle, which would shift all later ones.
        QVERIFY2(std::abs(heard[i].start - delay - expected[i].start) < 132, qPrintable(QString::number(i)));
        QVERIFY2(std::abs(heard[i].length - expected[i].length) < 132, qPrintable(QString::number(i)));
    }
    // Decoding may add frames but must not lose any; the next check limits what is left at the end
    // after the delay is taken off.
    QVERIFY(decodedFrames >= sentFrames);
    QVERIFY2(decodedFrames - delay - sentFrames <= 2 * 1152, qPrintable(QString::number(decodedFrames - sentFrames)));
    QVERIFY(boxes().captions.isEmpty());
}

void RecordingTest::wavArmedThenMp3AndUnusedAtClose()
{
    MainWindowTest::services().encoderLookup = ([] { return Fake::Encoder; });
    QTemporaryDir dir;
    {
        // The inner block matters: closing this window is what has to finish the last two files,
        // which are checked after it.
        Window w;
        QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
        QCOMPARE(w->RecordNamedFile(dir.filePath("a.wav")), QString());
        // A second name does not replace the armed WAV file, since the two formats are separate
        // targets. The copy text has one name, and the later call wins.
        QCOMPARE(w->RecordNamedFile(dir.filePath("b.mp3")), QString());
        QCOMPARE(w->CopyTextFile, dir.filePath("b.txt"));
        w->StartButtonClick();
        QTRY_VERIFY_WITH_TIMEOUT(w->sentCount() >= 5, LongWait);
        w.now = 5 * 60 * 1000;
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
        // The WAV file took the session; the MP3 one only its flush and tag.
        QVERIFY(readAll(dir.filePath("a.wav")).size() > 46 + 10000);
        // The right side repeats the file's own last 128 bytes, so this proves that the file is
        // END plus 128 more bytes and nothing else. The tag's content is not tested here.
        QCOMPARE(readAll(dir.filePath("b.mp3")), QByteArray("END") + readAll(dir.filePath("b.mp3")).right(128));
        QVERIFY(!Fake::calls.filter("encode").size());
        QCOMPARE(Fake::openStreams, 0);

        // Armed and never used when the program closes: finished, not left open.
        QCOMPARE(w->RecordNamedFile(dir.filePath("c.mp3")), QString());
        QCOMPARE(w->RecordNamedFile(dir.filePath("d.wav")), QString());
        // Just the MP3 target holds an encoder stream; the WAV one needs none.
        QCOMPARE(Fake::openStreams, 1);
    }
    QCOMPARE(Fake::openStreams, 0);
    // The flush output END and the tag, 131 bytes in all, written although no audio ever came.
    QCOMPARE(readAll(dir.filePath("c.mp3")).size(), 3 + 128);
    QCOMPARE(readAll(dir.filePath("d.wav")).size(), 46);
    // No session ran, so there is no copy text to save.
    QVERIFY(!QFile::exists(dir.filePath("c.txt")));
}

void RecordingTest::armingByName_data()
{
    QTest::addColumn<QString>("name");  // %1: a temporary folder
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("wav") << "%1/x.wav" << false << "";
    // The extension is recognised in either case.
    QTest::newRow("MP3 in capitals") << "%1/x.MP3" << true << "";
    QTest::newRow("relative") << "x.wav" << true << "not an absolute path: x.wav";
    QTest::newRow("neither extension") << "%1/x.ogg" << true << "a recording name must end in .wav or .mp3";
    QTest::newRow("no extension") << "%1/x" << true << "a recording name must end in .wav or .mp3";
    QTest::newRow("no folder") << "%1/none/x.wav" << true << "no such folder: %1/none";
    QTest::newRow("mp3 without encoder") << "%1/x.mp3" << false
        << "MP3 recording needs the LAME encoder library (libmp3lame.so.0), which was not found";
    // Both special files carry a permitted extension and lie in an existing folder, so the check
    // of the file type is the one that must refuse them. The link shows that its target counts,
    // not the link itself.
    QTest::newRow("FIFO") << "%1/fifo.wav" << false << "%1/fifo.wav is not a regular file";
    QTest::newRow("link to a device") << "%1/device.mp3" << true << "%1/device.mp3 is not a regular file";
    // Refused by the system when the file is made; no copy text is left armed.
    const QString tooLong = QString(300, 'x');
    // 300 letters exceed the 255 bytes that the usual Linux file systems allow for a name. The
    // checks made beforehand pass, and the failure comes with creating the file. The expected text
    // uses strerror, so it follows the system's own wording.
    QTest::newRow("wav name too long") << "%1/" + tooLong + ".wav" << false
        << "cannot create %1/" + tooLong + ".wav: " + QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
    QTest::newRow("mp3 name too long") << "%1/" + tooLong + ".mp3" << true
        << "cannot create %1/" + tooLong + ".mp3: " + QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
}

void RecordingTest::armingByName()
{
    QFETCH(QString, name);
    QFETCH(bool, encoder);
    QFETCH(QString, reason);
    MainWindowTest::services().encoderLookup = ([=] { return encoder ? Fake::Encoder : Mp3Encoder::EntryPoints{}; });
    QTemporaryDir dir;
    // Nothing may open these: a FIFO nobody reads would block the window.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo.wav")).constData(), 0600), 0);
    QVERIFY(QFile::link("/dev/null", dir.filePath("device.mp3")));
    Window w;
    // The command gives its reason back as text, empty on success. The folder is known only now,
    // so it is put into both the name and the expected reason; replace() leaves a reason without
    // %1 as it is.
    QCOMPARE(w->RemoteCommand("record", name.arg(dir.path())), QString(reason).replace("%1", dir.path()));
    // Armed exactly when no reason was given. Any refusal must leave the copy text name empty too,
    // unlike a failed encoder in the dialog.
    QCOMPARE(w->recording().isArmed(), reason.isEmpty());
    QCOMPARE(w->CopyTextFile, reason.isEmpty() ? dir.filePath("x.txt") : QString());
}

void RecordingTest::failedWriteIsReportedOnceAfterTheSession()
{
    QTemporaryDir dir;
    Window w;
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    QCOMPARE(w->RecordNamedFile(dir.filePath("gone.wav")), QString());
    w->StartButtonClick();
    QTRY_VERIFY_WITH_TIMEOUT(w->sentCount() >= 3, LongWait);
    // Unix lets an open file be removed, and writes through its descriptor still succeed. The
    // message expected below therefore speaks of the removal.
    QVERIFY(QFile::remove(dir.filePath("gone.wav")));
    QTRY_VERIFY_WITH_TIMEOUT(w->sentCount() >= 6, LongWait);  // the session goes on
    QVERIFY(boxes().captions.isEmpty());
    w.now = 5 * 60 * 1000;
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    // The box may appear a little after SessionEnded, so this waits for it. Comparing the whole
    // list shows that the many buffers after the loss led to one message.
    QTRY_COMPARE(boxes().captions, QStringList({"Record Audio File"}));
    QVERIFY2(boxes().texts[0].contains("gone.wav") && boxes().texts[0].contains("removed"),
             qPrintable(boxes().texts[0]));
    // Losing the audio does not cost the learner the copy text.
    QVERIFY(QFile::exists(dir.filePath("gone.txt")));
}

// The save dialog runs its own loop and the session goes on under it: one
// that ends before a name is chosen cannot be recorded, and the learner is
// told that the recording waits for the next session.
void RecordingTest::sessionEndingWhileTheNameIsChosen()
{
    QTemporaryDir dir;
    // Empty until the session is running, because the hook needs it only at the trigger. It must
    // be set by then: calling an empty std::function throws.
    std::function<void()> whileChoosing;
    MainWindowTest::services().saveDialog = ([&](QFileDialog&) {
        whileChoosing();
        return TDorvaneMainForm::SaveChoice{true, dir.filePath("late"), 0};
    });
    Window w;
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->StartButtonClick();
    QTRY_VERIFY_WITH_TIMEOUT(w->sentCount() >= 3, LongWait);
    whileChoosing = [&] {
        w.now = 5 * 60 * 1000;
        // Waiting here runs the event loop inside the hook, as a real dialog would, so the session
        // can end before the name is returned. A failure leaves just this lambda, and the test
        // goes on to the checks below.
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    };
    w->RecordAudioFile1->trigger();
    // The hook refers to this test's local variables, so it must be replaced before they go out of
    // scope.
    scriptDialog();
    QCOMPARE(boxes().captions, QStringList{"Record Audio File"});
    QVERIFY2(boxes().texts.first().contains("late.wav takes the next session"), qPrintable(boxes().texts.first()));
    QVERIFY(w->recording().isArmed());
    QCOMPARE(w->RecordingPanel->accessibleName(), "Recording to " + dir.filePath("late.wav"));
    // Still the bare header: none of the ended session's audio was written.
    QCOMPARE(readAll(dir.filePath("late.wav")).size(), 46);
}

void RecordingTest::helpDialog()
{
    Window w;
    // Queued before the call below, which does not return until the dialog is closed. The timer
    // fires inside the dialog's own loop, checks it there and closes it.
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
    // Two steps, each queued before the loop that runs it. The first fires once the about box is
    // open, notes its place and opens the help; the second fires in the help's loop, notes that
    // place and closes both. The frames are read while the windows are still showing.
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
    // An empty rectangle would mean that the inner step did not run, and the distance below would
    // then say nothing.
    QVERIFY(!help.isEmpty());
    // The distance is the sum of the horizontal and vertical offsets: 5 and 7 pixels still pass, 6
    // and 7 do not.
    QVERIFY2((help.center() - box.center()).manhattanLength() <= 12,
             qPrintable(QString("%1,%2 over %3,%4").arg(help.center().x()).arg(help.center().y())
                            .arg(box.center().x()).arg(box.center().y())));
    const QString text = TMP3RecordingForm::ExplanationText();
    for (const char* needed : {"libmp3lame0", "lame_enc.dll", "LAME"})
        QVERIFY2(text.contains(needed), needed);
    QVERIFY(!text.contains("patent", Qt::CaseInsensitive));
}

QTEST_MAIN(RecordingTest)
#include "tst_recording.moc"
