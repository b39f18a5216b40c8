// Lesson files played on their own: a session on a hand-driven device with
// the file's characters, settings and text source, the refusals, the way
// back to the window's own lesson, and the lesson Save Lesson would write
// from what the last session played.
#include "common/MainWindowTestSupport.h"
#include "practice/CharacterWeights.h"
#include "session/LessonSession.h"
#include "signal/MorseCode.h"
#include "signal/RandomNumber.h"
#include "sources/PlainTextFile.h"
#include "sources/SharedLessonPlayer.h"
#include "store/TrainerSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using MainWindowTest::ManualDevice;

Q_DECLARE_METATYPE(LessonSession::SendModes)

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The player over a session on a hand-driven device; the window's answers
// are the test's.
struct Player {
    bool shown = true;
    bool soundReady = true;
    TrainerSettings settings;
    RandomNumber random{3};
    LessonSession session{settings, random, SessionClock::wall([] { return std::int64_t(0); }), {}};
    ManualDevice* device = new ManualDevice;
    std::unique_ptr<SharedLessonPlayer> player;
    std::unique_ptr<QSignalSpy> started;
    std::unique_ptr<QSignalSpy> ended;

    Player()
    {
        QVERIFY(session.OpenDevice(std::unique_ptr<WaveOut::Device>(device), false));
        SharedLessonPlayer::Window window;
        window.idle = [this] { return session.isIdle(); };
        window.shown = [this] { return shown; };
        window.soundReady = [this](QString* reason) {
            if (!soundReady)
                *reason = QStringLiteral("No sound output is open.");
            return soundReady;
        };
        player = std::make_unique<SharedLessonPlayer>(session, std::move(window));
        started = std::make_unique<QSignalSpy>(player.get(), &SharedLessonPlayer::LessonStarted);
        ended = std::make_unique<QSignalSpy>(player.get(), &SharedLessonPlayer::LessonEnded);
        lesson(4);
    }
    ~Player() { session.ShutDown(); }
    // The window's own lesson: the first `count` characters of the table.
    void lesson(int count)
    {
        session.LoadCharacterTable(false);
        const int maximum = session.characterTable().count() - 1;
        session.BuildCharacterList(count, maximum);
    }
    // A lesson file as Save Lesson makes it now, written to path.
    SharedLesson save(const QString& path, SharedLesson settings = settingsOfTheWindow())
    {
        QString problem;
        const SharedLesson made = player->CurrentLesson(settings, {}, &problem);
        if (!problem.isEmpty())
            qWarning("%s", qPrintable(problem));
        writeFile(path, made.toText());
        return made;
    }
    static SharedLesson settingsOfTheWindow()
    {
        SharedLesson settings;
        settings.characterCount = 4;
        settings.inclusionBits = InclusionBits::forCount(4);
        settings.parameters.pitch = 640;
        settings.parameters.sessionMinutes = 1;
        settings.chirp = true;
        settings.pause = 0;
        return settings;
    }
    // Stops the session and hands back what is out until it is idle.
    void stop()
    {
        session.Stop();
        for (int i = 0; i < 50 && !session.isIdle(); ++i) {
            device->completeNext();
            QCoreApplication::sendPostedEvents();
        }
        QVERIFY(session.isIdle());
    }
    SharedLessonPlayer* operator->() const { return player.get(); }
};

}  // namespace

class TestSharedLessonPlayer : public QObject {
    Q_OBJECT

private slots:
    void init() { RendererOptions::Chirp = false; }
    void refusals_data();
    void refusals();
    void playsWithItsOwnSettingsThenGivesWay();
    void textSourcesAreFoundAndPlayed_data();
    void textSourcesAreFoundAndPlayed();
    void currentLessonNamesWhatLastPlayed_data();
    void currentLessonNamesWhatLastPlayed();

private:
    QTemporaryDir folder;
};

