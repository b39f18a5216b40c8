// A long lesson encoded in stretches on several threads: one valid stream,
// as long as one encoder's, that decodes to what one encoder's does.
#include "platform/Mp3EncoderLibrary.h"
#include "recording/Mp3Stretches.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Characters of a 25 wpm lesson: tones with soft edges, gaps between them,
// a little noise throughout; equal channels.
std::vector<std::int16_t> lesson(int seconds)
{
    const int frames = seconds * 44100;
    std::vector<std::int16_t> values(std::size_t(frames) * 2);
    std::uint32_t noise = 12345;
    const int unit = 2116;
    int at = 0;
    int element = 0;
    while (at < frames) {
        const int tone = (element % 3 == 1 ? 3 : 1) * unit;
        const int gap = (element % 5 == 4 ? 3 : 1) * unit;
        for (int i = 0; i < tone + gap && at < frames; ++i, ++at) {
            noise = noise * 22695477u + 1u;
            double v = double(int((noise >> 16) & 0x7FF) - 1024);
            if (i < tone) {
                const double edge = std::min({1.0, i / 80.0, (tone - i) / 80.0});
                v += 12000.0 * edge * std::sin(2 * M_PI * 700.0 * at / 44100.0);
            }
            values[std::size_t(at) * 2] = values[std::size_t(at) * 2 + 1] = std::int16_t(v);
        }
        ++element;
    }
    return values;
}

// Characters with digital silence between them, as a lesson without noise
// is rendered: gaps of every length from a character's to pauses longer than
// a padding cycle, starting and ending anywhere in a frame.
std::vector<std::int16_t> silentLesson(int seconds)
{
    const int frames = seconds * 44100;
    std::vector<std::int16_t> values(std::size_t(frames) * 2);
    const int gaps[] = {2116, 6348, 14812, 3455, 3457, 60000, 4609, 81000, 5761, 2304};
    int at = 0;
    for (int element = 0; at < frames; ++element) {
        const int tone = (element % 3 == 1 ? 3 : 1) * 2116 + element * 37 % 700;
        for (int i = 0; i < tone && at < frames; ++i, ++at) {
            const double edge = std::min({1.0, i / 80.0, (tone - i) / 80.0});
            const double v = 12000.0 * edge * std::sin(2 * M_PI * 700.0 * at / 44100.0);
            values[std::size_t(at) * 2] = values[std::size_t(at) * 2 + 1] = std::int16_t(v);
        }
        at += gaps[element % 10] + element * 131 % 1152;
    }
    return values;
}

std::vector<std::int16_t> decoded(const QString& decoder, const QString& path)
{
    QProcess decode;
    decode.start(decoder, {"-q", "-s", path});
    if (!decode.waitForFinished(60000) || decode.exitCode() != 0)
        return {};
    const QByteArray raw = decode.readAllStandardOutput();
    std::vector<std::int16_t> values(std::size_t(raw.size()) / 2);
    std::memcpy(values.data(), raw.constData(), values.size() * 2);
    return values;
}

// What the decoder makes of a stream, written to a file of its own; nothing
// when the file cannot be written or decoded.
std::vector<std::int16_t> decodedStream(const QString& decoder, const QByteArray& stream)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("stream.mp3"));
    if (!file.open(QIODevice::WriteOnly) || file.write(stream) != stream.size())
        return {};
    file.close();
    return decoded(decoder, file.fileName());
}

}  // namespace

class TestMp3Stretches : public QObject {
    Q_OBJECT
private slots:
    void stretchesJoinIntoTheOneEncodersStream_data();
    void stretchesJoinIntoTheOneEncodersStream();
    void audioGrownInStepsGivesTheStreamOfTheWhole_data();
    void audioGrownInStepsGivesTheStreamOfTheWhole();
    void settledAudioIsWrittenAsItIsEncodedAlikeOnAnyThreads_data();
    void settledAudioIsWrittenAsItIsEncodedAlikeOnAnyThreads();
    void silenceCopiedInWholeCyclesIsTheEncodedStream_data();
    void silenceCopiedInWholeCyclesIsTheEncodedStream();
    void silenceCopiedFrameByFrameDecodesAsEncoded();
    void lowpassOfTheRecordIsApplied();
};

void TestMp3Stretches::stretchesJoinIntoTheOneEncodersStream_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("minimumSeconds");
    QTest::addColumn<int>("stretches");
    QTest::newRow("one stretch a thread") << 6 << 12 << 6;
    QTest::newRow("more stretches than threads") << 2 << 10 << 7;
}

