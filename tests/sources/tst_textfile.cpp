#include "sources/PlainTextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Reading text files to play: line splitting, binary detection, refusals.
class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    void splitting_data();
    void splitting();
    void highBytesAreLatin1();
    void textDetection_data();
    void textDetection();
    void reading_data();
    void reading();
    void severalMegabyteLine();
    void refusals();
    void pipeIsNotOpened();
    void fileWithoutSizeIsReadToItsEnd();
    void unreadableFile();

private:
    QString write(const QString& name, const QByteArray& bytes);
    QTemporaryDir dir_;
};

QString TestTextFile::write(const QString& name, const QByteArray& bytes)
{
    const QString path = dir_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestTextFile::splitting_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("no final line end") << QByteArray("AB") << QStringList{"AB"};
    QTest::newRow("lf") << QByteArray("CQ CQ\n\nDE\n") << QStringList{"CQ CQ", "", "DE"};
    QTest::newRow("crlf") << QByteArray("CQ CQ\r\n\r\nDE\r\n") << QStringList{"CQ CQ", "", "DE"};
    QTest::newRow("cr only") << QByteArray("CQ CQ\r\rDE\r") << QStringList{"CQ CQ", "", "DE"};
    QTest::newRow("cr only, no final") << QByteArray("A\rB") << QStringList{"A", "B"};
    QTest::newRow("mixed") << QByteArray("A\r\nB\nC\rD") << QStringList{"A", "B", "C", "D"};
    QTest::newRow("lf cr is two ends") << QByteArray("A\n\rB") << QStringList{"A", "", "B"};
    QTest::newRow("cr cr lf") << QByteArray("A\r\r\nB") << QStringList{"A", "", "B"};
    QTest::newRow("one line end") << QByteArray("\n") << QStringList{""};
    QTest::newRow("spaces kept") << QByteArray("  A B  \n") << QStringList{"  A B  "};
}

void TestTextFile::splitting()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(PlainTextFile::splitLines(bytes), lines);
}

void TestTextFile::highBytesAreLatin1()
{
    const QStringList lines = PlainTextFile::splitLines(QByteArray("\x80\xe9\xff\n\xa0"));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).size(), 3);
    QCOMPARE(lines.at(0).at(0).unicode(), ushort(0x80));
    QCOMPARE(lines.at(0).at(1).unicode(), ushort(0xE9));
    QCOMPARE(lines.at(0).at(2).unicode(), ushort(0xFF));
    QCOMPARE(lines.at(1).at(0).unicode(), ushort(0xA0));
}

void TestTextFile::textDetection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("plain") << QByteArray("CQ CQ DE W1AW\r\n") << true;
    QTest::newRow("tab, vt, ff") << QByteArray("a\tb\vc\fd\r\n") << true;
    QTest::newRow("high bytes") << QByteArray("\xe9t\xe9 \xff\x80\x9f") << true;
    QTest::newRow("one NUL") << QByteArray("CQ CQ\0DE", 8) << false;
    QTest::newRow("utf-16") << QByteArray("C\0Q\0", 4) << false;
    QTest::newRow("1 control in 10") << QByteArray("ABCDEFGHI\x1b") << true;
    QTest::newRow("2 controls in 10") << QByteArray("ABCDEFGH\x1b\x01") << false;
    QTest::newRow("delete counts") << QByteArray("ABCDEFGH\x7f\x7f") << false;
}

void TestTextFile::textDetection()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, text);
    QCOMPARE(PlainTextFile::looksLikeText(bytes), text);
}

void TestTextFile::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("lines");
    QTest::newRow("text") << QByteArray("CQ CQ\n\nDE") << int(PlainTextFile::Status::Ok) << 3;
    QTest::newRow("NUL bytes") << QByteArray("CQ\0CQ\n", 6) << int(PlainTextFile::Status::NotText) << 0;
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0\x3e\0", 20)
                            << int(PlainTextFile::Status::NotText) << 0;
    QTest::newRow("only a line end") << QByteArray("\r\n") << int(PlainTextFile::Status::Ok) << 1;
    QTest::newRow("empty") << QByteArray() << int(PlainTextFile::Status::Ok) << 0;
}