void TestSharedLessonPlayer::refusals_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("reason");  // contained in the answer
    QTest::addColumn<bool>("endsLesson"); // refused once the lesson was taken: LessonEnded
    QTest::newRow("session running") << "busy" << "A session is already running." << false;
    QTest::newRow("window not shown") << "hidden" << "A session is already running." << false;
    QTest::newRow("newer trainer") << "newer" << "class.lesson cannot be played: it was written by a newer trainer"
                                   << false;
    QTest::newRow("text file missing") << "missing" << "text.txt is missing" << false;
    QTest::newRow("text file too large") << "huge" << "text.txt cannot be used: it is too large (33 MB); files of up to 32 MB"
                                         << false;
    QTest::newRow("no sound output") << "silent" << "No sound output is open." << false;
    QTest::newRow("characters of other settings") << "characters" << "are not the ones its settings make" << true;
}

void TestSharedLessonPlayer::refusals()
{
    QFETCH(QString, setUp);
    QFETCH(QString, reason);
    QFETCH(bool, endsLesson);
    const QString path = folder.filePath("class.lesson");
    Player p;
    SharedLesson lesson = p.save(path);
    if (setUp == "busy")
        QVERIFY(p.session.Start(30));  // a long countdown
    p.shown = setUp != "hidden";
    p.soundReady = setUp != "silent";
    if (setUp == "newer")
        writeFile(path, lesson.toText().replace("format = 1", "format = 2"));
    if (setUp == "huge") {
        // Beside the lesson, a byte over the text files' limit (no space taken).
        QFile huge(folder.filePath("text.txt"));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(PlainTextFile::MaximumBytes + 1));
    }
    if (setUp == "missing" || setUp == "huge") {
        lesson.source = SharedLesson::Source::TextFile;
        lesson.sourceName = "text.txt";
        lesson.sourceChecksum = SharedLesson::checksum("cq\n");
        writeFile(path, lesson.toText());
    }
    if (setUp == "characters") {
        lesson.characters.swapItemsAt(0, 1);
        writeFile(path, lesson.toText());
    }

    const QString answer = p->PlayLessonFile(path, folder.path());
    QVERIFY2(answer.contains(reason), qPrintable(answer));
    QVERIFY(!p->playsLesson());
    QVERIFY(!p.session.playsSharedLesson());
    QCOMPARE(p.started->count(), 0);
    QCOMPARE(p.ended->count(), endsLesson ? 1 : 0);
    if (setUp == "busy")
        p.stop();
    QFile::remove(folder.filePath("text.txt"));
}

// The lesson's own characters and settings while it plays, whatever the
// window's lesson; once it is over and shown so, the window's own again.
void TestSharedLessonPlayer::playsWithItsOwnSettingsThenGivesWay()
{
    const QString path = folder.filePath("class.lesson");
    Player p;
    p.save(path);
    p.lesson(6);  // the window's controls say otherwise
    QCOMPARE(p->PlayLessonFile(path, folder.path()), QString());
    QVERIFY(p->playsLesson());
    QCOMPARE(p.started->count(), 1);
    QCOMPARE(p.session.characterList().count(), 5);
    QCOMPARE(p->lessonParameters().pitch, 640);
    QCOMPARE(p.session.parameters().pitch, 640);
    QVERIFY(RendererOptions::Chirp);
    QCOMPARE(p.session.sendMode(), LessonSession::SendModes::RandomGroups);
    // Said plainly for the window to show, since its controls keep their own values.
    QCOMPARE(p->playingNotice(), QString("Playing class.lesson with its own settings: random groups of 4 characters "
                                         "at 25 wpm, pitch 640 Hz, whatever the controls show; they apply again when "
                                         "it ends."));
    QVERIFY(p->PlayLessonFile(path, folder.path()).contains("already running"));

    // Shown running, or shown stopped while the session is not idle yet:
    // the lesson stays.
    p->RunningShown(true);
    QVERIFY(!p.session.isIdle());
    p->RunningShown(false);
    QCoreApplication::processEvents();
    QVERIFY(p->playsLesson());
    p.stop();
    QVERIFY(p->playsLesson());
    QCOMPARE(p.ended->count(), 0);
    p->RunningShown(false);
    QVERIFY(p->playsLesson());  // at the next turn of the event loop
    QTRY_VERIFY(!p->playsLesson());
    QCOMPARE(p.ended->count(), 1);
    QVERIFY(!p.session.playsSharedLesson());
    QVERIFY(p->playingNotice().isEmpty());
}

