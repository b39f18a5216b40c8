// Recording sessions with the recorder: recorded sessions compared with the
// audio queued (WAV value for value, MP3 through mpg123), the copy text
// beside them, a WAV and an MP3 recording armed together and left armed at
// close, arming by name, and a failed write told once after the session.
#include "recorder/SessionRecorder.h"

#include "common/FakeEncoder.h"
#include "common/MorseBursts.h"
#include "common/SessionTestSupport.h"
#include "common/Waits.h"
#include "platform/Mp3EncoderLibrary.h"
#include "platform/WaveOut.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

using MainWindowTest::CheckingDevice;
using MainWindowTest::DeviceLog;
using SessionTest::Session;

namespace {

// Keeps a copy of every buffer the session queues, in order.
class CopyingDevice : public CheckingDevice {
public:
    // The log and the byte store are shared with the test, because the device itself is moved into
    // the session and can no longer be reached from outside.
    CopyingDevice(std::shared_ptr<DeviceLog> log, std::shared_ptr<QByteArray> queued)
        : CheckingDevice(WaveOut::createDevice(), std::move(log)), queued_(std::move(queued))
    {
    }
    WaveOut::Result write(WaveOut::Header* h) override
    {
        // Copied before the call is passed on, so the store gets the bytes whatever result the
        // write returns.
        queued_->append(h->data, qsizetype(h->bufferLength));
        return CheckingDevice::write(h);
    }

private:
    std::shared_ptr<QByteArray> queued_;
};

// Gives an empty array for a file that cannot be opened, so a missing file looks like an empty one
// here. A test that must tell them apart asks QFile::exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the bytes as 16-bit values in the machine's own order. A trailing odd byte is dropped: 5
// bytes give 2 values and 4 bytes copied.
std::vector<std::int16_t> values(const QByteArray& bytes)
{
    std::vector<std::int16_t> v(static_cast<size_t>(bytes.size() / 2));
    std::memcpy(v.data(), bytes.constData(), v.size() * 2);
    return v;
}

// Has mpg123 write raw samples to standard output, forced to 44100 Hz stereo so they can be set
// against the queued audio frame by frame. If the program does not finish within 60 seconds or
// fails, the result is empty and the burst count in the caller no longer matches.
std::vector<std::int16_t> decodeMp3(const QString& mp3)
{
    QProcess mpg123;
    mpg123.start("mpg123", {"-q", "-s", "-r", "44100", "--stereo", mp3});
    if (!mpg123.waitForFinished(60000) || mpg123.exitCode() != 0)
        return {};
    return values(mpg123.readAllStandardOutput());
}

bool haveRealEncoder()
{
    // Looked up once per run. The library is needed to write the MP3 and mpg123 to read it back,
    // so one without the other is no use.
    static const bool found = bool(Mp3EncoderLibrary::load())
                           && !QStandardPaths::findExecutable("mpg123").isEmpty();
    return found;
}

// A session of the window's default two characters on `device`, recorded
// with the encoder the lookup gives (empty: the library, if installed).
// Every box it would show, the recorder's among them, lands in s.captions.
struct Recorded {
    // Declared before the recorder, which is built on s.session; the recorder is therefore also
    // destroyed first.
    Session s;
    SessionRecorder recorder;

    // Both lambdas hold `this`, so a Recorded must stay where it was constructed and not be copied
    // or moved.
    explicit Recorded(std::unique_ptr<WaveOut::Device> device, const SessionRecorder::EncoderLookup& lookup = {},
                      Session::Stations stations = Session::Stations::None)
        : s(stations), recorder(s.session, [this] { return s.copy; })
    {
        // Caption and text are appended together, so texts[i] belongs to captions[i].
        QObject::connect(&recorder, &SessionRecorder::ErrorDue, [this](const QString& caption, const QString& text) {
            s.captions << caption;
            s.texts << text;
        });
        recorder.lookForEncoder(lookup);
        s.open(std::move(device));
        s.lesson(2);
    }
    int sentCount() const { return s.session.sentCount(); }
    // Tells the recorder whether a session is running at this moment. An empty string means armed;
    // otherwise it is the reason for refusing.
    QString armNamed(const QString& fileName) { return recorder.armNamed(fileName, !s.session.isIdle()); }
};

}  // namespace

class SessionRecorderTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row too, so no row sees the settings or the encoder calls
    // of the one before.
    void init()
    {
        MainWindowTest::wipeConfig();
        Fake::reset();
    }

    void recordedSessionIsTheQueuedAudio_data();
    void recordedSessionIsTheQueuedAudio();
    void wavArmedThenMp3AndUnusedAtClose();
    void armingByName_data();
    void armingByName();
    void failedWriteIsReportedOnceAfterTheSession();
};

void SessionRecorderTest::recordedSessionIsTheQueuedAudio_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("duringSession");
    QTest::newRow("WAV") << "session.wav" << false;
    QTest::newRow("MP3") << "session.mp3" << false;
    QTest::newRow("WAV armed during the session") << "session.wav" << true;
}

void SessionRecorderTest::recordedSessionIsTheQueuedAudio()
{
    QFETCH(QString, name);
    QFETCH(bool, duringSession);
    const bool mp3 = name.endsWith(".mp3");
    if (mp3 && !haveRealEncoder())
        QSKIP("libmp3lame.so.0 or mpg123 is not installed");
    auto log = std::make_shared<DeviceLog>();
    auto queued = std::make_shared<QByteArray>();
    QTemporaryDir dir;
    // The interfering stations play too, but only the session's own audio is recorded.
    Recorded r(std::make_unique<CopyingDevice>(log, queued), {}, Session::Stations::Played);
    r.s.session.SetQrm(true);
    QSignalSpy ended(&r.s.session, &LessonSession::Ended);
    // Stays 0 when armed before the start: the file must then hold everything queued.
    qsizetype queuedBeforeArming = 0;
    if (!duringSession)
        QCOMPARE(r.armNamed(dir.filePath(name)), QString());
    r.s.session.Start(0);
    if (duringSession) {
        QTRY_VERIFY_WITH_TIMEOUT(r.sentCount() >= 5, LongWait);
        // From the next buffer queued on.
        queuedBeforeArming = queued->size();
        QCOMPARE(r.armNamed(dir.filePath(name)), QString());
    }
    QTRY_VERIFY_WITH_TIMEOUT(r.sentCount() >= 30, LongWait);
    // Sets the session's time to five minutes instead of waiting for it. This comes after the
    // character count is reached, so there is enough audio to compare.
    r.s.now = 5 * 60 * 1000;
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);

    QCOMPARE(readAll(dir.filePath("session.txt")), (r.s.copy + "\n").toLatin1());
    QCOMPARE(r.recorder.status().text(), QString("Saved %1 and session.txt in %2").arg(name, dir.path()));
    // The end of the session disarms both the copy text and the audio, so a following session
    // would not be recorded unasked.
    QVERIFY(r.recorder.copyTextFile().isEmpty());
    QVERIFY(!r.recorder.targets().isArmed());
    const QByteArray file = readAll(dir.filePath(name));
    if (!mp3) {
        // Guards the late arming: more than half of the audio must still follow it, or the
        // comparison below would prove little.
        QVERIFY(queuedBeforeArming < queued->size() / 2);
        // A 46-byte header, then the bytes queued since arming. With 50000 bytes queued in all,
        // 10000 of them before arming, the file has 40046.
        QCOMPARE(file.size(), 46 + queued->size() - queuedBeforeArming);
        QVERIFY(file.mid(46) == queued->mid(queuedBeforeArming));
        QVERIFY(r.s.captions.isEmpty());
        return;
    }
    // The ID3v1 tag is the last 128 bytes; its title is the file name without folder and
    // extension.
    QCOMPARE(file.right(128).left(10), QByteArray("TAGsession"));
    const std::vector<std::int16_t> decoded = decodeMp3(dir.filePath(name));
    const std::vector<std::int16_t> sent = values(*queued);
    // Two values, left and right, make one frame.
    const long long sentFrames = (long long)sent.size() / 2, decodedFrames = (long long)decoded.size() / 2;
    const auto heard = MorseBursts::find(decoded.data(), decodedFrames, 3000, 200);
    const auto expected = MorseBursts::find(sent.data(), sentFrames, 3000, 200);
    // Enough bursts for a meaningful comparison. With the equal count checked next, this also
    // makes front() and the shared index below valid.
    QVERIFY(expected.size() >= 10);
    QCOMPARE(heard.size(), expected.size());
    // One fixed encoder delay, then the same bursts. Without a VBR header the
    // decoder keeps the encoder's start delay and end padding (under two frames).
    const long long delay = heard.front().start - expected.front().start;
    QVERIFY2(delay >= 0 && delay < 2 * 1152, qPrintable(QString::number(delay)));
    for (size_t i = 0; i < heard.size(); ++i) {
        // 132 frames are about 3 ms at 44100 Hz. With a delay of 1105, a burst sent at 10000 and
        // heard at 11150 is 45 frames off and passes. The length needs no correction, since the
        // delay shifts both ends alike.
        QVERIFY2(std::abs(heard[i].start - delay - expected[i].start) < 132, qPrintable(QString::number(i)));
        QVERIFY2(std::abs(heard[i].length - expected[i].length) < 132, qPrintable(QString::number(i)));
    }
    QVERIFY(decodedFrames >= sentFrames);
    // What remains after the delay and the audio is end padding: 102000 decoded frames, less 1105
    // and 100000, leave 895 of the 2304 allowed.
    QVERIFY2(decodedFrames - delay - sentFrames <= 2 * 1152, qPrintable(QString::number(decodedFrames - sentFrames)));
    QVERIFY(r.s.captions.isEmpty());
}

