// The recording targets with a stand-in encoder: the configuration record
// handed over, the tag, the names a recording is made under, the encoder
// calls in their order with whole buffers cut into chunks, and every way a
// target can fail or be replaced.
#include "common/FakeEncoder.h"
#include "recording/RecordingName.h"
#include "recording/RecordingTargets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The record as the encoder must receive it, written out byte by byte.
const char* const ConfigFixture =
    "00010000 01000000 48010000 44ac0000 00000000 01000000 20000000 00000000"
    "00000000 01000000 00000000 00000000 01000000 01000000 01000000 01000000"
    "00000000 00000000 00000000 00000000 ffffffff 01000000";


QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::uint32_t u32(const QByteArray& b, int at)
{
    return std::uint32_t(std::uint8_t(b[at])) | (std::uint32_t(std::uint8_t(b[at + 1])) << 8)
         | (std::uint32_t(std::uint8_t(b[at + 2])) << 16) | (std::uint32_t(std::uint8_t(b[at + 3])) << 24);
}

// Values 1, 2, 3, ...: each piece's first value tells where it started.
std::vector<std::int16_t> counting(int values)
{
    std::vector<std::int16_t> v(static_cast<size_t>(values));
    for (int i = 0; i < values; ++i)
        v[size_t(i)] = std::int16_t(i + 1);
    return v;
}

}  // namespace

class RecordingTargetsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Fake::reset();
    }
    void configRecordMatchesTheFixture();
    void tagFields_data();
    void tagFields();
    void names_data();
    void names();
    void wholeBuffersGoInChunksThenFlushAndTag();
    void encoderFailuresLoseOnlyTheirPart();
    void openFailures();
    void failedWriteIsReportedOnceAtTheEnd();
    void wavWinsAndSecondArmingFinishesTheFirst();
    void armedButUnusedIsFinishedWhenDropped();
    void onlyRegularFilesAreWritten_data();
    void onlyRegularFilesAreWritten();
    void mp3WriteFailureNamesItsCause();
};

void RecordingTargetsTest::configRecordMatchesTheFixture()
{
    const QByteArray expected =
        QByteArray::fromHex(QByteArray(ConfigFixture).replace(' ', "")) + QByteArray(240, '\0');
    QCOMPARE(expected.size(), 328);
    const EncoderConfig config = EncoderConfig::forRecording();
    const auto& built = config.bytes();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(built.data()), int(built.size())).toHex(' '),
             expected.toHex(' '));

    // And that is what the encoder is given when a recording is armed.
    auto sink = std::make_unique<MemorySink>();
    const auto out = sink->store;
    Mp3Target target(Fake::Encoder);
    QCOMPARE(target.open("/x/lesson1.mp3", std::move(sink)), Mp3Target::OpenResult::Opened);
    QCOMPARE(Fake::config.toHex(' '), expected.toHex(' '));
    QCOMPARE(EncoderConfig::read32(built.data(), EncoderConfig::NoReservoir), 1u);
    // lame_enc.dll's packed record: the VBR method a four-byte enum at 80
    // (-1, none), the bit reservoir's switch at 84, its strict ISO switch
    // and quality word (88, 92) zero.
    QCOMPARE(EncoderConfig::read32(built.data(), EncoderConfig::VbrMethod), 0xFFFFFFFFu);
    QCOMPARE(int(EncoderConfig::VbrMethod), 80);
    QCOMPARE(int(EncoderConfig::NoReservoir), 84);
    QCOMPARE(EncoderConfig::read32(built.data(), 88), 0u);
    QCOMPARE(EncoderConfig::read32(built.data(), 92), 0u);
}

void RecordingTargetsTest::tagFields_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("title");
    QTest::newRow("plain") << "/home/u/lesson1.mp3" << QByteArray("lesson1");
    QTest::newRow("folder with dots") << "/a.b/c.mp3/lesson1.mp3" << QByteArray("lesson1");
    QTest::newRow("exactly 30") << QString("/t/%1.mp3").arg(QString(30, 'x')) << QByteArray(30, 'x');
    QTest::newRow("cut at 30") << QString("/t/%1.mp3").arg(QString(40, 'y')) << QByteArray(30, 'y');
    QTest::newRow("Latin-1") << QString::fromUtf8("/t/\xc3\xa9t\xc3\xa9.mp3") << QByteArray("\xe9t\xe9");
}