void TestMp3Stretches::stretchesJoinIntoTheOneEncodersStream()
{
    QFETCH(int, threads);
    QFETCH(int, minimumSeconds);
    QFETCH(int, stretches);
    const auto library = Mp3EncoderLibrary::load();
    if (!library || !library->entryPoints().complete())
        QSKIP("libmp3lame.so.0 is not installed");
    const QString decoder = QStandardPaths::findExecutable(QStringLiteral("mpg123"));
    if (decoder.isEmpty())
        QSKIP("mpg123 is not installed");
    EncoderConfig config = EncoderConfig::forRecording();
    config.set32(EncoderConfig::Mode, EncoderConfig::MonoMode);
    const std::vector<std::int16_t> audio = lesson(75);
    const std::int64_t frames = std::int64_t(audio.size() / 2);

    const Mp3Stretches::Result one = Mp3Stretches::encode(library->entryPoints(), config, audio.data(), frames, 1, 1000);
    const Mp3Stretches::Result many = Mp3Stretches::encode(library->entryPoints(), config, audio.data(), frames, threads, minimumSeconds);
    QVERIFY(one.ok && many.ok);
    QCOMPARE(one.stretches, 1);
    QCOMPARE(many.stretches, stretches);
    // Whole frames from the first byte to the last, as many as one encoder makes.
    const std::vector<int> oneFrames = Mp3Stretches::frameLengths(one.frames);
    const std::vector<int> manyFrames = Mp3Stretches::frameLengths(many.frames);
    QVERIFY(!oneFrames.empty());
    QCOMPARE(manyFrames.size(), oneFrames.size());

    const std::vector<std::int16_t> heardOne = decodedStream(decoder, one.frames);
    const std::vector<std::int16_t> heardMany = decodedStream(decoder, many.frames);
    QVERIFY(!heardOne.empty());
    QCOMPARE(heardMany.size(), heardOne.size());
    QVERIFY(std::int64_t(heardOne.size()) >= frames && std::int64_t(heardOne.size()) <= frames + 2 * 1152);
    // The joins hold no gap, no click and no extra silence: against what was
    // encoded, the joined stream is as close as the one encoder's, at the
    // joins as everywhere else.
    auto errors = [&](const std::vector<std::int16_t>& heard) {
        double sum = 0;
        int worst = 0;
        for (std::int64_t i = 0; i + Mp3Stretches::DecodedDelay < std::int64_t(heard.size()) && i < frames; ++i) {
            const int e = std::abs(int(heard[std::size_t(i + Mp3Stretches::DecodedDelay)]) - int(audio[std::size_t(2 * i)]));
            sum += e;
            worst = std::max(worst, e);
        }
        return std::pair{sum / double(frames), worst};
    };
    const auto [oneMean, oneWorst] = errors(heardOne);
    const auto [manyMean, manyWorst] = errors(heardMany);
    QVERIFY2(oneMean < 1500, qPrintable(QString::number(oneMean)));  // aligned as assumed
    QVERIFY2(manyMean < oneMean * 1.05 && manyWorst < oneWorst * 1.25 + 200,
             qPrintable(QStringLiteral("mean error %1 against %2, largest %3 against %4")
                            .arg(manyMean).arg(oneMean).arg(manyWorst).arg(oneWorst)));
}

void TestMp3Stretches::audioGrownInStepsGivesTheStreamOfTheWhole_data()
{
    QTest::addColumn<int>("expectedSeconds");  // 0: not known
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("changesAfterRead");
    QTest::addColumn<bool>("completeReadDirectly");  // finish() given a reader of the complete audio
    QTest::addColumn<bool>("silent");  // digital silence between the characters, copied
    QTest::newRow("grown in steps") << 75 << 3 << false << false << false;
    QTest::newRow("longer than expected") << 0 << 2 << false << true << false;
    QTest::newRow("audio changed after it was read") << 75 << 3 << true << false << false;
    QTest::newRow("changed, complete audio read directly") << 75 << 3 << true << true << false;
    QTest::newRow("silent gaps, grown in steps") << 75 << 3 << false << false << true;
    QTest::newRow("silent gaps, changed after it was read") << 75 << 3 << true << false << true;
}

