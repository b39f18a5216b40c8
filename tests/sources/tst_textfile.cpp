/*
 * Checks PlainTextFile from the inside out: first the functions that work on bytes in memory,
 * which split lines, tell UTF-8 from 8-bit text and spot binary data, then read and readForPlaying
 * on real files. Tables pair input bytes with the expected lines or verdict, and the file tests
 * look at status, reason and lines together. The files lie in one temporary folder that the tests
 * share; the write helper truncates, so a name used again starts afresh.
 */
#include "sources/PlainTextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Reading text files to play: line splitting, UTF-8 or 8-bit text, binary
// detection, refusals.
class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    void splitting_data();
    void splitting();
    void highBytesAreLatin1();
    void utf8Detection_data();
    void utf8Detection();
    void decoding_data();
    void decoding();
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
    // One folder serves every test and is deleted with the test object, so files left by earlier
    // tests are still there when later ones run.
    QTemporaryDir dir_;
};

// Returns the path so that a call can stand directly inside read(). A failure ends the run through
// qFatal, since QVERIFY returns without a value and cannot be used in a function that returns one.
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
    // A final line end closes its line and does not open another: three ends give three lines
    // here, with no empty fourth.
    QTest::newRow("lf") << QByteArray("CQ CQ\n\nDE\n") << QStringList{"CQ CQ", "", "DE"};
    QTest::newRow("crlf") << QByteArray("CQ CQ\r\n\r\nDE\r\n") << QStringList{"CQ CQ", "", "DE"};
    QTest::newRow("cr only") << QByteArray("CQ CQ\r\rDE\r") << QStringList{"CQ CQ", "", "DE"};
    QTest::newRow("cr only, no final") << QByteArray("A\rB") << QStringList{"A", "B"};
    QTest::newRow("mixed") << QByteArray("A\r\nB\nC\rD") << QStringList{"A", "B", "C", "D"};
    // Only CR followed by LF counts as one end. In the other order, LF ends "A" and CR ends an
    // empty line before "B".
    QTest::newRow("lf cr is two ends") << QByteArray("A\n\rB") << QStringList{"A", "", "B"};
    // The first CR ends "A"; the second pairs with the LF and ends an empty line. Pairing from the
    // left like this gives two ends, not three.
    QTest::newRow("cr cr lf") << QByteArray("A\r\r\nB") << QStringList{"A", "", "B"};
    // One line end makes one empty line, whereas no bytes at all make no line.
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
    // Each byte becomes the character with the same code, so 0x80 stays U+0080 and is not mapped
    // as Windows-1252 would map it.
    const QStringList lines = PlainTextFile::splitLines(QByteArray("\x80\xe9\xff\n\xa0"));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).size(), 3);
    QCOMPARE(lines.at(0).at(0).unicode(), ushort(0x80));
    QCOMPARE(lines.at(0).at(1).unicode(), ushort(0xE9));
    QCOMPARE(lines.at(0).at(2).unicode(), ushort(0xFF));
    QCOMPARE(lines.at(1).at(0).unicode(), ushort(0xA0));
}

void TestTextFile::utf8Detection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("empty") << QByteArray() << false;
    // The answer is true only where multi-byte sequences are present. ASCII decodes the same both
    // ways, so it is reported as not UTF-8.
    QTest::newRow("ascii reads the same either way") << QByteArray("CQ DE W1AW\r\n") << false;
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows, and e is one.
    QTest::newRow("two-byte letters") << QByteArray("Gr\xC3\xBC\xC3\x9F" "e") << true;
    QTest::newRow("three-byte punctuation") << QByteArray("it\xE2\x80\x99s") << true;
    QTest::newRow("four-byte character") << QByteArray("\xF0\x9F\x98\x80") << true;
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF" "CQ") << true;
    QTest::newRow("latin-1 letters") << QByteArray("Gr\xFC\xDF" "e") << false;
    QTest::newRow("windows-1252 quotes") << QByteArray("\x93" "fine\x94") << false;
    // 0xC3 opens a two-byte sequence, but the text ends before its second byte.
    QTest::newRow("cut short") << QByteArray("Gr\xC3") << false;
    // These two bytes would carry the value 0x2F, which fits in one byte; UTF-8 allows only the
    // shortest form.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
}

