/*
 * Checks that a lesson survives being written as text and parsed again, and that damaged text is
 * refused with a reason that names the fault. sample() supplies one consistent lesson; the refusal
 * rows take its text and spoil one thing at a time. The remaining tests use real files in
 * temporary folders: finding the text file a lesson names by its checksum, computing that checksum
 * within a size limit, and turning away paths that are not regular files without blocking on them.
 */
#include "session/SharedLesson.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The largest text file read in these tests.
constexpr qint64 Limit = 1024 * 1024;

// The values have to agree with one another, or parse() would refuse the text: speed item 3 is 30
// words per minute, and the four characters come with four weights.
SharedLesson sample()
{
    SharedLesson lesson;
    // This seed is larger than the largest signed 32-bit int, 2147483647, so the round trip fails
    // if it is read back as an int.
    lesson.seed = 4000000000u;
    lesson.useMfjOrder = true;
    lesson.characterCount = 5;
    lesson.inclusionBits = 0x1B;
    MorseEntry user{};
    std::strcpy(user.display, "<ar>");
    std::strcpy(user.code, ".-.-.");
    lesson.userCharacters = {user};
    lesson.characters = {"w", "b", "h", "a"};
    lesson.parameters.characterWpm = 30;
    lesson.parameters.speedItem = 3;
    lesson.parameters.effectiveThousandths = 625;
    lesson.parameters.pitch = 640;
    lesson.parameters.noiseItem = 2;
    lesson.parameters.qsb = true;
    lesson.parameters.qsbTypeItem = 1;
    lesson.parameters.weakFirst = true;
    lesson.parameters.sessionMinutes = 12;
    lesson.chirp = true;
    lesson.pause = 3;
    lesson.weights = {100, 200, 300, 400};
    lesson.pairFirst = 2;
    lesson.pairSecond = 4;
    return lesson;
}

// The assertion catches a row whose line no longer occurs in the text, for instance after a change
// of wording in toText(). Without it the row would hold an undamaged lesson.
QByteArray replaced(const QByteArray& text, const QByteArray& line, const QByteArray& by)
{
    QByteArray copy = text;
    Q_ASSERT(copy.contains(line));
    return copy.replace(line, by);
}

}  // namespace

class TestSharedLesson : public QObject {
    Q_OBJECT
private slots:
    void roundTrip();
    void refused_data();
    void refused();
    void sourceFileFoundAndChecked();
    void fileChecksumReadInPieces_data();
    void fileChecksumReadInPieces();
    void whatIsNotAFileIsRefusedWithoutWaiting_data();
    void whatIsNotAFileIsRefusedWithoutWaiting();
};

// Comparing the two texts alone would miss a field that toText() leaves out, since it would be
// absent from both. That is why single fields are compared with the original as well.
void TestSharedLesson::roundTrip()
{
    const SharedLesson lesson = sample();
    const QByteArray text = lesson.toText();
    const SharedLesson::Parsed parsed = SharedLesson::parse(text);
    // The lesson is optional: it has to be checked before the next line takes a reference into it,
    // and the refusal is printed if it is not there.
    QVERIFY2(parsed.lesson, qPrintable(parsed.refusal));
    const SharedLesson& back = *parsed.lesson;
    QCOMPARE(back.toText(), text);
    QCOMPARE(back.seed, lesson.seed);
    QCOMPARE(back.characters, lesson.characters);
    QCOMPARE(back.inclusionBits, lesson.inclusionBits);
    QCOMPARE(back.userCharacters.size(), size_t(1));
    QCOMPARE(QByteArray(back.userCharacters[0].display), QByteArray("<ar>"));
    QCOMPARE(QByteArray(back.userCharacters[0].code), QByteArray(".-.-."));
    QCOMPARE(back.parameters.speedItem, 3);
    QCOMPARE(back.parameters.effectiveThousandths, 625);
    QVERIFY(back.parameters.qsb && back.parameters.qsbTypeItem == 1 && back.parameters.weakFirst);
    QCOMPARE(back.weights, lesson.weights);
    QCOMPARE(back.pairSecond, 4);
    // A text source carries its name and checksum.
    SharedLesson text2 = sample();
    text2.parameters.weakFirst = false;
    text2.source = SharedLesson::Source::WordList;
    // Blanks, an ampersand and a dot in the name must come through the "name = value" form
    // unchanged.
    text2.sourceName = "my words & more.txt";
    text2.sourceChecksum = SharedLesson::checksum("the\nquick\n");
    const SharedLesson::Parsed words = SharedLesson::parse(text2.toText());
    QVERIFY2(words.lesson, qPrintable(words.refusal));
    QCOMPARE(words.lesson->sourceName, text2.sourceName);
    QCOMPARE(words.lesson->sourceChecksum, text2.sourceChecksum);
}