// Stretches started while the audio grows, told only how far it has got,
// give the same bytes as the complete audio encoded at once, even when some
// of what was read early changes before the end.
void TestMp3Stretches::audioGrownInStepsGivesTheStreamOfTheWhole()
{
    QFETCH(int, expectedSeconds);
    QFETCH(int, threads);
    QFETCH(bool, changesAfterRead);
    QFETCH(bool, completeReadDirectly);
    QFETCH(bool, silent);
    const auto library = Mp3EncoderLibrary::load();
    if (!library || !library->entryPoints().complete())
        QSKIP("libmp3lame.so.0 is not installed");
    EncoderConfig config = EncoderConfig::forRecording();
    config.set32(EncoderConfig::Mode, EncoderConfig::MonoMode);
    const std::vector<std::int16_t> audio = silent ? silentLesson(75) : lesson(75);
    const std::int64_t frames = std::int64_t(audio.size() / 2);
    const std::int64_t stretch = 15 * 44100;

    // Seconds 6 to 8 (inside the first stretch, clear of its cut) read as
    // silence until `stale` is cleared.
    const std::int64_t staleFrom = 6 * 44100;
    const std::int64_t staleTo = 8 * 44100;
    std::atomic<bool> stale{changesAfterRead};
    std::atomic<int> staleReads{0};
    auto read = [&](std::int64_t first, std::int64_t count, std::int16_t* scratch) -> const std::int16_t* {
        std::memcpy(scratch, audio.data() + 2 * first, std::size_t(count) * 4);
        if (stale && first < staleTo && first + count > staleFrom) {
            for (std::int64_t i = std::max(first, staleFrom); i < std::min(first + count, staleTo); ++i)
                scratch[2 * (i - first)] = scratch[2 * (i - first) + 1] = 0;
            ++staleReads;
        }
        return scratch;
    };

    const auto direct = [&](std::int64_t first, std::int64_t, std::int16_t*) { return audio.data() + 2 * first; };
    Mp3Stretches::Pipeline atOnce(library->entryPoints(), config, direct, threads, stretch, frames);
    const Mp3Stretches::Result reference = atOnce.finish(frames);
    QVERIFY(reference.ok);
    QCOMPARE(reference.stretches, 5);
    QCOMPARE(reference.copied > 0, silent);

    Mp3Stretches::Pipeline grown(library->entryPoints(), config, read, threads, stretch,
                                 std::int64_t(expectedSeconds) * 44100);
    for (std::int64_t at = 0; at < frames; at += 7 * 44100)
        grown.grow(at);
    if (changesAfterRead) {
        QTRY_VERIFY(staleReads > 0);
        stale = false;
    }
    const Mp3Stretches::Result result = grown.finish(frames, completeReadDirectly ? Mp3Stretches::Reader(direct) : nullptr);
    QVERIFY(result.ok);
    QCOMPARE(result.redone, changesAfterRead ? 1 : 0);
    QCOMPARE(result.stretches, reference.stretches);
    QVERIFY(result.frames == reference.frames);
}

void TestMp3Stretches::settledAudioIsWrittenAsItIsEncodedAlikeOnAnyThreads_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("silent");
    // Fifteen stretches: one thread opens its encoders four at a time, two eight.
    QTest::newRow("one thread") << 1 << false;
    QTest::newRow("two threads") << 2 << false;
    QTest::newRow("five threads") << 5 << false;
    QTest::newRow("one thread, silent gaps") << 1 << true;
    QTest::newRow("five threads, silent gaps") << 5 << true;
}

// Audio said to be settled as it grows is encoded once and handed to the
// writer in order while it still grows; whatever the threads, the bytes are
// those of the complete audio encoded at once.
void TestMp3Stretches::settledAudioIsWrittenAsItIsEncodedAlikeOnAnyThreads()
{
    QFETCH(int, threads);
    QFETCH(bool, silent);
    const auto library = Mp3EncoderLibrary::load();
    if (!library || !library->entryPoints().complete())
        QSKIP("libmp3lame.so.0 is not installed");
    EncoderConfig config = EncoderConfig::forRecording();
    config.set32(EncoderConfig::Mode, EncoderConfig::MonoMode);
    const std::vector<std::int16_t> audio = silent ? silentLesson(75) : lesson(75);
    const std::int64_t frames = std::int64_t(audio.size() / 2);
    const std::int64_t stretch = 5 * 44100;
    const auto direct = [&](std::int64_t first, std::int64_t, std::int16_t*) { return audio.data() + 2 * first; };

    Mp3Stretches::Pipeline atOnce(library->entryPoints(), config, direct, 16, stretch, frames);
    const Mp3Stretches::Result reference = atOnce.finish(frames);
    QVERIFY(reference.ok);
    QVERIFY2(reference.stretches >= 14, qPrintable(QString::number(reference.stretches)));

    // Reads past what was said to be there fail the test.
    std::atomic<std::int64_t> there{0};
    std::atomic<bool> readPast{false};
    auto read = [&](std::int64_t first, std::int64_t count, std::int16_t*) -> const std::int16_t* {
        if (first + count > there)
            readPast = true;
        return audio.data() + 2 * first;
    };
    Mp3Stretches::Pipeline grown(library->entryPoints(), config, read, threads, stretch, frames);
    QByteArray written;
    grown.writeTo([&](const char* data, qsizetype size) {
        written.append(data, size);
        return true;
    });
    for (std::int64_t at = 0; at < frames * 2 / 3; at = std::min(frames, at + 3 * 44100)) {
        there = at;
        grown.grow(at, true);
    }
    // The first stretches reach the writer before the audio is complete.
    QTRY_VERIFY((grown.grow(there, true), !written.isEmpty()));
    there = frames;
    const Mp3Stretches::Result result = grown.finish(frames);
    QVERIFY(result.ok);
    QVERIFY(!readPast);
    QCOMPARE(result.redone, 0);
    QVERIFY(result.frames.isEmpty());
    QCOMPARE(result.stretches, reference.stretches);
    QCOMPARE(result.copied, reference.copied);
    QCOMPARE(written.size(), reference.frames.size());
    QVERIFY(written == reference.frames);
}

