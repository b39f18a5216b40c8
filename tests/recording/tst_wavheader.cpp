/*
 * Checks WavHeader in memory, in both directions: the bytes from write() against a header spelled
 * out in hex, and the status and data size that parse() gives for header bytes and a claimed file
 * size. Most parse cases begin with headerFor(12), so they build on write() being right, and spoil
 * one field with patched() or give another file size. A refused header is expected to report a
 * data size of 0.
 */
#include "recording/WavHeader.h"

#include <QByteArray>
#include <QTest>

#include <array>
#include <cstring>

// Lets Qt Test carry the status in a data column; it has to stand outside any namespace and ahead
// of that use.
Q_DECLARE_METATYPE(WavHeader::Status)

namespace {

QByteArray headerFor(std::uint32_t dataSize)
{
    std::array<std::uint8_t, WavHeader::Size> bytes{};
    WavHeader::write(bytes, dataSize);
    // The length is passed because the header holds zero bytes; read as a C string it would end
    // early, after 5 bytes for a data size of 0.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), WavHeader::Size);
}

// header with the bytes at offset replaced.
QByteArray patched(QByteArray header, int offset, const QByteArray& bytes)
{
    // As many bytes go in as come out, so later offsets hold. header is a copy, which leaves the
    // caller's good one intact for the next row.
    header.replace(offset, bytes.size(), bytes);
    return header;
}

// Lowest byte first: 44100 in 4 bytes gives 44 ac 00 00. bytes may be 4 at most, as a shift by 32
// is undefined.
QByteArray littleEndian(std::uint32_t v, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out += char((v >> (8 * i)) & 0xFF);
    return out;
}

QByteArray le16(std::uint16_t v)
{
    return littleEndian(v, 2);
}

QByteArray le32(std::uint32_t v)
{
    return littleEndian(v, 4);
}

}  // namespace

class TestWavHeader : public QObject {
    Q_OBJECT
private slots:
    void writtenBytes_data();
    void writtenBytes();
    void parse_data();
    void parse();
};

void TestWavHeader::writtenBytes_data()
{
    QTest::addColumn<std::uint32_t>("dataSize");
    QTest::addColumn<QByteArray>("expected");
    // The 34 bytes between the two size fields, the same for any data size: offsets 8 to 41, from
    // WAVE to the data tag.
    const QByteArray format = QByteArray::fromHex(
        "57415645" "666d7420" "12000000" "0100" "0200" "44ac0000" "10b10200" "0400" "1000" "0000"
        "64617461");
    QTest::newRow("empty") << 0u << QByteArray("RIFF") + le32(38) + format + le32(0);
    QTest::newRow("0.1 s") << 17640u << QByteArray("RIFF") + le32(17678) + format + le32(17640);
    // The RIFF size is the data size plus 38, so here it just fills 32 bits; one byte more would
    // wrap it to 0.
    QTest::newRow("largest") << WavHeader::MaxDataSize
                             << QByteArray("RIFF") + le32(0xFFFFFFFFu) + format + le32(0xFFFFFFFFu - 38);
}

void TestWavHeader::writtenBytes()
{
    QFETCH(std::uint32_t, dataSize);
    QFETCH(QByteArray, expected);
    // Guards the table itself: a slip in the hex shows as a wrong length first.
    QCOMPARE(expected.size(), WavHeader::Size);
    QCOMPARE(headerFor(dataSize).toHex(' '), expected.toHex(' '));
}

void TestWavHeader::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<WavHeader::Status>("status");
    QTest::addColumn<std::uint32_t>("dataSize");

    using S = WavHeader::Status;
    const QByteArray good = headerFor(12);
    QTest::newRow("good") << good << qint64(58) << S::Ok << 12u;
    // The header's 12 counts, not the 24 bytes that follow it in the file.
    QTest::newRow("good, trailing bytes after the data") << good << qint64(70) << S::Ok << 12u;
    QTest::newRow("no data yet") << headerFor(0) << qint64(46) << S::Ok << 0u;
    QTest::newRow("good header with samples read along") << good + QByteArray(12, '\x7f') << qint64(58)
                                                         << S::Ok << 12u;

    // Bytes at hand and file size are each checked: here 45 bytes come with a sufficient size of
    // 58, two rows down a whole header with a size of 40.
    QTest::newRow("truncated header") << good.left(45) << qint64(58) << S::Truncated << 0u;
    QTest::newRow("nothing") << QByteArray() << qint64(0) << S::Truncated << 0u;
    QTest::newRow("file shorter than a header") << good << qint64(40) << S::Truncated << 0u;

    QTest::newRow("RIFX tag") << patched(good, 0, "RIFX") << qint64(58) << S::NotRiffWave << 0u;
    QTest::newRow("AVI form") << patched(good, 8, "AVI ") << qint64(58) << S::NotRiffWave << 0u;
    QTest::newRow("no fmt chunk") << patched(good, 12, "LIST") << qint64(58) << S::NotRiffWave << 0u;
    QTest::newRow("no data chunk at 38") << patched(good, 38, "fact") << qint64(58) << S::NotRiffWave << 0u;

    // Only the length field changes and the data tag stays at 38, so the format is what gets
    // refused, not the tags.
    QTest::newRow("16-byte format chunk") << patched(good, 16, le32(16)) << qint64(58) << S::UnexpectedFormat << 0u;
    QTest::newRow("float samples") << patched(good, 20, le16(3)) << qint64(58) << S::UnexpectedFormat << 0u;
    QTest::newRow("mono") << patched(good, 22, le16(1)) << qint64(58) << S::UnexpectedFormat << 0u;
    QTest::newRow("48000 Hz") << patched(good, 24, le32(48000)) << qint64(58) << S::UnexpectedFormat << 0u;
    // Half the right rate, while channels and sample size stay as they were: the field is checked
    // for itself.
    QTest::newRow("byte rate") << patched(good, 28, le32(88200)) << qint64(58) << S::UnexpectedFormat << 0u;
    QTest::newRow("block align") << patched(good, 32, le16(2)) << qint64(58) << S::UnexpectedFormat << 0u;
    QTest::newRow("8-bit") << patched(good, 34, le16(8)) << qint64(58) << S::UnexpectedFormat << 0u;
    QTest::newRow("extra format bytes") << patched(good, 36, le16(2)) << qint64(58) << S::UnexpectedFormat << 0u;

    // 46 + 12 needs 58 bytes, one more than the file has.
    QTest::newRow("data size past the end") << good << qint64(57) << S::DataPastEnd << 0u;
    // Added to 46 in 32 bits this would wrap to 30 and seem to fit into 58.
    QTest::newRow("data size near 4 GB") << patched(good, 42, le32(0xFFFFFFF0u)) << qint64(58)
                                         << S::DataPastEnd << 0u;
    // 60 + 8 claims 68 bytes of a 58-byte file, though the data size alone would fit.
    QTest::newRow("RIFF size past the end") << patched(good, 4, le32(60)) << qint64(58) << S::DataPastEnd << 0u;
}

void TestWavHeader::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, fileSize);
    QFETCH(WavHeader::Status, status);
    QFETCH(std::uint32_t, dataSize);
    const WavHeader::Parsed parsed = WavHeader::parse(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), size_t(bytes.size())}, std::uint64_t(fileSize));
    QCOMPARE(parsed.status, status);
    QCOMPARE(parsed.dataSize, dataSize);
}

QTEST_APPLESS_MAIN(TestWavHeader)
#include "tst_wavheader.moc"