void RecordingTargetsTest::tagFields()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, title);
    const auto tag = Mp3Tag::build(fileName);
    const QByteArray t(reinterpret_cast<const char*>(tag.data()), 128);
    QCOMPARE(t.left(3), QByteArray("TAG"));
    QCOMPARE(t.mid(3, 30), title + QByteArray(30 - title.size(), '\0'));
    QCOMPARE(t.mid(33, 30), QByteArray("Dorvane Method CW Trainer").leftJustified(30, '\0'));
    QCOMPARE(t.mid(63, 30), QByteArray("Learning Morse").leftJustified(30, '\0'));
    QCOMPARE(t.mid(93, 4), QByteArray("2006"));
    QCOMPARE(t.mid(97, 30), QByteArray("Using Pardune Dorvane Method").leftJustified(30, '\0'));
    QCOMPARE(int(std::uint8_t(t[127])), 255);
}

void RecordingTargetsTest::names_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("mp3");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("copyText");
    QTest::newRow("wav, no extension") << "/r/lesson1" << false << "/r/lesson1.wav" << "/r/lesson1.txt";
    QTest::newRow("wav typed") << "/r/lesson1.wav" << false << "/r/lesson1.wav" << "/r/lesson1.txt";
    QTest::newRow("WAV in capitals") << "/r/LESSON1.WAV" << false << "/r/LESSON1.WAV" << "/r/LESSON1.txt";
    QTest::newRow("mp3, no extension") << "/r/lesson1" << true << "/r/lesson1.mp3" << "/r/lesson1.txt";
    QTest::newRow("mp3 typed") << "/r/lesson1.mp3" << true << "/r/lesson1.mp3" << "/r/lesson1.txt";
    QTest::newRow("wav name, mp3 filter") << "/r/a.wav" << true << "/r/a.wav.mp3" << "/r/a.wav.txt";
    QTest::newRow("folder named .wav") << "/r/x.wav files/lesson1" << false << "/r/x.wav files/lesson1.wav"
                                       << "/r/x.wav files/lesson1.txt";
}

void RecordingTargetsTest::names()
{
    QFETCH(QString, chosen);
    QFETCH(bool, mp3);
    const auto names = RecordingName::resolve(chosen, mp3 ? RecordingName::Kind::Mp3 : RecordingName::Kind::Wav);
    QFETCH(QString, audio);
    QFETCH(QString, copyText);
    QCOMPARE(names.audioFile, audio);
    QCOMPARE(names.copyTextFile, copyText);
    QCOMPARE(RecordingName::defaultName(7, 25, 12), QString("DorvaneMorse_07_25_12"));
}

void RecordingTargetsTest::wholeBuffersGoInChunksThenFlushAndTag()
{
    auto sink = std::make_unique<MemorySink>();
    const auto out = sink->store;
    RecordingTargets targets(Fake::Encoder);
    QCOMPARE(targets.armMp3("/r/lesson1.mp3", nullptr, std::move(sink)),
             Mp3Target::OpenResult::Opened);
    const auto values = counting(20);  // 10 frames: chunks of 8, 8 and 4 values
    targets.record(values.data(), 40);
    targets.record(values.data(), 4);
    QCOMPARE(Fake::calls, QStringList({"init", "encode 8", "encode 8", "encode 4", "encode 2"}));
    QVERIFY(targets.end().isEmpty());
    QCOMPARE(Fake::calls.mid(5), QStringList({"deinit", "close"}));
    QCOMPARE(Fake::openStreams, 0);
    QVERIFY(!targets.isArmed());
    // Encoder output in order, the flush, then the 128-byte tag.
    const QByteArray expected = QByteArray::fromHex("0801 0809 0411 0201") + "END";
    QCOMPARE(out->bytes.left(expected.size()), expected);
    QCOMPARE(out->bytes.size(), expected.size() + 128);
    QCOMPARE(out->bytes.mid(expected.size(), 10), QByteArray("TAGlesson1"));
}

void RecordingTargetsTest::encoderFailuresLoseOnlyTheirPart()
{
    auto sink = std::make_unique<MemorySink>();
    const auto out = sink->store;
    Mp3Target target(Fake::Encoder);
    QCOMPARE(target.open("/r/a.mp3", std::move(sink)), Mp3Target::OpenResult::Opened);
    const auto values = counting(8);
    target.encode(values.data(), 16);
    Fake::encodeResult = Mp3Encoder::InvalidParameters;
    target.encode(values.data(), 16);  // this buffer is missing from the file
    QCOMPARE(target.lastResult(), Mp3Encoder::InvalidParameters);
    Fake::encodeResult = Mp3Encoder::Success;
    target.encode(values.data() + 2, 4);
    Fake::deinitResult = Mp3Encoder::InvalidParameters;  // the tag goes on all the same
    target.finish();
    QCOMPARE(out->bytes.left(4), QByteArray::fromHex("0801 0203"));
    QCOMPARE(out->bytes.size(), 4 + 128);
    QVERIFY(out->closed);
    QVERIFY(!target.writeFailed());
    target.finish();
    QCOMPARE(Fake::calls.count("close"), 1);
}