void TestTextFile::utf8Detection()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    QCOMPARE(PlainTextFile::isUtf8(bytes), utf8);
}

void TestTextFile::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("held");  // the learner's own characters
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QStringList>("lines");
    const QByteArray greeting = "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln \xE2\x80\x93 it\xE2\x80\x99s \xE2\x80\x9C" "fine\xE2\x80\x9D\n";
    // Without held characters, accented letters lose their marks, sharp s becomes "ss", and the
    // dash and curly quotes turn into their ASCII forms.
    QTest::newRow("utf-8") << greeting << QString() << true
                           << QStringList{QStringLiteral("Grusse aus Koln - it's \"fine\"")};
    // Holding U+00FC keeps that letter alone: the o diaeresis and the sharp s in the same text are
    // still replaced.
    QTest::newRow("utf-8, the learner's u diaeresis") << greeting << QStringLiteral("\u00FC") << true
                                                      << QStringList{QStringLiteral("Gr\u00FCsse aus Koln - it's \"fine\"")};
    // The byte order mark marks the text as UTF-8 and is then dropped; otherwise the first line
    // would not equal "naive".
    QTest::newRow("utf-8, byte order mark, crlf")
        << QByteArray("\xEF\xBB\xBF" "na\xC3\xAFve\r\ncaf\xC3\xA9\r\n") << QString() << true
        << QStringList{"naive", "cafe"};
    // The same letters in 8-bit text: each byte its character, held or not, as ever.
    QTest::newRow("latin-1") << QByteArray("Gr\xFC\xDF" "e aus K\xF6ln\n") << QString() << false
                             << QStringList{QStringLiteral("Gr\u00FC\u00DF" "e aus K\u00F6ln")};
    QTest::newRow("latin-1, the learner's u diaeresis") << QByteArray("Gr\xFC\xDF" "e\n") << QStringLiteral("\u00FC")
                                                        << false << QStringList{QStringLiteral("Gr\u00FC\u00DF" "e")};
    QTest::newRow("windows-1252 quotes") << QByteArray("\x93" "fine\x94") << QString() << false
                                         << QStringList{QStringLiteral("\u0093" "fine\u0094")};
    // A single byte that breaks UTF-8 makes the whole text 8-bit, so the valid pair C3 B6 also
    // comes out as two characters.
    QTest::newRow("utf-8 and a latin-1 byte") << QByteArray("K\xC3\xB6ln \xFC") << QString() << false
                                              << QStringList{QStringLiteral("K\u00C3\u00B6ln \u00FC")};
    QTest::newRow("ascii") << QByteArray("CQ ^KN\n73") << QStringLiteral("\u00FC") << false
                           << QStringList{"CQ ^KN", "73"};
}

void TestTextFile::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, held);
    QFETCH(bool, utf8);
    QFETCH(QStringList, lines);
    EightBitText::Held codes;
    for (const QChar c : held)
        codes.insert(c.unicode());
    const PlainTextFile::ReadResult result =
        PlainTextFile::read(write("decoded.txt", bytes), PlainTextFile::MaximumBytes, nullptr, codes);
    QVERIFY2(result.ok(), qPrintable(result.reason));
    QCOMPARE(result.utf8, utf8);
    QCOMPARE(result.lines, lines);
    // Decoding the bytes in memory must give the same lines as reading them from the file with the
    // same held codes.
    QCOMPARE(PlainTextFile::decodeLines(bytes, codes), lines);
}