void TestSharedLessonPlayer::textSourcesAreFoundAndPlayed_data()
{
    QTest::addColumn<int>("mode");  // SessionRecord::Mode
    QTest::addColumn<bool>("sampleContact");
    QTest::addColumn<QString>("source");  // where the file is, under the test's folder
    QTest::addColumn<LessonSession::SendModes>("sendMode");
    QTest::newRow("text file beside the lesson") << int(SessionRecord::Mode::TextFile) << false << "class/text.txt"
                                                 << LessonSession::SendModes::TextFile;
    QTest::newRow("word list in the word files") << int(SessionRecord::Mode::WordList) << false
                                                 << "data/Word Files/words.txt" << LessonSession::SendModes::WordList;
    QTest::newRow("contacts in the QSO files") << int(SessionRecord::Mode::WordList) << true
                                               << "data/QSO Files/qso.txt" << LessonSession::SendModes::WordList;
}

void TestSharedLessonPlayer::textSourcesAreFoundAndPlayed()
{
    QFETCH(int, mode);
    QFETCH(bool, sampleContact);
    QFETCH(QString, source);
    QFETCH(LessonSession::SendModes, sendMode);
    QTemporaryDir dir;
    const QString sourcePath = dir.filePath(source);
    writeFile(sourcePath, "CQ DE K1ABC K\r\nQRZ\r\n");
    const QString path = dir.filePath("class/class.lesson");
    Player p;
    p->notePlayed({SessionRecord::Mode(mode), sampleContact, sourcePath});
    const SharedLesson saved = p.save(path);
    QCOMPARE(saved.sourceName, QFileInfo(sourcePath).fileName());
    QCOMPARE(p->PlayLessonFile(path, dir.filePath("data")), QString());
    QVERIFY(p->playsLesson());
    QCOMPARE(p.session.sendMode(), sendMode);
    QVERIFY2(p->playingNotice().startsWith("Playing class.lesson with its own settings: " + saved.sourceName + " at "),
             qPrintable(p->playingNotice()));
    // A text source sends the whole table.
    QCOMPARE(p.session.characterList().count(), p.session.characterTable().count());
    p.stop();

    // The same lesson with its file changed is refused.
    writeFile(sourcePath, "CQ DE K1ABC KN\r\n");
    p->RunningShown(false);
    QTRY_VERIFY(!p->playsLesson());
    const QString refusal = p->PlayLessonFile(path, dir.filePath("data"));
    QVERIFY2(refusal.contains("differs"), qPrintable(refusal));
}

void TestSharedLessonPlayer::currentLessonNamesWhatLastPlayed_data()
{
    QTest::addColumn<int>("mode");  // SessionRecord::Mode
    QTest::addColumn<bool>("sampleContact");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("source");  // SharedLesson::Source
    QTest::addColumn<qint64>("size");  // of the played file; 0: its own lines
    QTest::newRow("random groups") << int(SessionRecord::Mode::RandomGroups) << false << true
                                   << int(SharedLesson::Source::RandomGroups) << qint64(0);
    QTest::newRow("text file") << int(SessionRecord::Mode::TextFile) << false << true
                               << int(SharedLesson::Source::TextFile) << qint64(0);
    QTest::newRow("word list") << int(SessionRecord::Mode::WordList) << false << true
                               << int(SharedLesson::Source::WordList) << qint64(0);
    QTest::newRow("sample contact") << int(SessionRecord::Mode::WordList) << true << true
                                    << int(SharedLesson::Source::SampleContact) << qint64(0);
    QTest::newRow("file gone") << int(SessionRecord::Mode::TextFile) << false << false
                               << int(SharedLesson::Source::TextFile) << qint64(0);
    // Grown past the text files' limit since it played: not read, and named.
    QTest::newRow("file grown too large") << int(SessionRecord::Mode::TextFile) << false << false
                                          << int(SharedLesson::Source::TextFile) << PlainTextFile::MaximumBytes + 1;
}