void RecordingTargetsTest::openFailures()
{
    QTemporaryDir dir;
    // The stream does not open: nothing armed, no file, nothing to close.
    Fake::initResult = Mp3Encoder::InvalidFormat;
    RecordingTargets targets(Fake::Encoder);
    QCOMPARE(targets.armMp3(dir.filePath("a.mp3")), Mp3Target::OpenResult::EncoderFailed);
    QVERIFY(!targets.isArmed());
    QVERIFY(!QFile::exists(dir.filePath("a.mp3")));
    QCOMPARE(Fake::calls, QStringList({"init"}));

    // The file cannot be made: the stream is closed again and the reason kept.
    Fake::initResult = Mp3Encoder::Success;
    QString error;
    QCOMPARE(targets.armMp3(dir.filePath("missing/b.mp3"), &error), Mp3Target::OpenResult::FileFailed);
    QVERIFY(!error.isEmpty());
    QVERIFY(!targets.isArmed());
    QCOMPARE(Fake::openStreams, 0);
    QCOMPARE(Fake::calls.mid(1), QStringList({"init", "close"}));

    // No encoder at all refuses before any call.
    RecordingTargets without;
    QVERIFY(!without.mp3Available());
    QCOMPARE(without.armMp3(dir.filePath("c.mp3")), Mp3Target::OpenResult::EncoderFailed);
}

void RecordingTargetsTest::failedWriteIsReportedOnceAtTheEnd()
{
    auto sink = std::make_unique<MemorySink>(5);
    const auto out = sink->store;  // the disk fills after five bytes
    RecordingTargets targets(Fake::Encoder);
    targets.armMp3("/r/full.mp3", nullptr, std::move(sink));
    const auto values = counting(32);
    for (int i = 0; i < 3; ++i)
        targets.record(values.data(), 64);
    // Encoding stopped at the failure; the rest of the session costs nothing.
    QCOMPARE(Fake::calls.count("encode 8"), 3);
    const QString report = targets.end();
    QVERIFY2(report.contains("/r/full.mp3") && report.contains("No space left"), qPrintable(report));
    QCOMPARE(out->bytes.size(), 4);
    QCOMPARE(Fake::openStreams, 0);
    QVERIFY(targets.end().isEmpty());

    // A WAV file removed while it is written.
    QTemporaryDir dir;
    targets.armWav(dir.filePath("gone.wav"));
    targets.record(values.data(), 64);
#ifdef Q_OS_WIN
    // Windows removes no file that is open: the recording keeps it and
    // finishes it whole.
    QVERIFY(!QFile::remove(dir.filePath("gone.wav")));
    targets.record(values.data(), 64);
    QVERIFY(targets.end().isEmpty());
    QCOMPARE(readAll(dir.filePath("gone.wav")).size(), 46 + 128);
#else
    QVERIFY(QFile::remove(dir.filePath("gone.wav")));
    targets.record(values.data(), 64);
    QVERIFY(targets.end().contains("removed"));
#endif

    // A WAV file that could not be made at all stays silent, as it always was.
    targets.armWav(dir.filePath("missing/x.wav"));
    targets.record(values.data(), 64);
    QVERIFY(targets.end().isEmpty());
}

void RecordingTargetsTest::wavWinsAndSecondArmingFinishesTheFirst()
{
    QTemporaryDir dir;
    const QString first = dir.filePath("first.wav"), second = dir.filePath("second.wav");
    const QString mp3a = dir.filePath("a.mp3"), mp3b = dir.filePath("b.mp3");
    RecordingTargets targets(Fake::Encoder);
    targets.armWav(first);
    const auto values = counting(8);
    targets.record(values.data(), 16);
    targets.armWav(second);  // the first is complete with its 16 bytes
    QByteArray bytes = readAll(first);
    QCOMPARE(bytes.size(), 46 + 16);
    QCOMPARE(u32(bytes, 42), 16u);

    targets.armMp3(mp3a);
    targets.armMp3(mp3b);  // a.mp3 gets its flush and tag now
    QCOMPARE(Fake::openStreams, 1);
    bytes = readAll(mp3a);
    QCOMPARE(bytes, QByteArray("END") + bytes.right(128));
    QVERIFY(bytes.right(128).startsWith(QByteArray("TAGa\0", 5)));

    targets.record(values.data(), 16);  // the WAV target takes it
    QVERIFY(!Fake::calls.contains("encode 8"));
    QVERIFY(targets.end().isEmpty());
    QCOMPARE(u32(readAll(second), 42), 16u);
    bytes = readAll(mp3b);
    QCOMPARE(bytes.size(), 3 + 128);
    QCOMPARE(bytes.right(128).left(4), QByteArray("TAGb"));
    QCOMPARE(Fake::openStreams, 0);
}

