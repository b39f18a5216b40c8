// Lessons rendered to a file: the options, and the program run as a learner
// would run it, with no display, no sound card and no trainer.
#include "alphabet/CharacterTable.h"
#include "commandline/CommandLine.h"
#include "common/MorseBursts.h"
#include "common/TrainerProcess.h"
#include "common/Waits.h"
#include "store/IniFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QHash>
#include <QLibrary>
#include <QStandardPaths>
#include <QSet>
#include <QStorageInfo>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

using Action = CommandLine::Action;
using Source = CommandLine::Source;

// QTest carries the columns' values by meta-type, so the two enums must be known to it before
// addColumn and QFETCH use them. The macro has to stand at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(CommandLine::Source)

namespace {

// The samples start at byte 46: 12 bytes of RIFF header, 8 + 18 of the format chunk and 8 of the
// data chunk's own header. The last four of those, from byte 42, are the size that dataSize()
// reads.
constexpr int WavHeaderBytes = 46;

// A file that cannot be opened comes back as empty bytes, the same as a file with nothing in it.
// Where the difference matters, a test also checks the size or compares with a text it knows.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY here marks the running test as failed but returns from this helper alone, so
// the caller goes on to its next line. The file is closed when it goes out of scope, so a program
// started afterwards reads the whole text.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The data chunk's size as the header gives it.
qint64 dataSize(const QByteArray& wav)
{
    // Bytes 42 to 45 are read below, so anything shorter than a full header is answered with -1
    // before the buffer is touched.
    if (wav.size() < WavHeaderBytes)
        return -1;
    // Unsigned bytes keep a value of 0x80 or more from turning negative when it is widened.
    const auto* at = reinterpret_cast<const unsigned char*>(wav.constData() + 42);
    // The size is little-endian, and each byte is widened before its shift so that a size above 2
    // GiB stays positive. One minute of audio is 10584000 bytes, stored as C0 7F A1 00: 0xC0 +
    // 0x7F00 + 0xA10000.
    return qint64(at[0]) | qint64(at[1]) << 8 | qint64(at[2]) << 16 | qint64(at[3]) << 24;
}

}  // namespace

// Apart from options(), which calls the parser directly, the tests store a settings file, run the
// real program as a child process and judge it by exit code, output and the files it leaves. The
// settings and files folders are shared by the whole run, and QTest calls the slots in the order
// declared here, so a test sees what earlier ones left in the files folder. Tests that check a
// folder's whole contents after a refused or stopped render make one of their own.
class TestRender : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void options_data();
    void options();
    // It lists the shared files folder and expects two files there, so it has to stay ahead of the
    // other tests that render into that folder.
    void rendersLessonWithoutDisturbingAnything();
    void rendersWithoutAnyWindowSystem();
    void copyTextIsWhatTheAudioSays();
    void unicodeTextIsSentAsItsLetters_data();
    void unicodeTextIsSentAsItsLetters();
    void sameSeedSameFile();
    void stationsRenderTheSameEveryTime();
    void pauseBeyondTheDialogRendersAsItsTop_data();
    void pauseBeyondTheDialogRendersAsItsTop();
    void mp3RenderIsTheSameLesson();
    void mp3RenderIsTheSameFileOnAnyNumberOfCores_data();
    void mp3RenderIsTheSameFileOnAnyNumberOfCores();
    void renderEqualsCapturedSession();
    void failuresLeaveNoFile_data();
    void failuresLeaveNoFile();
    void signalEndsTheRenderAndLeavesNothing_data();
    void signalEndsTheRenderAndLeavesNothing();
    void lessonLongerThanAWavFileHoldsIsRefused();
    void aFifoInPlaceOfTheOutputIsLeftAlone_data();
    void aFifoInPlaceOfTheOutputIsLeftAlone();
    void aReadOnlyOutputIsLeftAlone_data();
    void aReadOnlyOutputIsLeftAlone();
    void aCopyTextLinkedToAnythingButAFileIsNotCalledWritten_data();
    void aCopyTextLinkedToAnythingButAFileIsNotCalledWritten();
    void aFileSizeLimitEndsTheRenderAndLeavesNothing_data();
    void aFileSizeLimitEndsTheRenderAndLeavesNothing();

private:
    // Environment of a learner's shell: no display, their settings, a runtime folder.
    QProcessEnvironment learner(const QString& audio = QStringLiteral("portaudio")) const;
    // Arguments start with the output name, since --render is put in front of them. Relative names
    // land in the shared files folder.
    TrainerProcess::Result render(const QStringList& arguments) const;
    // Replaces the whole settings folder, so no test inherits a setting from the one before it.
    void storeSettings(const QByteArray& setup) const;

    // Working folder of render() and the folder options() resolves names against. Files stay here
    // until the whole run ends, so tests that share it mostly use output names of their own.
    QTemporaryDir files;
    QTemporaryDir config;
    QTemporaryDir runtime;
    // Absolute path of the text made in initTestCase(). Later renders called lesson.wav or
    // lesson.mp3 write their copy text over this file, so its first contents hold only for the
    // tests before them.
    QString lessonPath;
};

void TestRender::initTestCase()
{
    // The three folders are made when the test object is constructed, and a failure there shows
    // only through isValid(). When this slot fails QTest runs none of the tests.
    QVERIFY(files.isValid() && config.isValid() && runtime.isValid());
    lessonPath = files.filePath("lesson.txt");
    writeFile(lessonPath, "cq cq de test\n");
    // The row "folder name" in options_data() asks to render to this folder, so it has to exist.
    QVERIFY(QDir(files.path()).mkdir("folder"));
}