void TestSharedLessonPlayer::currentLessonNamesWhatLastPlayed()
{
    QFETCH(int, mode);
    QFETCH(bool, sampleContact);
    QFETCH(bool, readable);
    QFETCH(int, source);
    QFETCH(qint64, size);
    const QString path = folder.filePath("played.txt");
    QFile::remove(path);
    if (readable || size > 0)
        writeFile(path, "the\nquick\n");
    if (size > 0)
        QVERIFY(QFile::resize(path, size));
    Player p;
    p->notePlayed({SessionRecord::Mode(mode), sampleContact, path});
    QCOMPARE(p->lastPlayed().path, path);

    SharedLesson settings = Player::settingsOfTheWindow();
    settings.parameters.weakFirst = true;  // weak characters first is on
    int asked = 0;
    const auto weak = [&asked] {
        ++asked;
        return CharacterWeights::fromWeights({100, 200, 300, 400}, 1, 2);
    };
    QString problem;
    const SharedLesson lesson = p->CurrentLesson(settings, weak, &problem);
    QCOMPARE(int(lesson.source), source);
    if (!readable) {
        QVERIFY2(problem.startsWith(path + " cannot be read: "), qPrintable(problem));
        if (size > 0)
            QVERIFY2(problem.endsWith(": it is too large (33 MB); files of up to 32 MB are read"), qPrintable(problem));
        QCOMPARE(asked, 0);
        return;
    }
    QVERIFY(problem.isEmpty());
    // The window's settings as they were given.
    QCOMPARE(lesson.parameters.pitch, 640);
    QCOMPARE(lesson.characterCount, 4);
    QVERIFY(lesson.chirp);
    const CharacterTable& table = p.session.characterTable();
    if (source == int(SharedLesson::Source::RandomGroups)) {
        QVERIFY(lesson.sourceName.isEmpty());
        QCOMPARE(lesson.characters, LessonCharacters(p.session.characterList()));
        // Weights are asked for random groups only.
        QCOMPARE(asked, 1);
        QVERIFY(lesson.parameters.weakFirst);
        QCOMPARE(lesson.weights, std::vector<std::int64_t>({100, 200, 300, 400}));
        QCOMPARE(lesson.pairSecond, 2);
    } else {
        QCOMPARE(lesson.sourceName, QStringLiteral("played.txt"));
        QCOMPARE(lesson.sourceChecksum, SharedLesson::checksum(readFile(path)));
        QCOMPARE(lesson.characters.size(), table.count() - 1);
        QCOMPARE(asked, 0);
        QVERIFY(!lesson.parameters.weakFirst);
    }
    // Without weights to give, none are written, whatever the settings say.
    const SharedLesson plain = p->CurrentLesson(settings, {}, &problem);
    QVERIFY(!plain.parameters.weakFirst);
    QVERIFY(plain.weights.empty());
    // Each lesson written gets a seed of its own.
    QVERIFY(plain.seed != lesson.seed);
    // The lesson reads back as written.
    const SharedLesson::Parsed parsed = SharedLesson::parse(lesson.toText());
    QVERIFY2(parsed.lesson, qPrintable(parsed.refusal));
    QCOMPARE(parsed.lesson->toText(), lesson.toText());
}

QTEST_MAIN(TestSharedLessonPlayer)
#include "tst_sharedlessonplayer.moc"