void SessionRecorderTest::wavArmedThenMp3AndUnusedAtClose()
{
    QTemporaryDir dir;
    {
        Recorded r(WaveOut::createDevice(), [] { return Fake::Encoder; });
        QSignalSpy ended(&r.s.session, &LessonSession::Ended);
        QCOMPARE(r.armNamed(dir.filePath("a.wav")), QString());
        QCOMPARE(r.armNamed(dir.filePath("b.mp3")), QString());
        // Both stay armed, but there is one copy text, named after the recording armed last.
        QCOMPARE(r.recorder.copyTextFile(), dir.filePath("b.txt"));
        r.s.session.Start(0);
        QTRY_VERIFY_WITH_TIMEOUT(r.sentCount() >= 5, LongWait);
        r.s.now = 5 * 60 * 1000;
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
        // The WAV file took the session; the MP3 one only its flush and tag.
        QVERIFY(readAll(dir.filePath("a.wav")).size() > 46 + 10000);
        // The tag is taken from the file itself, so this checks that nothing but the flush stands
        // before it, not what the tag says.
        QCOMPARE(readAll(dir.filePath("b.mp3")), QByteArray("END") + readAll(dir.filePath("b.mp3")).right(128));
        QVERIFY(!Fake::calls.filter("encode").size());
        QCOMPARE(Fake::openStreams, 0);

        // Armed and never used when the program closes: finished, not left open.
        QCOMPARE(r.armNamed(dir.filePath("c.mp3")), QString());
        QCOMPARE(r.armNamed(dir.filePath("d.wav")), QString());
        // The encoder's stream is opened on arming, not with the first audio, so an unused
        // recording has something to close.
        QCOMPARE(Fake::openStreams, 1);
        r.recorder.finishAtClose();
    }
    QCOMPARE(Fake::openStreams, 0);
    QCOMPARE(readAll(dir.filePath("c.mp3")).size(), 3 + 128);
    QCOMPARE(readAll(dir.filePath("d.wav")).size(), 46);
    // No session ran after the second arming, so there was no copy to write.
    QVERIFY(!QFile::exists(dir.filePath("c.txt")));
}

