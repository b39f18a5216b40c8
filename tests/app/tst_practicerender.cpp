// Lessons rendered from the learner's history (--weak) and from shared
// lesson files (--lesson), with the program run as a learner would run it.
#include "commandline/CommandLine.h"
#include "common/TrainerProcess.h"
#include "common/Waits.h"
#include "history/SessionHistory.h"
#include "session/SharedLesson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

// Runs the trainer with --render in temporary folders and compares the sound and copy texts it
// writes, mostly byte for byte, so two ways of asking for one lesson must give identical files.
// The tests reach the program through render(), and storeSettings() decides beforehand which
// configuration it finds. The folders are shared by all tests and last until the end, so each
// expected output has a name of its own and tests that compare renders set or clear the
// configuration first. Command line rules are checked by parsing in this process, without starting
// the program.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder must exist already, since QFile makes none. A failed QVERIFY records the failure but
// returns only from this helper, so the calling test runs on.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Share of `character` among the characters of a copy text.
double shareOf(const QByteArray& text, char character)
{
    // Spaces and line breaks are layout, not characters sent: for "km mk\n" and 'm' this counts 2
    // of 4 and gives 0.5.
    int characters = 0;
    int found = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n')
            continue;
        ++characters;
        found += c == character;
    }
    // A missing file reads as empty and gives 0.0 instead of 0/0, and the lower bounds in
    // weakCharacterIsSentMore() then fail.
    return characters > 0 ? double(found) / characters : 0.0;
}

}  // namespace

class TestPracticeRender : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void weakOption_data();
    void weakOption();
    void weakCharacterIsSentMore();
    void lessonFileRendersTheSameEverywhere();
    void lessonWithATextFile();
    void lessonWithAUnicodeTextAndItsOwnLetter();
    void refusedLessonWritesNothing_data();
    void refusedLessonWritesNothing();

private:
    TrainerProcess::Result render(const QStringList& arguments, int timeoutMs = LongWait) const;
    void storeSettings(const QByteArray& setup) const;
    // Lies under the folder render() passes as XDG_DATA_HOME, so the test and the program work on
    // the same database.
    QString historyFile() const { return data.filePath("Pardune Morse Trainer/history.sqlite"); }

    // Relative names in the arguments are meant from here: inputs are written here and outputs
    // read back from here.
    QTemporaryDir files;
    QTemporaryDir config;
    // Not emptied between tests: the history made in weakCharacterIsSentMore() is still there for
    // the tests after it.
    QTemporaryDir data;
    QTemporaryDir runtime;
};

void TestPracticeRender::initTestCase()
{
    QVERIFY(files.isValid() && config.isValid() && data.isValid() && runtime.isValid());
    writeFile(files.filePath("lesson.txt"), "cq cq de test\n");
}

TrainerProcess::Result TestPracticeRender::render(const QStringList& arguments, int timeoutMs) const
{
    QProcessEnvironment env = TrainerProcess::environment(config.path(), runtime.path(), QString(), "portaudio");
    // With no X display and no Qt platform named, a render cannot lean on an X server.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    // --render goes first, so the first entry of `arguments` has to be the output's name.
    return TrainerProcess::run(QStringList{"--render"} + arguments, env, files.path(), timeoutMs);
}

void TestPracticeRender::storeSettings(const QByteArray& setup) const
{
    // The whole folder goes, so no setting of an earlier call or of an earlier program run
    // survives into this one.
    QDir(config.path()).removeRecursively();
    QVERIFY(QDir().mkpath(config.filePath("Pardune Software")));
    // The text continues the [Setup] group and may open further groups after it. Spaces in key
    // names are written %20, as QSettings escapes them in its INI format.
    writeFile(config.filePath("Pardune Software/Dorvane Morse Trainer.conf"), "[Setup]\n" + setup);
}