// Each row pairs a spoiled text with a fragment of the expected refusal, so a text refused for
// some other reason still fails the test.
void TestSharedLesson::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    const QByteArray good = sample().toText();
    QTest::newRow("newer format") << replaced(good, "format = 1", "format = 2") << "newer trainer (lesson format 2";
    QTest::newRow("not a lesson") << QByteArray("[Setup]\nPitch=700\n") << "not \"name = value\"";
    // A text with only a comment line counts as empty.
    QTest::newRow("empty") << QByteArray("# nothing\n") << "empty";
    // The entry is moved to the end, so it is present once but in the wrong place: the format has
    // to be known before other entries are read.
    QTest::newRow("format not first") << replaced(good, "format = 1\n", "") + "format = 1\n" << "does not start";
    // An unknown entry is refused and not skipped.
    QTest::newRow("unknown entry") << good + "volume = 11\n" << "unknown entry \"volume\"";
    QTest::newRow("missing entry") << replaced(good, "pitch = 640\n", "") << "no \"pitch\" entry";
    QTest::newRow("twice") << good + "pitch = 640\n" << "a second time";
    QTest::newRow("format twice") << replaced(good, "format = 1\n", "format = 1\nformat = 1\n")
                                  << "line 3 gives \"format\" a second time";
    QTest::newRow("format of letters") << replaced(good, "format = 1", "format = one") << "format \"one\" is not a number";
    QTest::newRow("format below one") << replaced(good, "format = 1", "format = -1") << "format \"-1\" is out of range";
    // Zero, negative numbers and numbers beyond an int are reported as out of range, while 2 is a
    // valid number and is reported as a newer format.
    QTest::newRow("format zero") << replaced(good, "format = 1", "format = 0") << "format \"0\" is out of range";
    QTest::newRow("format beyond an int") << replaced(good, "format = 1", "format = 2147483648")
                                          << "format \"2147483648\" is out of range";
    QTest::newRow("out of range") << replaced(good, "pitch = 640", "pitch = 9000") << "from 350 to 1500";
    // 31 lies between the listed speeds 30 and 35. It is refused and not rounded to one of them.
    QTest::newRow("not a speed offered") << replaced(good, "character wpm = 30", "character wpm = 31") << "speeds";
    // Two weights cannot belong to a lesson of four characters.
    QTest::newRow("weights of another lesson") << replaced(good, "weights = 100 200 300 400", "weights = 1 2")
                                               << "weights do not match";
    QTest::newRow("bad user character") << replaced(good, ".-.-.", "x") << "not a character";
    // toText() writes the bad name as it stands; the refusal comes from parse(). The checksum is
    // filled in so that the name is the fault being tested.
    SharedLesson outside = sample();
    outside.source = SharedLesson::Source::TextFile;
    outside.sourceName = "../etc/passwd";
    outside.sourceChecksum = QByteArray(64, 'a');
    QTest::newRow("source outside its folder") << outside.toText() << "file name alone";
    // The row above already holds its own text, so the same object can be changed for the next
    // one.
    outside.sourceName = "words.txt";
    outside.sourceChecksum.clear();
    QTest::newRow("source without checksum") << outside.toText() << "no checksum";
}