// The three variables are taken out after the common environment is built, so neither the desktop
// the tests run on nor an earlier platform choice reaches the child. A test that does start the
// trainer's window has to set QT_QPA_PLATFORM again, as renderEqualsCapturedSession() does.
QProcessEnvironment TestRender::learner(const QString& audio) const
{
    QProcessEnvironment env = TrainerProcess::environment(config.path(), runtime.path(), QString(), audio);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

TrainerProcess::Result TestRender::render(const QStringList& arguments) const
{
    return TrainerProcess::run(QStringList{"--render"} + arguments, learner(), files.path(), LongWait);
}

void TestRender::storeSettings(const QByteArray& setup) const
{
    // The folder goes first, with everything a previous run may have put into it, and is then made
    // anew. That also lets a test list the folder afterwards and expect nothing but this one file.
    QDir(config.path()).removeRecursively();
    QVERIFY(QDir().mkpath(config.filePath("Pardune Software")));
    // The text lands under [Setup], so plain lines are keys of that group. A caller may open a
    // further group inside its text, as the test with the learner's own letter does. A space in a
    // key is written %20, the way QSettings escapes it in INI files.
    writeFile(config.filePath("Pardune Software/Dorvane Morse Trainer.conf"), "[Setup]\n" + setup);
}

// Each row is a command line and what the parser must make of it. Source and minutes are compared
// for rows that render; in the other rows those two columns are fillers. The seed is a 64-bit
// column because it must hold both 4294967295 and the -1 that stands for no seed.
void TestRender::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("errorStatus");
    QTest::addColumn<QString>("messagePart");
    QTest::addColumn<Source>("source");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<qlonglong>("seed");  // -1: none

    const Source groups = Source::RandomGroups;
    QTest::newRow("plain") << QStringList{"--render", "a.wav"} << Action::Render << 0 << "" << groups << 0
                           << -1LL;
    // Both numbers are the largest accepted: 60 minutes, and 4294967295, which is the top of an
    // unsigned 32-bit seed. The rows further down go one past each. The upper-case name shows that
    // the file type is recognised in either case.
    QTest::newRow("minutes and seed") << QStringList{"--render", "A.WAV", "--minutes", "60", "--seed", "4294967295"}
                                      << Action::Render << 0 << "" << groups << 60 << 4294967295LL;
    QTest::newRow("text file") << QStringList{"--render", "a.wav", "lesson.txt"} << Action::Render << 0 << ""
                               << Source::TextFile << 0 << -1LL;
    QTest::newRow("word list") << QStringList{"--render", "a.wav", "--words", "lesson.txt", "--minutes", "2"}
                               << Action::Render << 0 << "" << Source::WordList << 2 << -1LL;
    // The source stands before --render here, so the options must be understood in either order.
    QTest::newRow("contact") << QStringList{"--qso", "lesson.txt", "--render", "a.wav"} << Action::Render << 0
                             << "" << Source::SampleQso << 0 << -1LL;
    // Zero is a real seed: hasSeed() has to say yes for it, or a lesson asked for with seed 0
    // would be a random one.
    QTest::newRow("seeded start") << QStringList{"--seed", "0", "--start"} << Action::Start << 0 << "" << groups
                                  << 0 << 0LL;

    QTest::newRow("mp3") << QStringList{"--render", "a.MP3", "--minutes", "3"} << Action::Render << 0 << "" << groups
                         << 3 << -1LL;
    QTest::newRow("other type") << QStringList{"--render", "a.ogg"} << Action::Invalid << 2 << ".wav or .mp3" << groups
                                << 0 << -1LL;
    QTest::newRow("no name") << QStringList{"--render"} << Action::Invalid << 2 << "render" << groups << 0 << -1LL;
    QTest::newRow("folder name") << QStringList{"--render", "folder/"} << Action::Invalid << 2 << "Usage"
                                 << groups << 0 << -1LL;
    // 0 and 61 lie just outside the accepted range of 1 to 60; the others are not numbers at all.
    // The message must name the range.
    for (const char* minutes : {"0", "61", "five", ""})
        QTest::addRow("minutes '%s'", minutes) << QStringList{"--render", "a.wav", "--minutes", minutes}
                                               << Action::Invalid << 2 << "1 to 60" << groups << 0 << -1LL;
    // 4294967296 is one more than 32 bits hold. Cut to 32 bits it would pass as seed 0, so it has
    // to be refused instead.
    for (const char* seed : {"-1", "4294967296", "x"})
        QTest::addRow("seed '%s'", seed) << QStringList{"--render", "a.wav", "--seed", seed} << Action::Invalid << 2
                                         << "--seed" << groups << 0 << -1LL;
    QTest::newRow("minutes alone") << QStringList{"--minutes", "5"} << Action::Invalid << 2 << "needs --render"
                                   << groups << 0 << -1LL;
    QTest::newRow("words alone") << QStringList{"--words", "lesson.txt"} << Action::Invalid << 2
                                 << "needs --render" << groups << 0 << -1LL;
    QTest::newRow("seed and stop") << QStringList{"--seed", "1", "--stop"} << Action::Invalid << 2 << "--stop"
                                   << groups << 0 << -1LL;
    QTest::newRow("render and start") << QStringList{"--render", "a.wav", "--start"} << Action::Invalid << 2
                                      << "--start" << groups << 0 << -1LL;
    QTest::newRow("two sources") << QStringList{"--render", "a.wav", "lesson.txt", "--qso", "lesson.txt"}
                                 << Action::Invalid << 2 << "one source" << groups << 0 << -1LL;
    QTest::newRow("minutes of a text") << QStringList{"--render", "a.wav", "--minutes", "3", "lesson.txt"}
                                       << Action::Invalid << 2 << "random groups and word lists" << groups << 0
                                       << -1LL;
    // The copy text takes the audio's name with .txt, so lesson.wav would write its copy over
    // lesson.txt, the very text being sent.
    QTest::newRow("copy over the text") << QStringList{"--render", "lesson.wav", "lesson.txt"} << Action::Invalid
                                        << 2 << "overwrite" << groups << 0 << -1LL;
    // The command line itself is well formed, and the file it names is missing. That is status 1,
    // where the rows with a wrong command line expect 2.
    QTest::newRow("missing source") << QStringList{"--render", "a.wav", "--words", "missing.txt"}
                                    << Action::Invalid << 1 << "No such file" << groups << 0 << -1LL;
}

void TestRender::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(int, errorStatus);
    QFETCH(QString, messagePart);
    QFETCH(Source, source);
    QFETCH(int, minutes);
    QFETCH(qlonglong, seed);

    // The parser takes the program's name as its first argument, like a real argument list, and
    // the folder against which relative names are resolved.
    const CommandLine line = CommandLine::parse(QStringList{"dorvane-trainer"} + arguments, files.path());
    QCOMPARE(line.action(), action);
    QCOMPARE(line.errorStatus(), errorStatus);
    QVERIFY2(line.message().contains(messagePart), qPrintable(line.message()));
    QCOMPARE(line.hasSeed(), seed >= 0);
    if (seed >= 0)
        QCOMPARE(qlonglong(line.seed()), seed);
    // Invalid and start rows end here, because their remaining columns hold no expectation.
    if (action != Action::Render)
        return;
    QVERIFY(!line.asksRunningTrainer());
    QCOMPARE(line.renderSource(), source);
    QCOMPARE(line.renderMinutes(), minutes);
    // The row gave a bare name, and the path must come back inside the folder handed to parse(),
    // not in the test's own working folder.
    QCOMPARE(QFileInfo(line.renderPath()).dir(), QDir(files.path()));
    QVERIFY(line.copyTextPath().endsWith(".txt"));
    // The copy text sits under the audio's base name, which is compared without the last suffix:
    // a.wav goes with a.txt.
    QCOMPARE(QFileInfo(line.copyTextPath()).completeBaseName(), QFileInfo(line.renderPath()).completeBaseName());
    if (source != Source::RandomGroups)
        QCOMPARE(line.sourcePath(), lessonPath);
}