void TestPracticeRender::weakOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("valid");
    // The one row to be accepted: --weak changes how often characters are drawn, which needs a
    // generated lesson. The next two rows name a text, and the last has no render to apply it to.
    QTest::newRow("random groups") << QStringList{"--render", "a.wav", "--weak", "--minutes", "2"} << true;
    QTest::newRow("a text file") << QStringList{"--render", "a.wav", "--weak", "lesson.txt"} << false;
    QTest::newRow("a word list") << QStringList{"--render", "a.wav", "--weak", "--words", "lesson.txt"} << false;
    QTest::newRow("without --render") << QStringList{"--weak"} << false;
}

void TestPracticeRender::weakOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, valid);
    // The program's own name stands first, as in a real argument list; the rows leave it out.
    const CommandLine line = CommandLine::parse(QStringList{"dorvane-trainer"} + arguments, files.path());
    // One comparison serves both kinds of row: an accepted line must be a render, and a refused
    // one must not be.
    QCOMPARE(line.action() == CommandLine::Action::Render, valid);
    QCOMPARE(line.renderWeak(), valid);
    if (!valid)
        QCOMPARE(line.errorStatus(), 2);
}

void TestPracticeRender::weakCharacterIsSentMore()
{
    // Four characters at 50 wpm; no history yet: the usual lesson, and no history made.
    storeSettings("Letters=4\nSpeed=7\n");
    // Each render here has the same seed and length, so a difference between two files can come
    // only from the weighting. These first two must run before the history is made below.
    TrainerProcess::Result result = render({"usual.wav", "--minutes", "2", "--seed", "9"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    result = render({"nohistory.wav", "--minutes", "2", "--seed", "9", "--weak"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    QVERIFY(result.standardError.contains("No session history yet"));
    QVERIFY(!QFileInfo::exists(historyFile()));
    // Without a history --weak has nothing to weigh by, so the result must be the usual lesson to
    // the byte.
    QVERIFY(readAll(files.filePath("nohistory.wav")) == readAll(files.filePath("usual.wav")));

    // m, the second character, missed half the time in the last checks.
    {
        // The inner block ends this object before the file's bytes are read and the program opens
        // the database itself.
        SessionHistory history(historyFile());
        QVERIFY2(history.open(), qPrintable(history.errorString()));
        for (int check = 0; check < 3; ++check) {
            SessionHistory::Session session;
            session.mode = "Random groups";
            session.lesson = "kmrs";
            const qint64 id = history.addSession(session);
            // The three checks add up to 45 of 90 right for m and 90 of 90 for k and r. The newest
            // character, s, gets no counts.
            QVERIFY(history.storeCheck(id, "x", 80.0, {{"k", 30, 30, 0, 0}, {"m", 30, 15, 15, 0}, {"r", 30, 30, 0, 0}}));
        }
    }
    const QByteArray historyBefore = readAll(historyFile());
    result = render({"weak.wav", "--minutes", "2", "--seed", "9", "--weak"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    // m: 1 + 10 * 45 / 100 = 5.5 times its weight, the newest kept at a
    // quarter: 0.55 of the characters against 0.25.
    const double usual = shareOf(readAll(files.filePath("usual.txt")), 'm');
    // With s held at 0.25, the other 0.75 is split among k, m and r as 1 : 5.5 : 1, so m gets 0.75
    // * 5.5 / 7.5 = 0.55.
    const double weak = shareOf(readAll(files.filePath("weak.txt")), 'm');
    // Both bands leave 0.07 either side of the expected share for chance in the drawing. They do
    // not overlap, so an unweighted text cannot pass both.
    QVERIFY2(usual > 0.18 && usual < 0.32, qPrintable(QString::number(usual)));
    QVERIFY2(weak > 0.48 && weak < 0.62, qPrintable(QString::number(weak)));
    // Were s merely weighted 1 beside 1, 5.5 and 1, it would fall to 1 / 8.5, about 0.12, and fail
    // here.
    QVERIFY2(shareOf(readAll(files.filePath("weak.txt")), 's') > 0.19, "the newest keeps its share");
    QCOMPARE(readAll(historyFile()), historyBefore);

    // A history marked read-only is read all the same, and left as it is,
    // with nothing made beside it.
    QVERIFY(QFile::setPermissions(historyFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Hidden entries are listed too, so a journal or other side file that SQLite might put next to
    // the database would show up.
    const auto besideHistory = [this] {
        return QDir(QFileInfo(historyFile()).absolutePath())
            .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    };
    const QStringList historyFolder = besideHistory();
    result = render({"readonly.wav", "--minutes", "2", "--seed", "9", "--weak"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    QVERIFY2(!result.standardError.contains("No history"), qPrintable(result.standardError));
    // The same bytes as weak.wav show that the history was really used, because the usual lesson
    // has a different mix of characters.
    QVERIFY(readAll(files.filePath("readonly.wav")) == readAll(files.filePath("weak.wav")));
    QCOMPARE(readAll(historyFile()), historyBefore);
    QCOMPARE(besideHistory(), historyFolder);
    QVERIFY(QFile::setPermissions(historyFile(), QFile::ReadOwner | QFile::WriteOwner));

    // The stored box does the same as --weak.
    storeSettings("Letters=4\nSpeed=7\nWeak%20Characters%20First=1\n");
    // No --weak on this command line: the weighting can come only from the stored setting.
    result = render({"stored.wav", "--minutes", "2", "--seed", "9"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    QVERIFY(readAll(files.filePath("stored.wav")) == readAll(files.filePath("weak.wav")));
}

namespace {

// The lesson a teacher with these stored settings saves:
// Letters=6, Speed=3, Noise Level=2, QSB=1, Pitch Dither=1, Speed Step=1, Pitch=650, Pause=2.
SharedLesson teachersLesson()
{
    SharedLesson lesson;
    // The same number is given to --seed when the teacher's settings are rendered; the two must
    // stay equal.
    lesson.seed = 31337;
    lesson.characterCount = 6;
    // These have to be the characters that a count of 6 makes, or the program refuses the lesson,
    // as the last test shows.
    lesson.characters = {"k", "m", "r", "s", "u", "a"};
    lesson.parameters.speedItem = 3;
    lesson.parameters.characterWpm = 30;
    lesson.parameters.noiseItem = 2;
    lesson.parameters.qsb = true;
    lesson.parameters.pitchDither = true;
    lesson.parameters.speedStep = true;
    lesson.parameters.pitch = 650;
    lesson.parameters.sessionMinutes = 1;
    lesson.pause = 2;
    return lesson;
}

// A text is sent with the whole table.
QStringList wholeTable()
{
    // The order counts as well as the content: the list opens with the six characters of
    // teachersLesson().
    QStringList characters;
    for (const char* c : {"k", "m", "r", "s", "u", "a", "p", "t", "l", "o", "w", "i", ".", "n", "j", "e", "f", "0",
                          "y", "v", ",", "g", "5", "/", "q", "9", "z", "h", "3", "8", "b", "?", "4", "2", "7", "c",
                          "1", "d", "6", "x"})
        characters << c;
    return characters;
}

// The same lesson as teachersLesson(), in the form of stored settings. A change to one needs the
// same change in the other, or the renders no longer match.
const QByteArray TeachersSettings =
    "Letters=6\nSpeed=3\nNoise%20Level=2\nQSB=1\nPitch%20Dither=1\nSpeed%20Step=1\nPitch=650\nPause=2\nSession=1\n";

}  // namespace

void TestPracticeRender::lessonFileRendersTheSameEverywhere()
{
    writeFile(files.filePath("class.lesson"), teachersLesson().toText());
    // The teacher's own render of those settings with that seed.
    storeSettings(TeachersSettings);
    // No --minutes here: the length comes from Session=1, which matches sessionMinutes in the
    // lesson file.
    TrainerProcess::Result result = render({"teacher.wav", "--seed", "31337"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    const QByteArray teacher = readAll(files.filePath("teacher.wav"));
    // At least 60 * 176400 = 10,584,000 bytes must be there, so the comparisons below cannot pass
    // on files that are missing and read as empty.
    QVERIFY(teacher.size() > 60 * 176400);

    // A learner's fresh configuration, then one with every setting elsewhere.
    QDir(config.path()).removeRecursively();
    result = render({"fresh.wav", "--lesson", "class.lesson"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    // Values that would change the sound if any leaked into the lesson, along with a letter of the
    // learner's own. The weak box is on too, and in the declared test order a history with a weak
    // m already exists.
    storeSettings("Letters=30\nSpeed=9\nNoise%20Level=4\nPitch=1200\nUse%20MFJ=1\nChirp=1\nSession=9\n"
                  "Weak%20Characters%20First=1\n[MorseLetter1]\nContent=.-.-.\nDisplay=+\n");
    result = render({"other.wav", "--lesson", "class.lesson"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    QVERIFY(readAll(files.filePath("fresh.wav")) == teacher);
    QVERIFY(readAll(files.filePath("other.wav")) == teacher);
    QCOMPARE(readAll(files.filePath("other.txt")), readAll(files.filePath("teacher.txt")));

    // Options the lesson decides itself are refused beside it.
    for (const QStringList& extra : {QStringList{"--seed", "1"}, QStringList{"--minutes", "2"}, QStringList{"--weak"}}) {
        const CommandLine line = CommandLine::parse(
            QStringList{"dorvane-trainer", "--render", "a.wav", "--lesson", "class.lesson"} + extra, files.path());
        QCOMPARE(line.action(), CommandLine::Action::Invalid);
    }
    const CommandLine play = CommandLine::parse({"dorvane-trainer", "--lesson", "class.lesson"}, files.path());
    QCOMPARE(play.action(), CommandLine::Action::PlayLesson);
    // The relative name has become a full path, so the request does not depend on the folder of
    // whoever receives it.
    QCOMPARE(play.request(), "lesson " + files.filePath("class.lesson"));
}

void TestPracticeRender::lessonWithATextFile()
{
    QVERIFY(QDir(files.path()).mkpath("class"));
    const QByteArray text = "cq cq de dl1abc dl1abc k\n";
    writeFile(files.filePath("class/qso.txt"), text);
    SharedLesson lesson = teachersLesson();
    lesson.source = SharedLesson::Source::TextFile;
    lesson.sourceName = "qso.txt";
    // Taken over the exact bytes, the closing line break included, so it must be made from the
    // same array that is written to the file.
    lesson.sourceChecksum = SharedLesson::checksum(text);
    lesson.characters = wholeTable();
    writeFile(files.filePath("class/qso.lesson"), lesson.toText());
    QDir(config.path()).removeRecursively();
    // The program is started one folder up while sourceName holds a bare name, so the text has to
    // be looked for beside the lesson file.
    TrainerProcess::Result result = render({"qso1.wav", "--lesson", "class/qso.lesson"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    result = render({"qso2.wav", "--lesson", "class/qso.lesson"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    QVERIFY(readAll(files.filePath("qso1.wav")) == readAll(files.filePath("qso2.wav")));
    QCOMPARE(readAll(files.filePath("qso1.txt")).trimmed(), QByteArray("cq cq de dl1abc dl1abc k"));

    // The text changed since, or gone: refused, with the reason.
    writeFile(files.filePath("class/qso.txt"), "cq cq de dl1abd dl1abd k\n");
    // Only the last letter of the call sign changed, so the length is as before and the difference
    // has to be found in the content.
    result = render({"qso3.wav", "--lesson", "class/qso.lesson"});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.standardError.contains("text file qso.txt differs"), qPrintable(result.standardError));
    // Far larger than a text file may be (6 GB, taking no space): refused
    // from its size, without reading it.
    QVERIFY(QFile::resize(files.filePath("class/qso.txt"), qint64(6) << 30));
    // Ten seconds instead of the usual limit, so a program that worked through the whole file
    // would be likely to run out of time.
    result = render({"qso3.wav", "--lesson", "class/qso.lesson"}, 10000);
    QCOMPARE(result.exitCode, 1);
    // 6 << 30 is 6,442,450,944 bytes, and divided by 1,048,576 that is the 6144 MB named here.
    QVERIFY2(result.standardError.contains("text file qso.txt cannot be used: it is too large (6144 MB); files of up "
                                           "to 32 MB are read"),
             qPrintable(result.standardError));
    QFile::remove(files.filePath("class/qso.txt"));
    result = render({"qso3.wav", "--lesson", "class/qso.lesson"});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.standardError.contains("qso.txt is missing"), qPrintable(result.standardError));
    // All three refusals were given this same output name, so one check covers them.
    QVERIFY(!QFileInfo::exists(files.filePath("qso3.wav")));
}

// A text in UTF-8 is read for the lesson's table: its own letter is sent as
// that letter on a trainer that has none, the rest as their base letters.
void TestPracticeRender::lessonWithAUnicodeTextAndItsOwnLetter()
{
    QVERIFY(QDir(files.path()).mkpath("german"));
    // The literal is split after \x9F because a hex escape takes every hex digit that follows, and
    // the e of the word would be read as one.
    const QByteArray text = "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln\n";
    writeFile(files.filePath("german/gruss.txt"), text);
    SharedLesson lesson = teachersLesson();
    lesson.source = SharedLesson::Source::TextFile;
    lesson.sourceName = "gruss.txt";
    lesson.sourceChecksum = SharedLesson::checksum(text);
    MorseEntry own{};
    // One Latin-1 byte for the letter that the character list below holds as U+00FC. The braces
    // above zeroed the entry, so the text ends after it.
    own.display[0] = '\xFC';
    std::strcpy(own.code, "..--");
    lesson.userCharacters = {own};
    lesson.characters = wholeTable() << QStringLiteral("\u00FC");
    writeFile(files.filePath("german/gruss.lesson"), lesson.toText());
    // With no configuration the trainer knows no letter of its own, so this one can come only from
    // the lesson.
    QDir(config.path()).removeRecursively();
    const TrainerProcess::Result result = render({"gruss.wav", "--lesson", "german/gruss.lesson"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    // The u with its dots stays, as the Latin-1 byte FC. The sharp s becomes ss, the o loses its
    // dots and capitals become small.
    QCOMPARE(readAll(files.filePath("gruss.txt")).trimmed(), QByteArray("gr\xFCsse aus koln"));
}

void TestPracticeRender::refusedLessonWritesNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    QByteArray newer = teachersLesson().toText();
    // Depends on toText() writing exactly this line; otherwise nothing is replaced and the row
    // holds a valid lesson.
    newer.replace("format = 1", "format = 7");
    QTest::newRow("newer") << newer << "newer trainer";
    SharedLesson wrong = teachersLesson();
    // characterCount is still 6, so the list contradicts the settings beside it.
    wrong.characters = {"k", "m", "x"};
    QTest::newRow("characters not its settings'") << wrong.toText() << "are not the ones its settings make";
}

void TestPracticeRender::refusedLessonWritesNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    writeFile(files.filePath("bad.lesson"), text);
    const TrainerProcess::Result result = render({"bad.wav", "--lesson", "bad.lesson"});
    // A lesson that cannot be used ends with 1, while a wrong command line has status 2.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.standardError.contains(reason), qPrintable(result.standardError));
    QVERIFY(!QFileInfo::exists(files.filePath("bad.wav")));
    QVERIFY(!QFileInfo::exists(files.filePath("bad.txt")));
}

// No GUI application is made, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestPracticeRender)
#include "tst_practicerender.moc"