void TestTextFile::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(int, lines);
    const QString path = write(QStringLiteral("%1.txt").arg(QTest::currentDataTag()), bytes);
    const PlainTextFile::ReadResult result = PlainTextFile::read(path);
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.lines.size(), lines);
    QCOMPARE(result.reason.isEmpty(), result.ok());
    if (result.status == PlainTextFile::Status::NotText)
        QVERIFY2(result.reason.endsWith("does not look like a text file."), qPrintable(result.reason));
}

void TestTextFile::severalMegabyteLine()
{
    QByteArray bytes(8 * 1024 * 1024, 'E');
    bytes.append("\r\nK");
    const PlainTextFile::ReadResult result = PlainTextFile::readForPlaying(write("long.txt", bytes));
    QVERIFY(result.ok());
    QCOMPARE(result.lines.size(), 2);
    QCOMPARE(result.lines.at(0).size(), 8 * 1024 * 1024);
    QCOMPARE(result.lines.at(1), QStringLiteral("K"));
}

void TestTextFile::refusals()
{
    // Each refusal says what was wrong; none gives lines.
    const PlainTextFile::ReadResult missing = PlainTextFile::read(dir_.filePath("absent.txt"));
    QCOMPARE(missing.status, PlainTextFile::Status::Missing);
    QCOMPARE(PlainTextFile::read(QString()).status, PlainTextFile::Status::Missing);

    const PlainTextFile::ReadResult folder = PlainTextFile::read(dir_.path());
    QCOMPARE(folder.status, PlainTextFile::Status::NotAFile);

    const QString big = write("big.txt", QByteArray(2001, 'A'));
    const PlainTextFile::ReadResult tooLarge = PlainTextFile::read(big, 2000);
    QCOMPARE(tooLarge.status, PlainTextFile::Status::TooLarge);
    QVERIFY(tooLarge.lines.isEmpty());
    QVERIFY(PlainTextFile::read(big, 2001).ok());

    QCOMPARE(PlainTextFile::readForPlaying(write("empty.txt", QByteArray())).status, PlainTextFile::Status::Empty);
    QCOMPARE(PlainTextFile::readForPlaying(write("blank.txt", " \r\n\t\r\n\r\n")).status, PlainTextFile::Status::Empty);
    QVERIFY(PlainTextFile::readForPlaying(write("ab.txt", "AB")).ok());

    for (const PlainTextFile::ReadResult& r : {missing, folder, tooLarge}) {
        QVERIFY(!r.reason.isEmpty());
        QVERIFY(r.lines.isEmpty());
    }
}

void TestTextFile::pipeIsNotOpened()
{
    // Opening a pipe would wait for a writer that never comes.
    const QString path = dir_.filePath("pipe.txt");
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QCOMPARE(PlainTextFile::read(path).status, PlainTextFile::Status::NotAFile);
}

void TestTextFile::fileWithoutSizeIsReadToItsEnd()
{
    // Kernel files report a size of 0 and still hold text.
    const QString path = "/proc/self/status";
    if (!QFileInfo::exists(path))
        QSKIP("no /proc here");
    const PlainTextFile::ReadResult result = PlainTextFile::read(path);
    QVERIFY2(result.ok(), qPrintable(result.reason));
    QVERIFY(result.lines.size() > 3);
    QVERIFY(result.lines.at(0).startsWith("Name:"));
}

void TestTextFile::unreadableFile()
{
    const QString path = write("locked.txt", "CQ");
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("permissions do not keep this user out (running as root?)");
    const PlainTextFile::ReadResult result = PlainTextFile::read(path);
    QCOMPARE(result.status, PlainTextFile::Status::Unreadable);
    QVERIFY(result.reason.startsWith("Cannot open file"));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