void TestRender::rendersLessonWithoutDisturbingAnything()
{
    // Stored settings shape the lesson: 5 characters at 25 wpm, noise S5.
    storeSettings("Letters=5\nSpeed=2\nNoise%20Level=2\nSession=7\n");
    const QByteArray settingsBefore = readAll(config.filePath("Pardune Software/Dorvane Morse Trainer.conf"));

    const TrainerProcess::Result result = render({"lesson.wav", "--minutes", "1", "--seed", "3"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    QVERIFY2(result.standardOutput.startsWith("Wrote " + files.filePath("lesson.wav")),
             qPrintable(result.standardOutput));
    QVERIFY(!result.standardOutput.contains('\r'));  // progress only on a terminal

    const QByteArray wav = readAll(files.filePath("lesson.wav"));
    // The size in the header must match the bytes that really follow it. A header left at a
    // provisional value, or a file cut short, would differ here.
    QCOMPARE(dataSize(wav), qint64(wav.size() - WavHeaderBytes));
    // One minute, then the two characters in flight: a few seconds at most.
    const double seconds = double(dataSize(wav)) / 176400;
    // A second is 44100 frames of two 16-bit channels, so 44100 * 4 = 176400 bytes. The lower
    // bound shows that the lesson was not cut off before its minute was up.
    QVERIFY2(seconds >= 60 && seconds < 66, qPrintable(QString::number(seconds)));

    // The copy text: groups of the first five characters of the learning order.
    const QByteArray text = readAll(files.filePath("lesson.txt")).trimmed();
    QVERIFY(text.size() > 50);
    QSet<char> characters;
    for (char c : text)
        if (c != ' ')
            characters.insert(c);
    // Exactly five, because the stored setting is Letters=5: fewer would mean a character is not
    // being drawn, more that the setting was not read.
    QCOMPARE(characters.size(), 5);

    // Nothing of the learner's was touched: settings, socket, stray files.
    QCOMPARE(readAll(config.filePath("Pardune Software/Dorvane Morse Trainer.conf")), settingsBefore);
    QStringList configuration;  // nothing else, no file-dialog state either
    for (QDirIterator it(config.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        configuration << QDir(config.path()).relativeFilePath(it.next());
    configuration.sort();
    QCOMPARE(configuration, QStringList({"Pardune Software", "Pardune Software/Dorvane Morse Trainer.conf"}));
    // A running trainer's socket would show up in the runtime folder, hidden entries included.
    QVERIFY(QDir(runtime.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // Hidden files are listed too, so a temporary file left behind by the render would be found.
    // The subfolder made in initTestCase() is no file and does not count, and lesson.txt is now
    // the copy text.
    const QStringList left = QDir(files.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList({"lesson.txt", "lesson.wav"}));
}

void TestRender::rendersWithoutAnyWindowSystem()
{
    // Qt names every plugin it looks at: a render looks at no platform
    // plugin (no window system, not even the offscreen one).
    storeSettings("Letters=5\nQRM=1\n");
    // The run is spelled out instead of going through render(), because render() builds its own
    // environment and has no way to add a variable.
    QProcessEnvironment env = learner();
    env.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    const TrainerProcess::Result result =
        TrainerProcess::run({"--render", "plain.wav", "--minutes", "1", "--seed", "3"}, env, files.path(), LongWait);
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    // Platform plugins live in a folder called "platforms", so its name in the debug output would
    // mean that Qt went looking for one. The failure message is cut to 2000 characters, as the
    // plugin listing can be long.
    QVERIFY2(!result.standardError.contains(QLatin1String("platforms")), qPrintable(result.standardError.left(2000)));
    QVERIFY2(!result.standardError.contains(QLatin1String("qpa"), Qt::CaseInsensitive),
             qPrintable(result.standardError.left(2000)));
}

void TestRender::copyTextIsWhatTheAudioSays()
{
    // 25 wpm, every character, no noise: the bursts can be read back.
    storeSettings("Letters=40\nSpeed=2\n");
    const TrainerProcess::Result result = render({"heard.wav", "--minutes", "1", "--seed", "2"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    const QByteArray wav = readAll(files.filePath("heard.wav"));
    // The samples are interleaved 16-bit stereo, so the data size divided by 4 is the number of
    // frames to search.
    const auto* values = reinterpret_cast<const std::int16_t*>(wav.constData() + WavHeaderBytes);
    const std::vector<MorseBursts::Burst> bursts = MorseBursts::find(values, dataSize(wav) / 4);

    IniFile ini;
    CharacterTable table;
    table.load(false, ini);
    // Turns the program's own alphabet around, from code to the character shown. The table is
    // loaded with an empty IniFile, not the stored settings, and entry 0 is left out.
    QHash<QByteArray, QByteArray> byCode;
    for (int p = 1; p < table.count(); ++p)
        byCode.insert(table.at(p).code, table.at(p).display);
    // All lengths below are measured against one dot at 25 words a minute, the speed stored above.
    // The two must change together.
    const long long dot = MorseBursts::dotFrames(25);
    QByteArray decoded, code;
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        // A dot lasts one unit and a dash three, so the line is drawn at two.
        code += bursts[i].length < 2 * dot ? '.' : '-';
        // The silence runs from this burst's end to the next one's start. The last burst has no
        // successor and gets a made-up gap of 100 dots, which closes the last character in the
        // loop.
        const long long gap = i + 1 < bursts.size()
            ? bursts[i + 1].start - (bursts[i].start + bursts[i].length) : 100 * dot;
        // Morse leaves one unit of silence inside a character, three between characters and seven
        // between words. Above two units the character is complete, and above five a word ends as
        // well: a gap of three adds a letter, a gap of seven a letter and a space.
        if (gap > 2 * dot) {
            QVERIFY2(byCode.contains(code), code.constData());
            decoded += byCode.value(code);
            code.clear();
        }
        // No space follows the last burst, whose long gap is made up. The copy text is compared
        // after trimming and has none there either.
        if (gap > 5 * dot && i + 1 < bursts.size())
            decoded += ' ';
    }
    // Asks for a real amount of text first, so that an empty recording and an empty copy text
    // cannot agree with each other.
    QVERIFY2(decoded.size() > 100, decoded.constData());
    QCOMPARE(decoded, readAll(files.filePath("heard.txt")).trimmed());
}

void TestRender::unicodeTextIsSentAsItsLetters_data()
{
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ownLetter");   // the learner has given u diaeresis a code
    QTest::addColumn<QByteArray>("copy");  // the copy text as written, in Latin-1
    // The literals are split after \x9F and \x9C because a hex escape takes in all hex digits that
    // follow: the "e" and the "f" of "fine" would otherwise become part of the number.
    const QByteArray utf8 = "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln \xE2\x80\x93 it\xE2\x80\x99s \xE2\x80\x9C"
                            "fine\xE2\x80\x9D\n";
    const QStringList text{"hello.txt"};
    QTest::newRow("utf-8") << text << utf8 << false << QByteArray("grusse aus koln it s fine");
    // With a code of its own the letter is sent as itself and appears in the copy as the single
    // Latin-1 byte FC. The letter beside it still has no code and is still written as "ss".
    QTest::newRow("utf-8, the learner's letter") << text << utf8 << true << QByteArray("gr\xFCsse aus koln it s fine");
    // The byte order mark must not become a character and the CRLF must count as a word break. The
    // ellipsis is one character in the text and three full stops in the copy.
    QTest::newRow("utf-8, byte order mark and crlf")
        << text << QByteArray("\xEF\xBB\xBFNa\xC3\xAFve caf\xC3\xA9\r\n\xE2\x80\xA6 73\r\n") << false
        << QByteArray("naive cafe ... 73");
    QTest::newRow("utf-8 contact") << QStringList{"--qso", "hello.txt"}
                                   << QByteArray("Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln\n") << true
                                   << QByteArray("gr\xFCsse aus koln");
    // The same letters in Latin-1 are sent as they always were: a letter
    // the table has no code for splits the words.
    const QByteArray latin1 = "Gr\xFC\xDF" "e aus K\xF6ln\n";
    // These bytes are not valid UTF-8, and the text is not spelled out in base letters: each of
    // the two letters without a code leaves a gap, so "Gr..e" becomes "gr e".
    QTest::newRow("latin-1") << text << latin1 << false << QByteArray("gr e aus k ln");
    QTest::newRow("latin-1, the learner's letter") << text << latin1 << true << QByteArray("gr\xFC e aus k ln");
}

void TestRender::unicodeTextIsSentAsItsLetters()
{
    QFETCH(QStringList, source);
    QFETCH(QByteArray, text);
    QFETCH(bool, ownLetter);
    QFETCH(QByteArray, copy);
    // The learner's letter is stored in a group of its own after the [Setup] lines, with its code
    // and the letter in UTF-8. Nothing else differs between the two settings.
    storeSettings(ownLetter ? "Speed=2\n[MorseLetter1]\nContent=..--\nDisplay=\xC3\xBC\n" : "Speed=2\n");
    writeFile(files.filePath("hello.txt"), text);
    const TrainerProcess::Result result = render(QStringList{"greeting.wav", "--seed", "5"} + source);
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    QCOMPARE(readAll(files.filePath("greeting.txt")).trimmed(), copy);
}

void TestRender::sameSeedSameFile()
{
    // Noise, fading, dither and the other variations are turned on together, so the comparison
    // covers a lesson with much more to it than plain keyed tones.
    storeSettings("Letters=12\nSpeed=3\nNoise%20Level=3\nQSB=1\nPitch%20Dither=1\nSpeed%20Step=1\n"
                  "Straight%20Key=1\nVariable%20Weighting=1\nChirp=1\n");
    QByteArray first;
    for (const QString name : {"one.wav", "two.wav"}) {
        const TrainerProcess::Result result = render({name, "--minutes", "1", "--seed", "11"});
        QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
        const QByteArray wav = readAll(files.filePath(name));
        // The length is checked before the file becomes the reference, so two empty or very short
        // files cannot pass as equal.
        QVERIFY(wav.size() > 60 * 176400);
        if (first.isEmpty())
            first = wav;
        else
            QVERIFY(wav == first);
    }
    QCOMPARE(readAll(files.filePath("one.txt")), readAll(files.filePath("two.txt")));
    // Stored callback notifications render the same lesson.
    storeSettings("Letters=12\nSpeed=3\nNoise%20Level=3\nQSB=1\nPitch%20Dither=1\nSpeed%20Step=1\n"
                  "Straight%20Key=1\nVariable%20Weighting=1\nChirp=1\nCallback=1\n");
    const TrainerProcess::Result callback = render({"callback.wav", "--minutes", "1", "--seed", "11"});
    QVERIFY2(callback.exitCode == 0, qPrintable(callback.standardError));
    QVERIFY(readAll(files.filePath("callback.wav")) == first);
    QCOMPARE(readAll(files.filePath("callback.txt")), readAll(files.filePath("one.txt")));
    // A different seed must give a different lesson. Without this, a program that ignored the seed
    // and always rendered the same thing would pass the comparisons above.
    const TrainerProcess::Result other = render({"three.wav", "--minutes", "1", "--seed", "12"});
    QCOMPARE(other.exitCode, 0);
    QVERIFY(readAll(files.filePath("three.wav")) != first);
}

// The interfering stations' buffers come back beside the lesson's from
// whichever thread mixes them, and each refill draws on the one random
// source: a seeded render is the same file however the threads run. Many
// renders at once, each from a fresh settings folder, load the machine.
void TestRender::stationsRenderTheSameEveryTime()
{
    const QString text = files.filePath("stations.txt");
    writeFile(text, "cq cq de dl1abc pse k\nthe quick brown fox 1234 ?/=,.\nnow is the time for all good men\n");
    // At least 16 processes at once, or two for each core if that is more: 8 cores give 16, 16
    // cores give 32. With more renders than cores their threads are interrupted at ever different
    // places.
    const int atOnce = qMax(16, 2 * QThread::idealThreadCount());
    QByteArray first;
    QByteArray firstCopy;
    int renders = 0;
    // The inner loop does the counting, a whole batch at a time, so the total is rounded up to
    // full batches: with 16 at once, 19 batches make 304 renders.
    while (renders < 300) {
        // Both lists belong to one batch. Its folders, each with a finished recording, are deleted
        // before the next batch starts, so the disk holds one batch at a time.
        std::vector<std::unique_ptr<QProcess>> running;
        std::vector<std::unique_ptr<QTemporaryDir>> folders;
        for (int k = 0; k < atOnce; ++k, ++renders) {
            auto folder = std::make_unique<QTemporaryDir>();
            QVERIFY(folder->isValid());
            QVERIFY(QDir().mkpath(folder->filePath("config/Pardune Software")));
            writeFile(folder->filePath("config/Pardune Software/Dorvane Morse Trainer.conf"),
                      "[Setup]\nSpeed=2\nPitch=700\nNoise%20Level=3\nQRM=1\nQSB=1\n");
            QProcessEnvironment env = learner();
            // Each process gets its own settings, data and runtime folders in place of the shared
            // ones from learner(), so the renders have no files or sockets in common.
            env.insert("XDG_CONFIG_HOME", folder->filePath("config"));
            env.insert("XDG_DATA_HOME", folder->filePath("data"));
            env.insert("XDG_RUNTIME_DIR", folder->path());
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(env);
            // start() returns at once, so the whole batch is running before the loop below waits
            // for the first of them.
            process->start(TrainerProcess::binary(),
                           {"--render", folder->filePath("out.wav"), "--seed", "11", text});
            running.push_back(std::move(process));
            folders.push_back(std::move(folder));
        }
        for (size_t k = 0; k < running.size(); ++k) {
            QVERIFY(running[k]->waitForFinished(LongWait));
            QVERIFY2(running[k]->exitCode() == 0, running[k]->readAllStandardError().constData());
            const QByteArray wav = readAll(folders[k]->filePath("out.wav"));
            const QByteArray copy = readAll(folders[k]->filePath("out.txt"));
            QVERIFY(wav.size() > 20 * 176400);
            if (first.isEmpty()) {
                first = wav;
                firstCopy = copy;
            }
            // The count already includes this batch, so its size is taken off again. In the second
            // batch of 16, k = 0 gives 32 - 16 + 0 + 1 = 17.
            const int number = renders - int(running.size()) + int(k) + 1;
            QVERIFY2(wav == first, qPrintable(QStringLiteral("render %1 differs from the first").arg(number)));
            QCOMPARE(copy, firstCopy);
        }
    }
}

void TestRender::pauseBeyondTheDialogRendersAsItsTop_data()
{
    QTest::addColumn<QByteArray>("pause");
    QTest::newRow("one above") << QByteArray("61");
    QTest::newRow("a thousand") << QByteArray("1000");
    QTest::newRow("a hundred million") << QByteArray("100000000");
    // The highest value an int can hold: adding to it or multiplying it without a limit first
    // would overflow.
    QTest::newRow("largest int") << QByteArray("2147483647");
}

// The countdown's seconds turn the fading before the first character: a
// stored pause beyond the dialog's 60 renders as 60 does, and costs no more.
void TestRender::pauseBeyondTheDialogRendersAsItsTop()
{
    QFETCH(QByteArray, pause);
    const QByteArray setup = "Letters=6\nQSB=1\nNoise%20Level=1\n";
    storeSettings(setup + "Pause=60\n");
    const TrainerProcess::Result top = render({"top.wav", "--minutes", "1", "--seed", "21"});
    QVERIFY2(top.exitCode == 0, qPrintable(top.standardError));
    // Settings and seed are otherwise the same as for the first render, so a difference between
    // the two files can come from the pause alone.
    storeSettings(setup + "Pause=" + pause + "\n");
    const TrainerProcess::Result beyond = render({"beyond.wav", "--minutes", "1", "--seed", "21"});
    QVERIFY2(beyond.exitCode == 0, qPrintable(beyond.standardError));
    QVERIFY(readAll(files.filePath("beyond.wav")) == readAll(files.filePath("top.wav")));
    QCOMPARE(readAll(files.filePath("beyond.txt")), readAll(files.filePath("top.txt")));
}

void TestRender::mp3RenderIsTheSameLesson()
{
    const QString decoder = QStandardPaths::findExecutable(QStringLiteral("mpg123"));
    if (decoder.isEmpty())
        QSKIP("mpg123 is not installed");
    if (!QLibrary(QStringLiteral("libmp3lame.so.0")).load())
        QSKIP("the LAME encoder library is not installed");
    // MP3 is lossy: the same seed's lesson is checked by its length and tag.
    storeSettings("Letters=8\nNoise%20Level=1\n");
    for (const QString name : {"lesson.wav", "lesson.mp3"}) {
        const TrainerProcess::Result result = render({name, "--minutes", "1", "--seed", "7"});
        QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    }
    const QByteArray wav = readAll(files.filePath("lesson.wav"));
    const QByteArray mp3 = readAll(files.filePath("lesson.mp3"));
    QVERIFY(mp3.startsWith("\xff") || mp3.startsWith("ID3"));
    // The last 128 bytes are an ID3v1 tag: the letters TAG, then the title field from byte 3. The
    // title is the file's name without its type, and the zero byte right after it shows that
    // ".mp3" was not taken along.
    QCOMPARE(mp3.mid(mp3.size() - 128, 3), QByteArray("TAG"));
    QCOMPARE(mp3.mid(mp3.size() - 125, 6), QByteArray("lesson"));
    QCOMPARE(mp3.at(mp3.size() - 119), '\0');

    // One channel: every frame header says mono (channel mode 3).
    int frames = 0;
    // Walks from frame to frame up to the tag, starting at the first header found. If there is
    // none, the count stays 0 and the check after the loop fails.
    for (qsizetype at = mp3.indexOf("\xff\xfa"); at >= 0 && at + 4 <= mp3.size() - 128; ++frames) {
        QCOMPARE((quint8(mp3.at(at + 3)) >> 6), 3);
        // A layer III frame is 144 * bit rate / sample rate bytes, plus one if the padding bit is
        // set. At 32 kbit/s that is 104.49, cut to 104, so frames are 104 or 105 bytes long.
        const int length = 144 * 32000 / 44100 + ((quint8(mp3.at(at + 2)) >> 1) & 1);
        at += length;
        // The next frame has to begin exactly where this one ends, except after the last one,
        // where the tag begins.
        if (at < mp3.size() - 128)
            QCOMPARE(quint8(mp3.at(at)), quint8(0xff));
    }
    // A frame holds 1152 samples, so one minute is about 60 * 44100 / 1152 = 2297 frames.
    QVERIFY(frames > 2000);

    QProcess decode;
    // The MP3 has one channel. --stereo makes the decoder write two, so a decoded frame is 4 bytes
    // like one in the WAV and the two lengths can be compared directly.
    decode.start(decoder, {"-q", "--stereo", "-s", files.filePath("lesson.mp3")});
    QVERIFY(decode.waitForFinished(60000));
    QCOMPARE(decode.exitCode(), 0);
    const qint64 decodedFrames = decode.readAllStandardOutput().size() / 4;
    const qint64 wavFrames = dataSize(wav) / 4;
    // The encoder's start delay and end padding, both under one frame each.
    const qint64 off = decodedFrames - wavFrames;
    // The encoder may add up to two frames, 2304 samples or about 52 ms, but must not lose any
    // part of the lesson.
    QVERIFY2(off >= 0 && off <= 2 * 1152, qPrintable(QStringLiteral("%1 frames decoded, %2 rendered")
                                                        .arg(decodedFrames).arg(wavFrames)));
    QVERIFY(wavFrames >= 60 * 44100);
    QCOMPARE(readAll(files.filePath("lesson.txt")).isEmpty(), false);
}

void TestRender::mp3RenderIsTheSameFileOnAnyNumberOfCores_data()
{
    QTest::addColumn<QByteArray>("setup");
    // With noise every frame is encoded; without it the gaps are copied silence.
    QTest::newRow("noise") << QByteArray("Letters=8\nNoise%20Level=2\n");
    QTest::newRow("digital silence between the characters") << QByteArray("Letters=8\nNoise%20Level=0\n");
}

// The stretches are cut by the audio alone: one thread, a few, or one per
// core (each encoder taking a few stretches in turn) write the same bytes,
// one whole stream of frames as long as the lesson.
void TestRender::mp3RenderIsTheSameFileOnAnyNumberOfCores()
{
    QFETCH(QByteArray, setup);
    if (!QLibrary(QStringLiteral("libmp3lame.so.0")).load())
        QSKIP("the LAME encoder library is not installed");
    storeSettings(setup);
    QByteArray first;
    for (const QString threads : {"1", "3", "", "16"}) {
        // The same name in a folder of its own: the tag carries the name.
        const QString folder = files.filePath("cores" + threads);
        QVERIFY(QDir().mkpath(folder));
        QProcessEnvironment env = learner();
        // An empty entry leaves the variable out altogether instead of setting it to an empty
        // value, so the program chooses the number of threads itself.
        if (!threads.isEmpty())
            env.insert(QStringLiteral("DORVANE_RENDER_THREADS"), threads);
        const TrainerProcess::Result result = TrainerProcess::run(
            {"--render", "lesson.mp3", "--minutes", "3", "--seed", "11"}, env, folder, LongWait);
        QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
        const QByteArray mp3 = readAll(QDir(folder).filePath("lesson.mp3"));
        // The first file's structure is checked frame by frame. The later ones only need to match
        // it byte for byte, which covers their structure too.
        if (first.isEmpty()) {
            first = mp3;
            // MPEG-1 layer III frames from the first byte to the tag, three minutes of them.
            qsizetype at = 0;
            int frames = 0;
            // Accepts FA and FB as the second byte, which is MPEG-1 layer III with and without a
            // checksum. The walk stops at the first place that is no frame header, and that has to
            // be exactly where the tag starts.
            for (; at + 4 <= mp3.size() - 128 && quint8(mp3.at(at)) == 0xff && (quint8(mp3.at(at + 1)) & 0xfe) == 0xfa;
                 ++frames)
                at += 144 * 32000 / 44100 + ((quint8(mp3.at(at + 2)) >> 1) & 1);
            QCOMPARE(at, mp3.size() - 128);
            QCOMPARE(mp3.mid(at, 3), QByteArray("TAG"));
            // Three minutes are about 6891 frames. The margin of a minute either way accepts 4594
            // to 9187, wide enough for the lesson's end but not for a stretch written twice or
            // left out on a large scale.
            QVERIFY2(std::abs(frames * 1152 - 180 * 44100) < 60 * 44100, qPrintable(QString::number(frames)));
            const QString decoder = QStandardPaths::findExecutable(QStringLiteral("mpg123"));
            if (!decoder.isEmpty()) {
                QProcess decode;
                decode.start(decoder, {"-q", "-s", QDir(folder).filePath("lesson.mp3")});
                QVERIFY(decode.waitForFinished(60000));
                QCOMPARE(decode.exitCode(), 0);
                // The output stays mono here, 2 bytes a sample, so dividing by 1152 gives back the
                // frames counted in the file. A frame the decoder rejected would be missing from
                // it.
                QCOMPARE(decode.readAllStandardOutput().size() / 2 / 1152, qsizetype(frames));
            }
            continue;
        }
        // On a failure the message gives both sizes and the first byte that differs. The search
        // ends at the shorter file's length, so it does not run past either of them.
        QVERIFY2(mp3 == first, qPrintable(QStringLiteral("%1 threads: %2 bytes against %3, from byte %4 on")
                                              .arg(threads.isEmpty() ? QStringLiteral("one a core") : threads)
                                              .arg(mp3.size())
                                              .arg(first.size())
                                              .arg(std::mismatch(mp3.begin(), mp3.begin() + std::min(mp3.size(), first.size()),
                                                                 first.begin()).first - mp3.begin())));
    }
}

void TestRender::renderEqualsCapturedSession()
{
    // Fading and dither on: the trainer's ticks on the unpaced device follow
    // the audio, so they fall where the render's do.
    storeSettings("Letters=8\nNoise%20Level=1\nQSB=1\nPitch%20Dither=1\nSession=1\nPause=1\n");
    // No --minutes here: the length comes from the stored Session=1, as it does for the trainer
    // started below, and both get seed 5.
    const TrainerProcess::Result rendered = render({"render.wav", "--seed", "5"});
    QVERIFY2(rendered.exitCode == 0, qPrintable(rendered.standardError));
    const QByteArray expected = readAll(files.filePath("render.wav"));
    QVERIFY(expected.size() > 60 * 176400);

    const QString capture = files.filePath("capture.wav");
    QProcess trainer;
    // The trainer plays into a device that writes what it is given to this file, not held to real
    // time.
    QProcessEnvironment env = learner("virtual-fast:" + capture);
    // Unlike a render, the trainer needs a Qt platform, and learner() has removed the setting. The
    // offscreen one works without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    trainer.setProcessEnvironment(env);
    trainer.start(TrainerProcess::binary(), {"--seed", "5", "--start"});
    QVERIFY(trainer.waitForStarted());
    // The capture only grows; it holds the whole session once the trainer is idle.
    QTRY_VERIFY_WITH_TIMEOUT(readAll(capture).size() >= expected.size(), LongWait);
    // The capture is read once and kept before the trainer is told to stop, so both comparisons
    // below look at the same bytes.
    const QByteArray captured = readAll(capture);
    ::kill(pid_t(trainer.processId()), SIGTERM);
    QVERIFY(trainer.waitForFinished(LongWait));
    // Comparing the sizes first reports a length that differs with its two numbers, which the
    // plain comparison of the contents would not.
    QCOMPARE(captured.size(), expected.size());
    QVERIFY(captured == expected);
}

void TestRender::failuresLeaveNoFile_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("messagePart");
    QTest::newRow("missing folder") << "nowhere/a.wav" << "Cannot write";
    QTest::newRow("read-only folder") << "locked/a.wav" << "Cannot write";
}

void TestRender::failuresLeaveNoFile()
{
    QFETCH(QString, out);
    QFETCH(QString, messagePart);
    storeSettings("Letters=2\n");
    const QString locked = files.filePath("locked");
    QDir().mkpath(locked);
    // Without the write permission no file can be created in the folder. Read and search stay, so
    // the checks below can still list it.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    // Permissions do not hold back the superuser, for whom the folder still counts as writable,
    // and the expected failure would not come.
    if (out.startsWith("locked") && QFileInfo(locked).isWritable())
        QSKIP("this user may write anywhere");
    const TrainerProcess::Result result = render({out, "--minutes", "1"});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.standardError.contains(messagePart), qPrintable(result.standardError));
    QVERIFY(!QFileInfo::exists(files.filePath(out)));
    // Looks for hidden entries too, so a temporary file that was started in the folder would be
    // noticed.
    QVERIFY(QDir(locked).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestRender::signalEndsTheRenderAndLeavesNothing_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<int>("hiddenFiles");  // the render has got this far when the signal comes
    QTest::newRow("SIGTERM while rendering") << "long.wav" << int(SIGTERM) << 1;
    QTest::newRow("SIGINT while rendering") << "long.wav" << int(SIGINT) << 1;
    QTest::newRow("SIGHUP while rendering") << "long.wav" << int(SIGHUP) << 1;
    // The MP3 row waits for a second file, which is there once the encoding has begun. With one
    // file the signal would arrive in the same phase as in the rows above.
    QTest::newRow("SIGTERM while encoding") << "long.mp3" << int(SIGTERM) << 2;
}

void TestRender::signalEndsTheRenderAndLeavesNothing()
{
    QFETCH(QString, out);
    QFETCH(int, signalNumber);
    QFETCH(int, hiddenFiles);
    if (out.endsWith(".mp3") && !QLibrary(QStringLiteral("libmp3lame.so.0")).load())
        QSKIP("the LAME encoder library is not installed");
    storeSettings("Letters=8\nNoise%20Level=1\n");
    QTemporaryDir folder;
    QProcess render;
    render.setProcessEnvironment(learner());
    render.setWorkingDirectory(folder.path());
    // An hour of audio keeps the render busy well after its first file appears, so that the signal
    // meets it in the middle of its work.
    render.start(TrainerProcess::binary(), {"--render", out, "--minutes", "60"});
    QVERIFY(render.waitForStarted());
    const QDir dir(folder.path());
    // Counts visible and hidden files together. The folder belongs to this render alone, so what
    // it holds is the render's.
    const auto hidden = [&dir] { return dir.entryList(QDir::Files | QDir::Hidden).size(); };
    QTRY_VERIFY_WITH_TIMEOUT(hidden() >= hiddenFiles || render.state() == QProcess::NotRunning, LongWait);
    QCOMPARE(::kill(pid_t(render.processId()), signalNumber), 0);
    QVERIFY(render.waitForFinished(LongWait));
    const QString said = QString::fromLocal8Bit(render.readAllStandardError());
    // A normal exit means that the program caught the signal, tidied up and returned by itself. If
    // the signal had ended the process, it would be reported as a crash.
    QCOMPARE(render.exitStatus(), QProcess::NormalExit);
    // The shell's convention for a process ended by a signal: 143 for SIGTERM, 130 for SIGINT, 129
    // for SIGHUP.
    QCOMPARE(render.exitCode(), 128 + signalNumber);
    QVERIFY2(said.startsWith("Interrupted") && said.count('\n') == 1 && said.endsWith('\n'), qPrintable(said));
    // Neither the working files nor a finished recording or copy text may remain.
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A WAV file's sizes are 32-bit: about 405 minutes of 16-bit stereo at
// 44100 Hz. A longer lesson must not come out cut short and called written.
void TestRender::lessonLongerThanAWavFileHoldsIsRefused()
{
    QTemporaryDir folder;
    // The render gets as far as the limit before it stops: over 4 GiB on disk.
    if (QStorageInfo(folder.path()).bytesAvailable() < qint64(6) << 30)
        QSKIP("needs 6 GiB free for the capture that reaches the limit");
    storeSettings("Letters=8\n");
    // About 900 minutes at the stored speeds.
    QByteArray text;
    const char* const words[] = {"the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog", "cq", "de"};
    // Steps of 7 through ten words reach each of them before repeating, in the order the, dog,
    // jumps, quick and so on, because 7 and 10 share no factor. The loop is ended by the text's
    // size, not by a count of words.
    for (int i = 0; text.size() < 120000; ++i)
        text += QByteArray(words[(i * 7) % 10]) + ' ';
    writeFile(folder.filePath("text.txt"), text);
    // This run writes gigabytes before it is refused, so it gets ten times the usual waiting time.
    const TrainerProcess::Result result = TrainerProcess::run({"--render", "long.wav", "text.txt"}, learner(),
                                                              folder.path(), 10 * LongWait);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.standardError.contains("405 minutes"), qPrintable(result.standardError));
    // Standard output is where a finished render announces its file, so it has to stay empty here.
    QVERIFY2(result.standardOutput.isEmpty(), qPrintable(result.standardOutput));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"text.txt"}));
}


void TestRender::aFifoInPlaceOfTheOutputIsLeftAlone_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("fifo");
    QTest::newRow("wav") << "piped.wav" << "piped.wav";
    QTest::newRow("mp3") << "piped.mp3" << "piped.mp3";
    // The audio's own name is free in this row. The FIFO sits at the name derived for the copy
    // text, which has to be looked at before the render as well.
    QTest::newRow("copy text") << "piped.wav" << "piped.txt";
}

// A FIFO is not replaced by the finished file (nor left waiting for a
// reader): the render is refused before it starts.
void TestRender::aFifoInPlaceOfTheOutputIsLeftAlone()
{
    QFETCH(QString, out);
    QFETCH(QString, fifo);
    storeSettings("Letters=2\n");
    QTemporaryDir folder;
    // Opening a FIFO for writing blocks until someone opens it for reading, and no one does here.
    // A render that simply opened it would hang until the time limit.
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(fifo)).constData(), 0600), 0);
    const TrainerProcess::Result result =
        TrainerProcess::run({"--render", out, "--minutes", "1"}, learner(), folder.path(), LongWait);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.standardError.contains(fifo + ": it is not a regular file"), qPrintable(result.standardError));
    // A FIFO is a "system" entry to QDir.
    const QDir::Filters everything = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    // Exactly one entry is left, so neither the other output nor a temporary file was created.
    QCOMPARE(QDir(folder.path()).entryList(everything), QStringList{fifo});
    QVERIFY(!QFileInfo(folder.filePath(fifo)).isFile());
}