void TestSharedLesson::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    const SharedLesson::Parsed parsed = SharedLesson::parse(text);
    QVERIFY(!parsed.lesson);
    QVERIFY2(parsed.refusal.contains(reason), qPrintable(parsed.refusal));
}

// Follows locateSource() through its two places, the lesson's own folder and the folder passed in.
// A file counts only if its checksum matches, and one that does not match is passed over while the
// other place is tried.
void TestSharedLesson::sourceFileFoundAndChecked()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("data"));
    SharedLesson lesson = sample();
    lesson.source = SharedLesson::Source::TextFile;
    lesson.sourceName = "text.txt";
    lesson.sourceChecksum = SharedLesson::checksum("cq de test\n");
    const QString lessonPath = dir.filePath("class.lesson");
    // Opening with WriteOnly empties an existing file first, and the file is closed when the
    // lambda returns, so the bytes are on hand for the next lookup. A failing QVERIFY leaves only
    // the lambda, not the test.
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    QString refusal;
    QVERIFY(lesson.locateSource(lessonPath, dir.filePath("data"), Limit, &refusal).isEmpty());
    QVERIFY2(refusal.contains("text.txt is missing"), qPrintable(refusal));
    write(dir.filePath("data/text.txt"), "cq de test\n");
    QCOMPARE(lesson.locateSource(lessonPath, dir.filePath("data"), Limit, &refusal), dir.filePath("data/text.txt"));
    // This text has the same length as the right one, with two letters swapped, so size alone
    // could not tell them apart.
    write(dir.filePath("text.txt"), "cq de tset\n");  // beside the lesson, but another text
    refusal.clear();
    QCOMPARE(lesson.locateSource(lessonPath, dir.filePath("data"), Limit, &refusal), dir.filePath("data/text.txt"));
    // With no second folder only the wrong file is left, and the refusal says that it differs, not
    // that it is missing.
    QVERIFY(lesson.locateSource(lessonPath, QString(), Limit, &refusal).isEmpty());
    QVERIFY2(refusal.contains("differs"), qPrintable(refusal));

    // A file beside the lesson over the limit is not read, and says so when
    // nothing else is found; the one in the folder is still found.
    QFile big(dir.filePath("text.txt"));
    // resize() gives the file its length without writing the content. It is one byte over 1 MB,
    // and the message rounds the size up to 2 MB.
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(Limit + 1));
    big.close();
    QCOMPARE(lesson.locateSource(lessonPath, dir.filePath("data"), Limit, &refusal), dir.filePath("data/text.txt"));
    refusal.clear();
    QVERIFY(lesson.locateSource(lessonPath, QString(), Limit, &refusal).isEmpty());
    QVERIFY2(refusal.contains("text file text.txt cannot be used: it is too large (2 MB); files of up to 1 MB"),
             qPrintable(refusal));
}

// The sizes sit on both sides of the two edges: 65536 bytes for one piece, and 1048576 bytes for
// the limit, which is itself still allowed.
void TestSharedLesson::fileChecksumReadInPieces_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("tooLarge");
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("one byte") << 1 << false;
    QTest::newRow("one piece") << 65536 << false;
    QTest::newRow("a piece and a byte") << 65537 << false;
    QTest::newRow("at the limit") << int(Limit) << false;
    QTest::newRow("a byte over") << int(Limit) + 1 << true;
    QTest::newRow("far over") << 5 * int(Limit) << true;
}