void TestMp3Stretches::silenceCopiedInWholeCyclesIsTheEncodedStream_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("minimumSeconds");
    QTest::newRow("one stretch") << 1 << 1000;
    QTest::newRow("stretches on threads") << 4 << 10;
}

// A long silence shortened by whole padding cycles leaves the encoder as it
// would have been after the whole silence: the copies and the frames after
// them are the bytes it would have written.
void TestMp3Stretches::silenceCopiedInWholeCyclesIsTheEncodedStream()
{
    QFETCH(int, threads);
    QFETCH(int, minimumSeconds);
    const auto library = Mp3EncoderLibrary::load();
    if (!library || !library->entryPoints().complete())
        QSKIP("libmp3lame.so.0 is not installed");
    EncoderConfig config = EncoderConfig::forRecording();
    config.set32(EncoderConfig::Mode, EncoderConfig::MonoMode);
    const std::vector<std::int16_t> audio = silentLesson(60);
    const std::int64_t frames = std::int64_t(audio.size() / 2);
    using Mp3Stretches::Silence;
    const Mp3Stretches::Result encoded = Mp3Stretches::encode(library->entryPoints(), config, audio.data(), frames,
                                                              threads, minimumSeconds, nullptr, Silence::Encoded);
    const Mp3Stretches::Result copied = Mp3Stretches::encode(library->entryPoints(), config, audio.data(), frames,
                                                             threads, minimumSeconds, nullptr, Silence::CopiedCycles);
    QVERIFY(encoded.ok && copied.ok);
    QCOMPARE(encoded.copied, 0);
    QVERIFY2(copied.copied >= 49 * 5, qPrintable(QString::number(copied.copied)));
    QCOMPARE(copied.redone, 0);
    QVERIFY(copied.frames == encoded.frames);
}

