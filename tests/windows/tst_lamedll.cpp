// LAME's own Windows library, lame_enc.dll (cross-built from Debian's lame
// source by the toolchain script), through the six entry points: it reads
// the configuration record as the recording writes it, and a library that
// lacks entry points or fails to load is named and never called.
#include "platform/Mp3EncoderLibrary.h"
#include "recording/EncoderConfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <numeric>
#include <vector>

namespace {

// The fields of an MPEG Layer III frame header and the first of its side
// information, main_data_begin (how far back the frame's data starts in the
// bit reservoir).
struct Frame {
    bool mpeg1 = true;
    int rate = 0;
    int bitrateKbps = 0;
    int mode = 0;  // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
    bool crc = false, privateBit = false, copyright = false, original = false;
    int mainDataBegin = 0;
    int bytes = 0;
};

// Walks the frames of a stream with no tag; false when one is not a frame.
bool frames(const QByteArray& mp3, std::vector<Frame>* out)
{
    static const int Bitrates1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int Bitrates2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static const int Rates1[3] = {44100, 48000, 32000};
    static const int Rates2[3] = {22050, 24000, 16000};
    int at = 0;
    while (at + 6 <= mp3.size()) {
        const auto* b = reinterpret_cast<const std::uint8_t*>(mp3.constData() + at);
        // Sync, MPEG-1 or MPEG-2, Layer III.
        if (b[0] != 0xFF || ((b[1] & 0xFE) != 0xFA && (b[1] & 0xFE) != 0xF2) || (b[2] >> 2 & 3) == 3)
            return false;
        Frame f;
        f.mpeg1 = (b[1] & 0x08) != 0;
        f.crc = (b[1] & 1) == 0;
        f.bitrateKbps = (f.mpeg1 ? Bitrates1 : Bitrates2)[b[2] >> 4];
        f.rate = (f.mpeg1 ? Rates1 : Rates2)[b[2] >> 2 & 3];
        const int padding = b[2] >> 1 & 1;
        f.privateBit = b[2] & 1;
        f.mode = b[3] >> 6;
        f.copyright = b[3] >> 3 & 1;
        f.original = b[3] >> 2 & 1;
        const int side = 4 + (f.crc ? 2 : 0);
        f.mainDataBegin = f.mpeg1 ? (b[side] << 1) | (b[side + 1] >> 7) : b[side];
        f.bytes = (f.mpeg1 ? 144 : 72) * f.bitrateKbps * 1000 / f.rate + padding;
        if (f.bytes <= side)
            return false;
        out->push_back(f);
        at += f.bytes;
    }
    return at == mp3.size();
}

// Encodes seconds of a keyed 700 Hz tone with the record given, in
// channels interleaved (the library takes one in mono mode).
QByteArray encode(const Mp3Encoder::EntryPoints& encoder, const EncoderConfig& config, int seconds, int channels)
{
    std::uint32_t chunkValues = 0, outputBytes = 0;
    Mp3Encoder::Stream stream = 0;
    if (encoder.beInitStream(config.data(), &chunkValues, &outputBytes, &stream) != Mp3Encoder::Success)
        return {};
    const auto width = std::size_t(channels);
    std::vector<std::int16_t> samples(std::size_t(seconds) * 44100 * width);
    for (std::size_t i = 0; i < samples.size() / width; ++i) {
        const bool keyed = (i / 4410) % 3 != 2;
        const auto value = std::int16_t(keyed ? 12000 * std::sin(2 * M_PI * 700 * double(i) / 44100) : 0);
        for (std::size_t c = 0; c < width; ++c)
            samples[width * i + c] = value;
    }
    QByteArray mp3;
    std::vector<std::uint8_t> output(outputBytes);
    for (std::size_t at = 0; at < samples.size(); at += chunkValues) {
        const auto values = std::uint32_t(std::min<std::size_t>(chunkValues, samples.size() - at));
        std::uint32_t got = 0;
        if (encoder.beEncodeChunk(stream, values, samples.data() + at, output.data(), &got) != Mp3Encoder::Success)
            return {};
        mp3.append(reinterpret_cast<const char*>(output.data()), got);
    }
    std::uint32_t got = 0;
    if (encoder.beDeinitStream(stream, output.data(), &got) != Mp3Encoder::Success)
        return {};
    mp3.append(reinterpret_cast<const char*>(output.data()), got);
    encoder.beCloseStream(stream);
    return mp3;
}

}  // namespace