void SessionRecorderTest::armingByName_data()
{
    QTest::addColumn<QString>("name");  // %1: a temporary folder
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<QString>("reason");
    // No encoder is given here: a WAV recording must not depend on one.
    QTest::newRow("wav") << "%1/x.wav" << false << "";
    QTest::newRow("MP3 in capitals") << "%1/x.MP3" << true << "";
    QTest::newRow("relative") << "x.wav" << true << "not an absolute path: x.wav";
    QTest::newRow("neither extension") << "%1/x.ogg" << true << "a recording name must end in .wav or .mp3";
    QTest::newRow("no extension") << "%1/x" << true << "a recording name must end in .wav or .mp3";
    QTest::newRow("no folder") << "%1/none/x.wav" << true << "no such folder: %1/none";
    QTest::newRow("mp3 without encoder") << "%1/x.mp3" << false
        << "MP3 recording needs the LAME encoder library (libmp3lame.so.0), which was not found";
    QTest::newRow("FIFO") << "%1/fifo.wav" << false << "%1/fifo.wav is not a regular file";
    QTest::newRow("link to a device") << "%1/device.mp3" << true << "%1/device.mp3 is not a regular file";
    // Refused by the system when the file is made; no copy text is left armed.
    const QString tooLong = QString(300, 'x');
    QTest::newRow("wav name too long") << "%1/" + tooLong + ".wav" << false
        << "cannot create %1/" + tooLong + ".wav: " + QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
    QTest::newRow("mp3 name too long") << "%1/" + tooLong + ".mp3" << true
        << "cannot create %1/" + tooLong + ".mp3: " + QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
}

void SessionRecorderTest::armingByName()
{
    QFETCH(QString, name);
    QFETCH(bool, encoder);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // Nothing may open these: a FIFO nobody reads would block the window.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo.wav")).constData(), 0600), 0);
    QVERIFY(QFile::link("/dev/null", dir.filePath("device.mp3")));
    // Empty entry points stand for a missing library, so the result does not depend on what is
    // installed.
    Recorded r(WaveOut::createDevice(), [=] { return encoder ? Fake::Encoder : Mp3Encoder::EntryPoints{}; });
    // replace() leaves a reason without %1, the empty one included, as it is.
    QCOMPARE(r.armNamed(name.arg(dir.path())), QString(reason).replace("%1", dir.path()));
    QCOMPARE(r.recorder.targets().isArmed(), reason.isEmpty());
    QCOMPARE(r.recorder.copyTextFile(), reason.isEmpty() ? dir.filePath("x.txt") : QString());
}

void SessionRecorderTest::failedWriteIsReportedOnceAfterTheSession()
{
    QTemporaryDir dir;
    Recorded r(WaveOut::createDevice());
    QSignalSpy ended(&r.s.session, &LessonSession::Ended);
    QCOMPARE(r.armNamed(dir.filePath("gone.wav")), QString());
    r.s.session.Start(0);
    QTRY_VERIFY_WITH_TIMEOUT(r.sentCount() >= 3, LongWait);
    // On Unix an open file can lose its name while writes to it still succeed, so the loss does
    // not show up as a write error.
    QVERIFY(QFile::remove(dir.filePath("gone.wav")));
    QTRY_VERIFY_WITH_TIMEOUT(r.sentCount() >= 6, LongWait);  // the session goes on
    QVERIFY(r.s.captions.isEmpty());
    r.s.now = 5 * 60 * 1000;
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    // Waited for, as the box may come after Ended. Comparing the whole list also fails on a second
    // report.
    QTRY_COMPARE(r.s.captions, QStringList({"Record Audio File"}));
    QVERIFY2(r.s.texts[0].contains("gone.wav") && r.s.texts[0].contains("removed"),
             qPrintable(r.s.texts[0]));
    // Losing the audio file must not cost the copy text.
    QVERIFY(QFile::exists(dir.filePath("gone.txt")));
}

QTEST_MAIN(SessionRecorderTest)
#include "tst_sessionrecorder.moc"
