/*
 * Records ramps of samples through WavFile into a temporary folder, reads the files back as raw
 * bytes and compares header fields, sizes and data with numbers spelled out here. init() renews
 * the folder that path() resolves names in, so no case sees another's files. Most tests end the
 * WavFile's scope before they read; headerIsCurrentAfterEveryWrite() reads while it is still open.
 * The failing cases expect a WavFile that reports failed(), is closed and lets further writes pass
 * without effect.
 */
#include "recording/WavFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// The casts to uint8_t come first because char may be signed: 44100 is stored as 44 ac 00 00, and
// a sign-extended ac would set all the upper bits. b must hold at + 4 bytes, so the tests compare
// the size before they decode.
std::uint32_t u32(const QByteArray& b, int at)
{
    return std::uint32_t(std::uint8_t(b[at])) | (std::uint32_t(std::uint8_t(b[at + 1])) << 8)
           | (std::uint32_t(std::uint8_t(b[at + 2])) << 16) | (std::uint32_t(std::uint8_t(b[at + 3])) << 24);
}

std::uint16_t u16(const QByteArray& b, int at)
{
    return std::uint16_t(std::uint8_t(b[at]) | (std::uint8_t(b[at + 1]) << 8));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A counting ramp of 16-bit values, so order and position show in the bytes.
QByteArray ramp(int bytes, int start)
{
    // Callers pass even counts; the last byte of an odd one would stay uninitialized.
    QByteArray data(bytes, Qt::Uninitialized);
    for (int i = 0; i < bytes / 2; ++i) {
        // Wraps at 65536, so the ramp repeats after 131072 bytes, as it does in the longest row of
        // sizes().
        const auto v = std::uint16_t(start + i);
        data[2 * i] = char(v & 0xFF);
        data[2 * i + 1] = char(v >> 8);
    }
    return data;
}

}  // namespace

class TestWavFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void headerFields();
    void sizes_data();
    void sizes();
    void headerIsCurrentAfterEveryWrite();
    void recordingAgainReplacesTheFile();
    void fileThatCannotBeCreated_data();
    void fileThatCannotBeCreated();
    void fullDeviceFailsAtOnce();
    void shortWriteCountsOnlyWhatReachedTheFile_data();
    void shortWriteCountsOnlyWhatReachedTheFile();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path(const char* name) const { return dir_->filePath(QString::fromLatin1(name)); }
};

void TestWavFile::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestWavFile::headerFields()
{
    { WavFile wav(path("h.wav")); QVERIFY(!wav.failed()); QVERIFY(wav.isOpen()); }
    const QByteArray b = readAll(path("h.wav"));
    // 12 bytes up to and including WAVE, 26 of format chunk with its head, 8 of data chunk head.
    QCOMPARE(b.size(), 46);
    QCOMPARE(b.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out its own tag and field: 46 - 8.
    QCOMPARE(u32(b, 4), 38u);
    QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u32(b, 16), 18u);
    QCOMPARE(u16(b, 20), std::uint16_t(1));
    QCOMPARE(u16(b, 22), std::uint16_t(2));
    QCOMPARE(u32(b, 24), 44100u);
    QCOMPARE(u32(b, 28), 176400u);
    QCOMPARE(u16(b, 32), std::uint16_t(4));
    QCOMPARE(u16(b, 34), std::uint16_t(16));
    QCOMPARE(u16(b, 36), std::uint16_t(0));
    QCOMPARE(b.mid(38, 4), QByteArray("data"));
    QCOMPARE(u32(b, 42), 0u);
}

void TestWavFile::sizes_data()
{
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<int>("fileSize");
    QTest::newRow("nothing") << QList<int>{} << 46;
    // 4410 frames of 4 bytes, a tenth of 44100.
    QTest::newRow("0.1 s") << QList<int>{17640} << 17686;
    QTest::newRow("4 then 8") << QList<int>{4, 8} << 58;
    QTest::newRow("empty write") << QList<int>{0, 4} << 50;
    QTest::newRow("one character") << QList<int>{2 * 418000, 2 * 21168} << 46 + 2 * 418000 + 2 * 21168;
}

void TestWavFile::sizes()
{
    QFETCH(QList<int>, writes);
    QFETCH(int, fileSize);
    QByteArray expectedData;
    {
        WavFile wav(path("s.wav"));
        int start = 0;
        for (int bytes : writes) {
            const QByteArray chunk = ramp(bytes, start);
            // Counts 16-bit values, not bytes: "4 then 8" writes 0 and 1, then 2 to 5, so a lost,
            // doubled or swapped chunk breaks the run.
            start += bytes / 2;
            wav.Write(chunk.constData(), std::uint32_t(chunk.size()));
            expectedData += chunk;
        }
        QCOMPARE(wav.dataSize(), std::uint32_t(fileSize - 46));
        QVERIFY(!wav.failed());
    }
    const QByteArray b = readAll(path("s.wav"));
    QCOMPARE(b.size(), fileSize);
    QCOMPARE(u32(b, 4), std::uint32_t(fileSize - 8));
    QCOMPARE(u32(b, 42), std::uint32_t(fileSize - 46));
    QVERIFY(b.mid(46) == expectedData);
}