class LameDllTest : public QObject {
    Q_OBJECT

private slots:
    void recordIsReadAsWritten_data();
    void recordIsReadAsWritten();
    void unusableLibrariesAreNamed();
    void onlyTheOneBesideTheProgram();
};

void LameDllTest::recordIsReadAsWritten_data()
{
    QTest::addColumn<bool>("mono");
    QTest::addColumn<int>("rate");  // the library's choice
    QTest::newRow("recording: joint stereo") << false << 16000;
    QTest::newRow("lesson file: mono, low pass") << true << 22050;
}

void LameDllTest::recordIsReadAsWritten()
{
    QFETCH(bool, mono);
    QFETCH(int, rate);
    QString problem;
    const auto library = Mp3EncoderLibrary::load(QStringLiteral(DORVANE_LAME_DLL), &problem);
    QVERIFY2(library, qPrintable(problem));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const Mp3Encoder::EntryPoints encoder = library->entryPoints();
    QVERIFY(encoder.complete());

    Mp3Encoder::VersionInfo version{};
    encoder.beVersion(&version);
    QCOMPARE(int(version.major), 3);
    QCOMPARE(int(version.minor), 100);
    QVERIFY2(QByteArray(version.homepage).startsWith("http"), version.homepage);

    EncoderConfig config = EncoderConfig::forRecording();
    if (mono) {
        config.set32(EncoderConfig::Mode, EncoderConfig::MonoMode);
        config.set32(EncoderConfig::Lowpass, 3000);
    }
    const QByteArray mp3 = encode(encoder, config, 10, mono ? 1 : 2);
    std::vector<Frame> parsed;
    QVERIFY2(frames(mp3, &parsed), qPrintable("not a stream of MPEG-1 Layer III frames: " + QString::number(parsed.size()) + " frames, then " + mp3.mid(std::accumulate(parsed.begin(), parsed.end(), 0, [](int n, const Frame& f) { return n + f.bytes; }), 8).toHex() + " of " + QString::number(mp3.size()) + " bytes; first " + mp3.left(8).toHex()));
    // The library ignores the record's MPEG version (its "future use") and
    // takes the sample rate it prefers for 32 kbit/s: MPEG-2's.
    const Frame& first = parsed.front();
    QCOMPARE(first.mpeg1, false);
    QCOMPARE(first.rate, rate);
    // 10 s of frames of 576 samples, and the encoder's delay.
    const double seconds = double(parsed.size()) * 576 / first.rate;
    QVERIFY2(seconds >= 10 && seconds <= 10.2, qPrintable(QString::number(seconds)));
    for (const Frame& f : parsed) {
        QCOMPARE(f.rate, first.rate);
        QCOMPARE(f.bitrateKbps, 32);
        QCOMPARE(f.mode, mono ? 3 : 1);
        QVERIFY(f.crc);
        QVERIFY(f.privateBit);
        QVERIFY(f.copyright);
        QVERIFY(f.original);
        // The bit reservoir is off: no frame borrows from the one before.
        QCOMPARE(f.mainDataBegin, 0);
    }
}

void LameDllTest::unusableLibrariesAreNamed()
{
    // One entry point of six.
    QString problem;
    const auto partial = Mp3EncoderLibrary::load(QStringLiteral(DORVANE_FAKE_LAME_DLL), &problem);
    QVERIFY(partial);
    QVERIFY(!partial->entryPoints().complete());
    QVERIFY2(problem.contains(QLatin1String("lacks the entry points beInitStream, beEncodeChunk, beDeinitStream, "
                                            "beCloseStream, beWriteVBRHeader")),
             qPrintable(problem));
    QVERIFY2(problem.contains(QLatin1String("fake")), qPrintable(problem));

    // Not a library at all.
    QTemporaryDir dir;
    const QString text = dir.filePath("lame_enc.dll");
    {
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("This is not a DLL.\r\n");
    }
    QVERIFY(!Mp3EncoderLibrary::load(text, &problem));
    QVERIFY2(problem.contains(QLatin1String("could not be loaded")) && problem.contains(QLatin1String("lame_enc.dll")),
             qPrintable(problem));

    // None there: nothing to say.
    QVERIFY(!Mp3EncoderLibrary::load(dir.filePath("missing/lame_enc.dll"), &problem));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void LameDllTest::onlyTheOneBesideTheProgram()
{
    // The test's own folder holds none, though one is on the search path.
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/lame_enc.dll"));
    QString problem;
    QVERIFY(!Mp3EncoderLibrary::load(QString(), &problem));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(LameDllTest)
#include "tst_lamedll.moc"