void RecordingTargetsTest::armedButUnusedIsFinishedWhenDropped()
{
    QTemporaryDir dir;
    {
        RecordingTargets targets(Fake::Encoder);
        targets.armWav(dir.filePath("w.wav"));
        targets.armMp3(dir.filePath("m.mp3"));
    }
    QCOMPARE(Fake::openStreams, 0);
    const QByteArray wav = readAll(dir.filePath("w.wav"));
    QCOMPARE(wav.size(), 46);
    QCOMPARE(u32(wav, 4), 38u);
    const QByteArray mp3 = readAll(dir.filePath("m.mp3"));
    QCOMPARE(mp3.size(), 3 + 128);
    QVERIFY(mp3.endsWith(char(255)));
}

void RecordingTargetsTest::onlyRegularFilesAreWritten_data()
{
    QTest::addColumn<QString>("name");  // in a folder holding the fixture below
    QTest::addColumn<bool>("written");
    for (const char* kind : {"wav", "mp3"}) {
        QTest::addRow("%s FIFO with a reader", kind) << QStringLiteral("fifo.%1").arg(kind) << false;
        QTest::addRow("%s link to a device", kind) << QStringLiteral("device.%1").arg(kind) << false;
        QTest::addRow("%s link to a regular file", kind) << QStringLiteral("link.%1").arg(kind) << true;
        QTest::addRow("%s folder", kind) << QStringLiteral("folder.%1").arg(kind) << false;
    }
}

// A FIFO or a device is refused without being opened: no write can block
// the window thread for want of a reader, and no bytes go to a port.
void RecordingTargetsTest::onlyRegularFilesAreWritten()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, name);
    QFETCH(bool, written);
    const QString kind = name.section('.', 1);
    QTemporaryDir dir;
    const QString real = dir.filePath("real." + kind);
    {
        QFile old(real);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    QVERIFY(QFile::link(real, dir.filePath("link." + kind)));
    QVERIFY(QFile::link("/dev/null", dir.filePath("device." + kind)));
    QVERIFY(QDir(dir.path()).mkdir("folder." + kind));
    const QByteArray fifo = QFile::encodeName(dir.filePath("fifo." + kind));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    // A reader, so that a writer's open would not block but succeed.
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);

    RecordingTargets targets(Fake::Encoder);
    const QString path = dir.filePath(name);
    const auto values = counting(32);
    bool armed = false;
    QString error;
    if (kind == "wav") {
        targets.armWav(path);
        armed = targets.wavTarget()->isOpen();
        error = targets.wavTarget()->creationError();
    } else {
        armed = targets.armMp3(path, &error) == Mp3Target::OpenResult::Opened;
    }
    targets.record(values.data(), 64);
    const QString report = targets.end();
    char byte = 0;
    const ssize_t got = ::read(reader, &byte, 1);
    ::close(reader);
    QCOMPARE(armed, written);
    QCOMPARE(error.isEmpty(), written);
    QVERIFY2(report.isEmpty(), qPrintable(report));
    QVERIFY(got <= 0);  // not a byte reached the FIFO
    QVERIFY(QFileInfo(dir.filePath("link." + kind)).isSymLink());
    const QByteArray contents = readAll(real);
    if (written)
        QVERIFY2(!contents.startsWith("old") && !contents.isEmpty(), contents.constData());  // followed, replaced
    else
        QCOMPARE(contents, QByteArray("old contents"));
#else
    QSKIP("needs FIFOs");
#endif
}

// A disk that fills under an MP3 recording is reported with its cause, as
// the system names it, not as an unknown error.
void RecordingTargetsTest::mp3WriteFailureNamesItsCause()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    RecordingTargets targets(Fake::Encoder);
    QCOMPARE(targets.armMp3(dir.filePath("full.mp3")), Mp3Target::OpenResult::Opened);
    const auto values = counting(32);
    targets.record(values.data(), 64);

    // A file-size limit stands in for the full disk.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    rlimit limited = saved;
    limited.rlim_cur = 8;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    for (int i = 0; i < 8; ++i)
        targets.record(values.data(), 64);
    const QString report = targets.end();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QVERIFY2(report.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(report));
    QVERIFY2(!report.contains("Unknown error"), qPrintable(report));
#else
    QSKIP("needs a file-size limit");
#endif
}

QTEST_APPLESS_MAIN(RecordingTargetsTest)
#include "tst_recordingtargets.moc"