void TestWavFile::headerIsCurrentAfterEveryWrite()
{
    WavFile wav(path("live.wav"));
    for (int step = 1; step <= 3; ++step) {
        // The steps start at 1000, 2000 and 3000 with 200 values each, so an older chunk cannot
        // pass for the newest one.
        const QByteArray chunk = ramp(400, step * 1000);
        wav.Write(chunk.constData(), 400);
        // A second handle sees only what has left the writer's own buffers. After step 2 that must
        // be 846 bytes, with 800 as data size and 838 as RIFF size.
        const QByteArray b = readAll(path("live.wav"));
        QCOMPARE(b.size(), 46 + 400 * step);
        QCOMPARE(u32(b, 42), std::uint32_t(400 * step));
        QCOMPARE(u32(b, 4), std::uint32_t(400 * step + 38));
        QVERIFY(b.right(400) == chunk);
    }
}

void TestWavFile::recordingAgainReplacesTheFile()
{
    {
        WavFile first(path("again.wav"));
        const QByteArray chunk = ramp(8000, 0);
        first.Write(chunk.constData(), 8000);
    }
    {
        WavFile second(path("again.wav"));
        const QByteArray chunk = ramp(4, 7);
        second.Write(chunk.constData(), 4);
    }
    const QByteArray b = readAll(path("again.wav"));
    // 46 + 4; without truncation the first recording's 8046 bytes would remain.
    QCOMPARE(b.size(), 50);
    QCOMPARE(u32(b, 42), 4u);
}

void TestWavFile::fileThatCannotBeCreated_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing folder") << QStringLiteral("no such folder/x.wav");
    // Qt Test builds the rows before init() runs for them, so the folder's path is not known here:
    // an empty name stands for the folder itself, and "<empty>" for an empty path.
    QTest::newRow("a folder") << QString();
    QTest::newRow("empty name") << QStringLiteral("<empty>");
}

void TestWavFile::fileThatCannotBeCreated()
{
    QFETCH(QString, name);
    const QString target = name == QLatin1String("<empty>") ? QString()
                           : name.isEmpty()                 ? dir_->path()
                                                            : dir_->filePath(name);
    {
        WavFile wav(target);
        QVERIFY(wav.failed());
        QVERIFY(!wav.isOpen());
        const QByteArray chunk = ramp(64, 0);
        wav.Write(chunk.constData(), 64);
        QCOMPARE(wav.dataSize(), 0u);
    }
    // Checked for this row alone, since the folder row's target does exist.
    if (name.startsWith(QLatin1String("no such")))
        QVERIFY(!QFile::exists(target));
}

void TestWavFile::fullDeviceFailsAtOnce()
{
#ifdef Q_OS_LINUX
    // /dev/full answers each write with "no space left", so the failure must show once the
    // constructor returns, before a sample is given.
    WavFile wav(QStringLiteral("/dev/full"));
    QVERIFY(wav.failed());
    QVERIFY(!wav.isOpen());
    const QByteArray chunk = ramp(64, 0);
    wav.Write(chunk.constData(), 64);
    QCOMPARE(wav.dataSize(), 0u);
#else
    QSKIP("needs /dev/full");
#endif
}

void TestWavFile::shortWriteCountsOnlyWhatReachedTheFile_data()
{
    QTest::addColumn<int>("room");  // data bytes the file may still take
    QTest::addColumn<int>("kept");  // whole frames of them
    QTest::newRow("frame boundary") << 1000 << 1000;
    // The last 2 of 1002 bytes are half a frame of 4, which must not stay in the file.
    QTest::newRow("torn frame") << 1002 << 1000;
    QTest::newRow("no room") << 0 << 0;
}

void TestWavFile::shortWriteCountsOnlyWhatReachedTheFile()
{
#ifdef Q_OS_UNIX
    // A file-size limit makes the disk run out in the middle of a buffer.
    QFETCH(int, room);
    QFETCH(int, kept);
    const QByteArray before = ramp(400, 0);
    const QByteArray chunk = ramp(17640, 200);

    // By default SIGXFSZ ends the process; ignored, it lets the write over the limit fail with an
    // error instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    std::uint32_t dataSize = 0;
    // Results are kept in locals for comparing once limit and signal are restored, because a
    // failing check returns from the test at once.
    bool failed = false, failedBefore = true;
    {
        WavFile wav(path("short.wav"));
        wav.Write(before.constData(), 400);
        failedBefore = wav.failed();
        rlimit limited = saved;
        // Only the soft limit is lowered, so an unprivileged process can raise it again. The
        // header lies below the limit and can still be rewritten, even with a room of 0.
        limited.rlim_cur = rlim_t(46 + 400 + room);
        setrlimit(RLIMIT_FSIZE, &limited);
        wav.Write(chunk.constData(), std::uint32_t(chunk.size()));
        // In the torn frame case 2 bytes below the limit are free again, so a write that was not
        // ignored could still add to the file.
        wav.Write(chunk.constData(), std::uint32_t(chunk.size()));  // inert now
        setrlimit(RLIMIT_FSIZE, &saved);
        dataSize = wav.dataSize();
        failed = wav.failed();
        QVERIFY(!wav.isOpen());
    }
    std::signal(SIGXFSZ, previous);

    QVERIFY(!failedBefore);
    QVERIFY(failed);
    QCOMPARE(dataSize, std::uint32_t(400 + kept));
    const QByteArray b = readAll(path("short.wav"));
    QCOMPARE(b.size(), 46 + 400 + kept);
    QCOMPARE(u32(b, 42), std::uint32_t(400 + kept));
    QCOMPARE(u32(b, 4), std::uint32_t(400 + kept + 38));
    QVERIFY(b.mid(46) == before + chunk.left(kept));
#else
    QSKIP("needs a file-size limit");
#endif
}

QTEST_GUILESS_MAIN(TestWavFile)
#include "tst_wavfile.moc"
