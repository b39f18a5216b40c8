// The scratch file in memory: what is written through its path is read back
// through another opening of it, and it refuses what memory could not hold.
#include "platform/MemoryFile.h"

#include <QFile>
#include <QtTest>

class TestMemoryFile : public QObject {
    Q_OBJECT
private slots:
    void writtenThroughThePathIsReadBackWhole();
    void refusesMoreThanMemoryHolds();
};

void TestMemoryFile::writtenThroughThePathIsReadBackWhole()
{
    const auto memory = MemoryFile::create("test", 1 << 20);
    if (!memory)
        QSKIP("no file in memory on this system");
    QByteArray bytes(300000, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + i / 251);
    {
        QFile out(memory->path());
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
        QCOMPARE(out.write(bytes.left(1000)), qint64(1000));
        QCOMPARE(out.write(bytes.mid(1000)), bytes.size() - 1000);
    }
    QFile in(memory->path());
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.size(), bytes.size());
    const uchar* mapped = in.map(0, in.size());
    QVERIFY(mapped);
    QVERIFY(std::memcmp(mapped, bytes.constData(), std::size_t(bytes.size())) == 0);
}

void TestMemoryFile::refusesMoreThanMemoryHolds()
{
    QVERIFY(!MemoryFile::create("test", std::int64_t(1) << 60));
    QVERIFY(!MemoryFile::create("test", -1));
}

QTEST_GUILESS_MAIN(TestMemoryFile)
#include "tst_memoryfile.moc"
