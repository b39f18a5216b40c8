// The system's LAME library through our six encoder entry points: found and
// complete, the stream a real decoder takes, with the frame header the
// configuration asks for and the length and bursts of the audio put in.
#include "common/MorseBursts.h"
#include "platform/Mp3EncoderLibrary.h"
#include "recording/Mp3Target.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Decodes with mpg123 to 16-bit stereo at 44100 Hz; empty when it fails.
std::vector<std::int16_t> decode(const QString& mp3)
{
    QProcess mpg123;
    mpg123.start("mpg123", {"-q", "-s", "-r", "44100", "--stereo", mp3});
    if (!mpg123.waitForFinished(60000) || mpg123.exitCode() != 0)
        return {};
    const QByteArray raw = mpg123.readAllStandardOutput();
    std::vector<std::int16_t> values(size_t(raw.size()) / 2);
    std::memcpy(values.data(), raw.constData(), values.size() * 2);
    return values;
}

}  // namespace

class Mp3EncoderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        library = Mp3EncoderLibrary::load();
        if (!library)
            QSKIP("libmp3lame.so.0 is not installed");
    }

    void allSixEntryPointsAndNoneElse()
    {
        const Mp3Encoder::EntryPoints points = library->entryPoints();
        QVERIFY(points.complete());
        QVERIFY(!library->entryPoint("lame_init"));
        Mp3Encoder::VersionInfo info{};
        points.beVersion(&info);
        QVERIFY2(QByteArray(info.text).startsWith("LAME 3."), info.text);
        QVERIFY(!Mp3EncoderLibrary::load("libdorvane-no-such-encoder.so.0"));
    }

    void streamDecodesToTheBurstsPutIn();
    void chunkLimitsAndBadRecordsAreRefused();

private:
    std::unique_ptr<Mp3EncoderLibrary> library;
};

void Mp3EncoderTest::streamDecodesToTheBurstsPutIn()
{
    if (QStandardPaths::findExecutable("mpg123").isEmpty())
        QSKIP("mpg123 is not installed");
    QTemporaryDir dir;
    const QString name = dir.filePath("bursts.mp3");
    // "-.-" then ". ." at 20 wpm in buffers as the send cycle hands them over,
    // each far longer than one encoder chunk.
    const int dot = MorseBursts::dotFrames(20);
    std::vector<std::int16_t> all;
    std::vector<MorseBursts::Burst> expected;
    for (const char* code : {"-.-", " ", ".-..", "-", " "}) {
        std::vector<std::int16_t> values;
        for (MorseBursts::Burst b : MorseBursts::render(code, dot, 700, values))
            expected.push_back({b.start + (long long)all.size() / 2, b.length});
        all.insert(all.end(), values.begin(), values.end());
    }
    {
        Mp3Target target(library->entryPoints());
        QCOMPARE(target.open(name), Mp3Target::OpenResult::Opened);
        QCOMPARE(target.samplesPerChunk(), 2304u);
        size_t at = 0;
        for (size_t piece : {size_t(100000), size_t(3), size_t(2304 * 7), all.size()}) {
            piece = std::min(piece - piece % 2, all.size() - at);
            target.encode(all.data() + at, std::uint32_t(piece * 2));
            at += piece;
        }
        target.finish();
        QCOMPARE(target.lastResult(), Mp3Encoder::Success);
    }

    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() > 128 + 4);
    QCOMPARE(bytes.right(128).left(10), QByteArray("TAGbursts\0", 10));
    // First frame header: sync, MPEG-1 layer III with CRC, 32 kbit/s, 44100 Hz,
    // private bit; joint stereo, copyright, original, no emphasis.
    const auto h = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    QCOMPARE(int(h[0]), 0xFF);
    QCOMPARE(int(h[1]), 0xFA);
    QCOMPARE(int(h[2]) & 0xFD, 0x11);
    QCOMPARE(int(h[3]) & 0xCF, 0x4C);

    const std::vector<std::int16_t> decoded = decode(name);
    QVERIFY(!decoded.empty());
    const long long inFrames = (long long)all.size() / 2;
    const long long outFrames = (long long)decoded.size() / 2;
    const std::vector<MorseBursts::Burst> found = MorseBursts::find(decoded.data(), outFrames, 3000, 200);
    QCOMPARE(found.size(), expected.size());
    // The encoder's fixed delay shifts every burst alike; lengths hold to 3 ms.
    const long long delay = found.front().start - expected.front().start;
    QVERIFY2(delay >= 0 && delay < 1152 * 2, qPrintable(QString::number(delay)));
    for (size_t i = 0; i < found.size(); ++i) {
        QVERIFY2(std::abs(found[i].start - delay - expected[i].start) < 132, qPrintable(QString::number(i)));
        QVERIFY2(std::abs(found[i].length - expected[i].length) < 132, qPrintable(QString::number(i)));
    }
    qInfo("frames in %lld, decoded %lld, delay %lld", inFrames, outFrames, delay);
    QVERIFY(outFrames >= inFrames);
    // The decoder keeps the encoder's end padding too: under two frames.
    QVERIFY(outFrames - delay - inFrames <= 2 * 1152);
}

void Mp3EncoderTest::chunkLimitsAndBadRecordsAreRefused()
{
    const Mp3Encoder::EntryPoints e = library->entryPoints();
    EncoderConfig config = EncoderConfig::forRecording();
    std::uint32_t chunk = 0, outputBytes = 0;
    Mp3Encoder::Stream stream = 0;
    QCOMPARE(e.beInitStream(config.data(), &chunk, &outputBytes, &stream), Mp3Encoder::Success);
    std::vector<std::uint8_t> output(outputBytes);
    std::vector<std::int16_t> samples(chunk + 2, 1000);
    std::uint32_t produced = 77;
    QCOMPARE(e.beEncodeChunk(stream, chunk + 2, samples.data(), output.data(), &produced),
             Mp3Encoder::BufferTooSmall);
    QCOMPARE(produced, 0u);
    QCOMPARE(e.beEncodeChunk(stream, chunk, samples.data(), output.data(), &produced), Mp3Encoder::Success);
    QCOMPARE(e.beDeinitStream(stream, output.data(), &produced), Mp3Encoder::Success);
    QVERIFY(produced > 0 && produced <= outputBytes);
    e.beCloseStream(stream);

    EncoderConfig wrongKind = config;
    wrongKind.set32(EncoderConfig::ConfigKind, 0);
    QCOMPARE(e.beInitStream(wrongKind.data(), &chunk, &outputBytes, &stream), Mp3Encoder::InvalidFormat);
    EncoderConfig badMode = config;
    badMode.set32(EncoderConfig::Mode, 9);
    QCOMPARE(e.beInitStream(badMode.data(), &chunk, &outputBytes, &stream), Mp3Encoder::InvalidParameters);
}

QTEST_GUILESS_MAIN(Mp3EncoderTest)
#include "tst_mp3encoder.moc"