void TestRender::aReadOnlyOutputIsLeftAlone_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("readOnly");
    QTest::newRow("wav") << "ro.wav" << "ro.wav";
    QTest::newRow("mp3") << "ro.mp3" << "ro.mp3";
    QTest::newRow("copy text") << "ro.wav" << "ro.txt";
}

// A file marked read-only in OUT's place or the copy's is neither replaced
// nor written: the render is refused before it starts, whoever runs it.
void TestRender::aReadOnlyOutputIsLeftAlone()
{
    QFETCH(QString, out);
    QFETCH(QString, readOnly);
    if (out.endsWith(".mp3") && !QLibrary(QStringLiteral("libmp3lame.so.0")).load())
        QSKIP("the LAME encoder library is not installed");
    storeSettings("Letters=2\n");
    QTemporaryDir folder;
    const QString path = folder.filePath(readOnly);
    writeFile(path, "old\n");
    // Readable by everyone and writable by no one, the owner included.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const TrainerProcess::Result result =
        TrainerProcess::run({"--render", folder.filePath(out), "--minutes", "1"}, learner(), folder.path(), LongWait);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 1);
    // The whole message is compared. The path appears in it twice, and one arg() call fills both
    // places.
    QCOMPARE(result.standardError, QString("Cannot write %1: Existing file %1 is not writable\n").arg(path));
    QVERIFY2(result.standardOutput.isEmpty(), qPrintable(result.standardOutput));
    QCOMPARE(readAll(path), QByteArray("old\n"));
    // The User bits say what the current user may do, which depends on who runs the test. They are
    // masked out, and the owner, group and other bits must be as they were set.
    const QFile::Permissions userBits = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    QCOMPARE(QFileInfo(path).permissions() & ~userBits, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{readOnly});
}