// Shortened by any number of frames, the stream holds as many frames and
// decodes to the same audio: the copies are silent and meet silence on both
// sides, and the frames after them differ from the encoded ones only by the
// step their padding moved.
void TestMp3Stretches::silenceCopiedFrameByFrameDecodesAsEncoded()
{
    const auto library = Mp3EncoderLibrary::load();
    if (!library || !library->entryPoints().complete())
        QSKIP("libmp3lame.so.0 is not installed");
    const QString decoder = QStandardPaths::findExecutable(QStringLiteral("mpg123"));
    if (decoder.isEmpty())
        QSKIP("mpg123 is not installed");
    EncoderConfig config = EncoderConfig::forRecording();
    config.set32(EncoderConfig::Mode, EncoderConfig::MonoMode);
    const std::vector<std::int16_t> audio = silentLesson(60);
    const std::int64_t frames = std::int64_t(audio.size() / 2);
    using Mp3Stretches::Silence;
    const Mp3Stretches::Result encoded =
        Mp3Stretches::encode(library->entryPoints(), config, audio.data(), frames, 3, 10, nullptr, Silence::Encoded);
    const Mp3Stretches::Result copied =
        Mp3Stretches::encode(library->entryPoints(), config, audio.data(), frames, 3, 10, nullptr, Silence::Copied);
    QVERIFY(encoded.ok && copied.ok);
    QCOMPARE(copied.redone, 0);
    // Most of the silence between characters is copied: every gap but the
    // shortest holds whole frames past the two an encoder is still given.
    QVERIFY2(copied.copied > 400, qPrintable(QString::number(copied.copied)));
    QCOMPARE(Mp3Stretches::frameLengths(copied.frames).size(), Mp3Stretches::frameLengths(encoded.frames).size());

    const std::vector<std::int16_t> heardEncoded = decodedStream(decoder, encoded.frames);
    const std::vector<std::int16_t> heardCopied = decodedStream(decoder, copied.frames);
    QVERIFY(!heardEncoded.empty());
    QCOMPARE(heardCopied.size(), heardEncoded.size());
    // Where the encoded stream falls silent so does the other, and what
    // sounds lies as close to the audio.
    std::int64_t silentThere = 0;
    for (std::size_t i = 0; i < heardEncoded.size();) {
        std::size_t end = i;
        while (end < heardEncoded.size() && heardEncoded[end] == 0)
            ++end;
        // Clear of the sound on either side, which may differ by a step.
        if (end - i >= 3 * 1152) {
            for (std::size_t k = i + 1152; k < end - 1152; ++k)
                if (heardCopied[k] != 0)
                    QFAIL(qPrintable(QStringLiteral("sound at %1 s in a silence").arg(double(k) / 44100)));
            silentThere += std::int64_t(end - i);
        }
        i = std::max(end, i + 1);
    }
    QVERIFY(silentThere > frames / 3);
    const std::int64_t delay = Mp3Stretches::DecodedDelay;
    double encodedError = 0;
    double copiedError = 0;
    for (std::int64_t i = 0; i < frames && i + delay < std::int64_t(heardEncoded.size()); ++i) {
        const int want = audio[std::size_t(2 * i)];
        encodedError += std::abs(heardEncoded[std::size_t(i + delay)] - want);
        copiedError += std::abs(heardCopied[std::size_t(i + delay)] - want);
    }
    QVERIFY2(copiedError < encodedError * 1.02,
             qPrintable(QStringLiteral("error %1 against %2").arg(copiedError).arg(encodedError)));
}

// The record's own lowpass field reaches the encoder: a 6 kHz tone beside a
// 700 Hz one survives the encoder's default filter and not one at 3 kHz.
void TestMp3Stretches::lowpassOfTheRecordIsApplied()
{
    const auto library = Mp3EncoderLibrary::load();
    if (!library || !library->entryPoints().complete())
        QSKIP("libmp3lame.so.0 is not installed");
    const QString decoder = QStandardPaths::findExecutable(QStringLiteral("mpg123"));
    if (decoder.isEmpty())
        QSKIP("mpg123 is not installed");
    const int frames = 5 * 44100;
    std::vector<std::int16_t> audio(std::size_t(frames) * 2);
    for (int i = 0; i < frames; ++i)
        audio[std::size_t(2 * i)] = audio[std::size_t(2 * i + 1)] = std::int16_t(
            8000 * std::sin(2 * M_PI * 700.0 * i / 44100) + 4000 * std::sin(2 * M_PI * 6000.0 * i / 44100));
    // The power of a frequency in what was heard, against that of 700 Hz.
    auto share = [&](int lowpass) {
        EncoderConfig config = EncoderConfig::forRecording();
        config.set32(EncoderConfig::Mode, EncoderConfig::MonoMode);
        config.set32(EncoderConfig::Lowpass, std::uint32_t(lowpass));
        const Mp3Stretches::Result result = Mp3Stretches::encode(library->entryPoints(), config, audio.data(), frames, 1);
        QTemporaryDir dir;
        QFile file(dir.filePath("tone.mp3"));
        if (!result.ok || !file.open(QIODevice::WriteOnly) || file.write(result.frames) != result.frames.size())
            return -1.0;
        file.close();
        const std::vector<std::int16_t> heard = decoded(decoder, file.fileName());
        auto power = [&](double hertz) {
            double re = 0;
            double im = 0;
            for (std::size_t i = 44100; i < std::min<std::size_t>(heard.size(), 4 * 44100); ++i) {
                re += heard[i] * std::cos(2 * M_PI * hertz * double(i) / 44100);
                im += heard[i] * std::sin(2 * M_PI * hertz * double(i) / 44100);
            }
            return re * re + im * im;
        };
        return power(6000) / power(700);
    };
    const double kept = share(0);
    const double cut = share(3000);
    QVERIFY2(kept > 0.1 && cut >= 0 && cut < 1e-4, qPrintable(QStringLiteral("%1 and %2").arg(kept).arg(cut)));
}

QTEST_GUILESS_MAIN(TestMp3Stretches)
#include "tst_mp3stretches.moc"