// The checksum of a file read in pieces is the checksum of its bytes; a file
// over the limit has none.
void TestSharedLesson::fileChecksumReadInPieces()
{
    QFETCH(int, size);
    QFETCH(bool, tooLarge);
    QTemporaryDir dir;
    QByteArray bytes(size, Qt::Uninitialized);
    // The letters step by 7, and every 251 bytes the pattern shifts by one more: byte 250 is 'i'
    // and byte 251 is 'q' instead of 'p'. The content thus does not simply repeat, which helps to
    // show pieces that are lost or read twice.
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + (i * 7 + i / 251) % 26);
    const QString path = dir.filePath("text.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(size));
    file.close();
    const SharedLesson::FileChecksum read = SharedLesson::checksumOfFile(path, Limit);
    QCOMPARE(read.tooLarge, tooLarge);
    // A file over the limit gives no checksum at all, not one of its first part.
    if (tooLarge) {
        QVERIFY(read.checksum.isEmpty());
        QVERIFY2(read.reason.startsWith("it is too large ("), qPrintable(read.reason));
    } else {
        QCOMPARE(read.checksum, SharedLesson::checksum(bytes));
    }
    // A missing file also has no checksum but a reason, and tooLarge stays false, so callers can
    // tell the two cases apart.
    const SharedLesson::FileChecksum missing = SharedLesson::checksumOfFile(dir.filePath("none.txt"), Limit);
    QVERIFY(missing.checksum.isEmpty() && !missing.tooLarge && !missing.reason.isEmpty());
}

void TestSharedLesson::whatIsNotAFileIsRefusedWithoutWaiting_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "fifo" << "it cannot be read: Not a regular file";
    QTest::newRow("link to a FIFO") << "link" << "it cannot be read: Not a regular file";
    QTest::newRow("device") << "device" << "it cannot be read: Not a regular file";
    // The system supplies the wording for a folder, so the expected text is fetched from it and
    // not spelled out.
    QTest::newRow("folder") << "folder" << "it cannot be read: " + QString::fromLocal8Bit(std::strerror(EISDIR));
}

// A lesson file, or its text file, that is a FIFO (no writer ever comes), a
// device or a folder: refused at once, nothing opened that could wait.
void TestSharedLesson::whatIsNotAFileIsRefusedWithoutWaiting()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // The FIFO is made in every row, also where the path is a device or a folder, because the loop
    // that frees a stuck reader opens it.
    const QString fifo = dir.filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString path = dir.filePath("class.lesson");
    if (kind == "fifo")
        path = fifo;
    else if (kind == "link")
        QVERIFY(QFile::link(fifo, path));
    else if (kind == "device")
        path = QStringLiteral("/dev/zero");
    else
        QVERIFY(QDir(dir.path()).mkdir("class.lesson"));

    // On a thread of its own: a reader stuck on the FIFO is let go by a
    // writer that comes and goes, so that a failure ends.
    SharedLesson::Parsed parsed;
    SharedLesson::FileChecksum source;
    // Only this flag is shared while both threads run. The two results are plain objects, and the
    // test reads them after join().
    std::atomic<bool> done = false;
    std::thread reader([&] {
        parsed = SharedLesson::read(path);
        source = SharedLesson::checksumOfFile(path, Limit);
        done = true;
    });
    // The outcome is kept and checked later. Leaving the test here would destroy a thread that has
    // not been joined, which ends the whole program.
    const bool inTime = QTest::qWaitFor([&] { return done.load(); }, 5000);
    while (!done) {
        // With O_NONBLOCK this open fails at once while nobody has the FIFO open for reading. When
        // a reader is waiting it succeeds, which lets the reader go on, and the close gives it an
        // end of file. The loop repeats because both readings could get stuck.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        QTest::qWait(10);
    }
    reader.join();
    QVERIFY2(inTime, "the reading waited");
    QVERIFY(!parsed.lesson);
    QCOMPARE(parsed.refusal, reason);
    QVERIFY(source.checksum.isEmpty() && !source.tooLarge);
    // Both readers must give the same cause; only the lesson's refusal already carries the words
    // in front of it.
    QCOMPARE("it cannot be read: " + source.reason, reason);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestSharedLesson)
#include "tst_sharedlesson.moc"