void TestRender::aCopyTextLinkedToAnythingButAFileIsNotCalledWritten_data()
{
    QTest::addColumn<QString>("target");  // what the name links to
    QTest::addColumn<QString>("linked");  // y.txt, the copy text, or y.wav, the audio
    QTest::newRow("copy text to a FIFO") << "fifo" << "y.txt";
    QTest::newRow("copy text to a device") << "device" << "y.txt";
    QTest::newRow("audio to a FIFO") << "fifo" << "y.wav";
    QTest::newRow("audio to a device") << "device" << "y.wav";
}

// y.txt or y.wav, a link to a FIFO or a device: the summary never says the
// file was written there, the render fails, and nothing takes the target's
// place or the link's.
void TestRender::aCopyTextLinkedToAnythingButAFileIsNotCalledWritten()
{
    QFETCH(QString, target);
    QFETCH(QString, linked);
    storeSettings("Letters=2\n");
    QTemporaryDir folder;
    QString end = folder.filePath(target);
    if (target == "fifo") {
        // The FIFO is made inside the test's folder, where a render could replace it, so the check
        // of its type further down means something.
        QCOMPARE(::mkfifo(QFile::encodeName(end).constData(), 0600), 0);
    } else if (::mknod(QFile::encodeName(end).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        // A user makes no device of their own, and cannot replace the system's.
        if (::geteuid() == 0)
            QSKIP("no device can be made here");
        end = QStringLiteral("/dev/null");
    }
    // The first argument is what the link points to, the second the link's own name.
    QVERIFY(QFile::link(end, folder.filePath(linked)));
    const TrainerProcess::Result result =
        TrainerProcess::run({"--render", folder.filePath("y.wav"), "--minutes", "1"}, learner(), folder.path(), LongWait);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(!result.standardOutput.contains("Wrote"), qPrintable(result.standardOutput));
    QVERIFY2(result.standardError.contains(folder.filePath(linked)), qPrintable(result.standardError));
    struct stat status {};
    // Asks about the target itself by its path, not through the link, to see that it is still a
    // FIFO or a character device and not a regular file moved into its place.
    QCOMPARE(::stat(QFile::encodeName(end).constData(), &status), 0);
    QVERIFY(target == "fifo" ? S_ISFIFO(status.st_mode) : S_ISCHR(status.st_mode));
    // If the audio name is the link, it must still be one. If the copy text is, the audio must not
    // be there either: the two files are delivered together or not at all.
    if (linked == "y.wav")
        QVERIFY(QFileInfo(folder.filePath("y.wav")).isSymLink());
    else
        QVERIFY(!QFileInfo::exists(folder.filePath("y.wav")));
}

void TestRender::aFileSizeLimitEndsTheRenderAndLeavesNothing_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<QByteArray>("setup");
    QTest::newRow("plain") << "limited.wav" << QByteArray("Letters=8\n");
    QTest::newRow("noise and interfering stations") << "limited.wav" << QByteArray("Letters=8\nNoise%20Level=2\nQRM=1\n");
    // Two minutes of MP3 at 32 kbit/s are about 480000 bytes and would fit under the limit by
    // themselves, so this row covers a refusal before the finished file is complete.
    QTest::newRow("mp3") << "limited.mp3" << QByteArray("Letters=8\n");
}