void TestTextFile::textDetection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("plain") << QByteArray("CQ CQ DE W1AW\r\n") << true;
    // Five of these nine bytes are control codes, far above the share refused below, so tab,
    // vertical tab, form feed and line ends are not counted.
    QTest::newRow("tab, vt, ff") << QByteArray("a\tb\vc\fd\r\n") << true;
    QTest::newRow("high bytes") << QByteArray("\xe9t\xe9 \xff\x80\x9f") << true;
    // The length is given because a QByteArray built from a plain literal would stop at the NUL
    // and lose what the row tests.
    QTest::newRow("one NUL") << QByteArray("CQ CQ\0DE", 8) << false;
    QTest::newRow("utf-16") << QByteArray("C\0Q\0", 4) << false;
    // One control code in ten bytes is still text, and two in ten, in the next row, are not: the
    // limit lies between those shares.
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
    // The letter is valid UTF-8, yet the NUL bytes still have the file refused: good encoding does
    // not override the check for binary data.
    QTest::newRow("utf-8 with NUL bytes") << QByteArray("Gr\xC3\xBC\0\0\0\0\0\0\n", 11)
                                          << int(PlainTextFile::Status::NotText) << 0;
    QTest::newRow("binary that is not utf-8") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                              << int(PlainTextFile::Status::NotText) << 0;
    // Plain read() accepts a file with nothing in it to play, as here and in the next row;
    // readForPlaying() is the one that refuses it as Empty.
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
    // A reason is given exactly when the read fails, so callers can show it without looking at the
    // status.
    QCOMPARE(result.reason.isEmpty(), result.ok());
    if (result.status == PlainTextFile::Status::NotText)
        QVERIFY2(result.reason.endsWith("does not look like a text file."), qPrintable(result.reason));
}

void TestTextFile::severalMegabyteLine()
{
    // One line of 8388608 characters, then a short one. The exact size checked below shows that
    // the long line is neither cut nor split, and that its CR LF is not counted in it.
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
    // An empty path gets the same status as a file that is not there.
    QCOMPARE(PlainTextFile::read(QString()).status, PlainTextFile::Status::Missing);

    const PlainTextFile::ReadResult folder = PlainTextFile::read(dir_.path());
    QCOMPARE(folder.status, PlainTextFile::Status::NotAFile);

    // The limit is inclusive: 2001 bytes are refused under a limit of 2000 and accepted under one
    // of 2001.
    const QString big = write("big.txt", QByteArray(2001, 'A'));
    const PlainTextFile::ReadResult tooLarge = PlainTextFile::read(big, 2000);
    QCOMPARE(tooLarge.status, PlainTextFile::Status::TooLarge);
    QVERIFY(tooLarge.lines.isEmpty());
    QVERIFY(PlainTextFile::read(big, 2001).ok());

    QCOMPARE(PlainTextFile::readForPlaying(write("empty.txt", QByteArray())).status, PlainTextFile::Status::Empty);
    // Spaces, tabs and line ends alone count as empty for playing, although the file has bytes and
    // lines.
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
    // The kind of file has to be settled before any open. If that order changed, this call would
    // hang instead of failing the comparison.
    QCOMPARE(PlainTextFile::read(path).status, PlainTextFile::Status::NotAFile);
}

void TestTextFile::fileWithoutSizeIsReadToItsEnd()
{
    // Kernel files report a size of 0 and still hold text.
    const QString path = "/proc/self/status";
    if (!QFileInfo::exists(path))
        QSKIP("no /proc here");
    // The reported size cannot be used to decide how much to read or whether the file is empty;
    // only reading until nothing more comes yields the lines checked here.
    const PlainTextFile::ReadResult result = PlainTextFile::read(path);
    QVERIFY2(result.ok(), qPrintable(result.reason));
    QVERIFY(result.lines.size() > 3);
    QVERIFY(result.lines.at(0).startsWith("Name:"));
}

void TestTextFile::unreadableFile()
{
    const QString path = write("locked.txt", "CQ");
    // Only the owner's write permission is left, so the file exists but cannot be opened for
    // reading.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    // Permission bits do not stop root. Opening the file here first tells whether they hold for
    // this user, and the test is skipped where they do not.
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("permissions do not keep this user out (running as root?)");
    const PlainTextFile::ReadResult result = PlainTextFile::read(path);
    // A file that exists but will not open is kept apart from one that is missing, and its reason
    // speaks of opening.
    QCOMPARE(result.status, PlainTextFile::Status::Unreadable);
    QVERIFY(result.reason.startsWith("Cannot open file"));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