// A write refused part way (a full disk; here the file size limit, which
// would otherwise end the process by its signal) stops the render: said,
// exit status 1, nothing left behind, not a shorter file called written.
void TestRender::aFileSizeLimitEndsTheRenderAndLeavesNothing()
{
    QFETCH(QString, out);
    QFETCH(QByteArray, setup);
    if (out.endsWith(".mp3") && !QLibrary(QStringLiteral("libmp3lame.so.0")).load())
        QSKIP("the LAME encoder library is not installed");
    storeSettings(setup);
    QTemporaryDir folder;
    QProcess render;
    render.setProcessEnvironment(learner());
    render.setWorkingDirectory(folder.path());
    // Runs in the child between fork and exec. The limit therefore applies to the render and not
    // to the test program, and the render inherits it when it is started.
    render.setChildProcessModifier([] {
        // 3 MB: the fourth write block does not fit.
        const rlimit limit{3000000, 3000000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    render.start(TrainerProcess::binary(), {"--render", out, "--minutes", "2"});
    QVERIFY(render.waitForFinished(LongWait));
    const QString said = QString::fromLocal8Bit(render.readAllStandardError());
    QCOMPARE(render.exitStatus(), QProcess::NormalExit);
    QCOMPARE(render.exitCode(), 1);
    // The expected reason is the system's own text for EFBIG, asked for here instead of written
    // out, so it follows the platform's wording. It must come right after the name of the output
    // the user asked for, not that of a temporary file.
    QVERIFY2(said.startsWith("Cannot write ")
                 && said.contains(out + ": " + QString::fromLocal8Bit(std::strerror(EFBIG)) + '\n'),
             qPrintable(said));
    QVERIFY(render.readAllStandardOutput().isEmpty());
    // No part of the recording, no copy text and no hidden working file may be left.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// Starts the tests with a QCoreApplication, so the test program itself needs no display either.
// The .moc file is included after it because the class with Q_OBJECT is defined in this source
// file, not in a header.
QTEST_GUILESS_MAIN(TestRender)
#include "tst_render.moc"
