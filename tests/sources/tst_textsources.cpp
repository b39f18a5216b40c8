// The text sources' flow on its own: the chosen files, loading (a small
// file at once, a large one on the loader's thread), refusals and what is
// shown of them, and lesson files handed to the lesson player. The window is
// played by the test: it answers the flow's questions and records the
// sessions it is asked to begin.
#include "session/LessonSession.h"
#include "signal/RandomNumber.h"
#include "sources/SharedLessonPlayer.h"
#include "sources/TextSources.h"
#include "store/IniFile.h"
#include "store/TrainerSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(TextSources::List)

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Over a megabyte: read off the caller's thread.
QByteArray largeWordList()
{
    QByteArray bytes;
    for (int i = 0; i < 150000; ++i)
        bytes += "w" + QByteArray::number(i) + "\r\n";
    return bytes;
}

void clearSettings()
{
    const QString dir = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!dir.isEmpty())
        QDir(dir).removeRecursively();
}

// A session begun at the flow's asking.
struct Begun {
    QStringList entries;
    bool wordList = false;
    bool oneEntryOnly = false;
};

// The flow with the window's side played by the test.
struct Flow {
    // What the window answers.
    bool sessionIdle = true;
    bool shown = true;
    int characterCount = 40;
    int characterCountMaximum = 40;
    bool soundReady = true;
    bool begins = true;
    WordList::Settings words;
    EightBitText::Held held;  // the learner's own characters above 127

    QList<Begun> begun;
    TrainerSettings settings;
    RandomNumber random{7};
    LessonSession session{settings, random, SessionClock::wall([] { return std::int64_t(0); }), {}};
    std::unique_ptr<SharedLessonPlayer> lessons;
    std::unique_ptr<TextSources> sources;

    explicit Flow(const QString& folder = {})
    {
        SharedLessonPlayer::Window player;
        player.idle = [this] { return idle(); };
        player.shown = [this] { return shown; };
        player.soundReady = [this](QString* reason) { return sound(reason); };
        lessons = std::make_unique<SharedLessonPlayer>(session, std::move(player));
        TextSources::Window window;
        window.idle = [this] { return idle(); };
        window.shown = [this] { return shown; };
        window.characterCount = [this] { return characterCount; };
        window.characterCountMaximum = [this] { return characterCountMaximum; };
        window.soundReady = [this](QString* reason) { return sound(reason); };
        window.wordSettings = [this] { return words; };
        window.heldCharacters = [this] { return held; };
        window.beginWordList = [this](const QStringList& entries, bool oneEntryOnly) {
            begun.append({entries, true, oneEntryOnly});
            return begins;
        };
        window.beginTextFile = [this](const QStringList& lines) {
            begun.append({lines, false, false});
            return begins;
        };
        sources = std::make_unique<TextSources>(settings, random, *lessons, std::move(window));
        sources->setSourceFolder(folder);
    }
    // As the window's: a load counts as busy.
    bool idle() const { return sessionIdle && !sources->isLoading(); }
    bool sound(QString* reason) const
    {
        if (!soundReady && reason)
            *reason = QStringLiteral("No sound output is open.");
        return soundReady;
    }
    TextSources* operator->() const { return sources.get(); }
};

// What the flow emitted for the window to show.
struct Shown {
    explicit Shown(TextSources* sources)
        : messages(sources, &TextSources::MessageDue), noSound(sources, &TextSources::NoSoundOutput),
          focus(sources, &TextSources::CopyFocusDue), loading(sources, &TextSources::LoadingStarted),
          loaded(sources, &TextSources::LoadingEnded), lateRefusals(sources, &TextSources::LoadRefused)
    {
    }
    QSignalSpy messages, noSound, focus, loading, loaded, lateRefusals;
};

}  // namespace

class TestTextSources : public QObject {
    Q_OBJECT

private slots:
    void init() { clearSettings(); }

    void refusals_data();
    void refusals();
    void filesWithNothingToSendSayWhyOnce_data();
    void filesWithNothingToSendSayWhyOnce();
    void smallFilesStartAtOnce_data();
    void smallFilesStartAtOnce();
    void choicesAreStoredAndListed_data();
    void choicesAreStoredAndListed();
    void largeFileLoadsOnItsOwnThread_data();
    void largeFileLoadsOnItsOwnThread();
    void endedLoadPlaysNothing();
    void refusalFoundLate_data();
    void refusalFoundLate();
    void lessonFilesGoToThePlayer();

private:
    QTemporaryDir folder;
};

void TestTextSources::refusals_data()
{
    QTest::addColumn<bool>("named");        // from the command line, else the open dialog
    QTest::addColumn<QString>("setUp");     // what the window answers differently
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("reason");    // contained in the answer
    QTest::addColumn<bool>("box");          // shown in a box ("Error")
    QTest::addColumn<bool>("noSoundShown"); // the window's no-sound box asked for
    for (const bool named : {false, true}) {
        const char* how = named ? "named: " : "dialog: ";
        QTest::addRow("%ssession running", how) << named << "busy" << "a.txt" << "A session is already running."
                                                << false << false;
        QTest::addRow("%snot the whole lesson", how)
            << named << "part" << "a.txt" << "Text files are played once the lesson holds every character." << false
            << false;
        QTest::addRow("%sno sound output", how) << named << "silent" << "a.txt" << "No sound output is open." << false
                                                << !named;
        QTest::addRow("%sempty file", how) << named << "" << "blank.txt" << "blank.txt" << !named << false;
        QTest::addRow("%sbinary file", how) << named << "" << "image.txt" << "does not look like a text file" << !named
                                            << false;
    }
    // The dialog's files are taken as they are; a named one goes by its name.
    QTest::newRow("named: not a text file by name") << true << "" << "a.doc" << "is not a text file (.txt)." << false
                                                    << false;
    QTest::newRow("named: window not shown yet") << true << "hidden" << "a.txt" << "A session is already running."
                                                 << false << false;
    QTest::newRow("dialog: window not shown yet")
        << false << "hidden" << "a.txt" << "Text files are played once the lesson holds every character." << false
        << false;
}

void TestTextSources::refusals()
{
    QFETCH(bool, named);
    QFETCH(QString, setUp);
    QFETCH(QString, fileName);
    QFETCH(QString, reason);
    QFETCH(bool, box);
    QFETCH(bool, noSoundShown);
    writeFile(folder.filePath("a.txt"), "CQ\n");
    writeFile(folder.filePath("a.doc"), "CQ\n");
    writeFile(folder.filePath("blank.txt"), " \r\n\r\n");
    writeFile(folder.filePath("image.txt"), QByteArray("\x89PNG\0\0\0", 7));

    Flow flow;
    flow.sessionIdle = setUp != "busy";
    flow.shown = setUp != "hidden";
    flow.characterCount = setUp == "part" ? 39 : 40;
    flow.soundReady = setUp != "silent";
    Shown shown(flow.sources.get());
    const QString path = folder.filePath(fileName);
    const QString answer = named ? flow->PlayNamedFile(path) : flow->PlayTextFile(path);
    QVERIFY2(answer.contains(reason), qPrintable(answer));
    QVERIFY(flow.begun.isEmpty());
    QVERIFY(!flow->isLoading());
    QCOMPARE(shown.messages.count(), box ? 1 : 0);
    if (box) {
        QCOMPARE(shown.messages.first().at(0).toString(), QStringLiteral("Error"));
        QCOMPARE(shown.messages.first().at(1).toString(), answer);
    }
    QCOMPARE(shown.noSound.count(), noSoundShown ? 1 : 0);
    QCOMPARE(shown.loading.count(), 0);
    QCOMPARE(flow.lessons->lastPlayed().mode, SessionRecord::Mode::RandomGroups);
}

void TestTextSources::filesWithNothingToSendSayWhyOnce_data()
{
    QTest::addColumn<bool>("words");  // the Words button, else QSO's
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("contacts of blanks") << false << QByteArray("   \r\n\r\n \t \r\n");
    QTest::newRow("no word through the filter") << true << QByteArray("averyveryverylongwordindeed\r\n");
}

void TestTextSources::filesWithNothingToSendSayWhyOnce()
{
    QFETCH(bool, words);
    QFETCH(QByteArray, content);
    writeFile(folder.filePath(words ? "Word Files/none.txt" : "QSO Files/none.txt"), content);
    {
        IniFile ini;
        ini.WriteString("Setup", words ? "Common Word File" : "QSO File",
                        words ? "\\Word Files\\none.txt" : "\\QSO Files\\none.txt");
        ini.Flush();
    }

    Flow flow(folder.path());
    flow.words.maxWordLength = 8;
    Shown shown(flow.sources.get());
    flow->playChoice(words ? TextSources::List::Words : TextSources::List::Contacts);
    QVERIFY(flow.idle());
    QCOMPARE(shown.messages.count(), 1);
    const QString text = shown.messages.first().at(1).toString();
    QVERIFY2(text.contains("none.txt"), qPrintable(text));
    QVERIFY(flow.begun.isEmpty());
}

void TestTextSources::smallFilesStartAtOnce_data()
{
    QTest::addColumn<int>("source");  // 0 text file, 1 word list, 2 contacts
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("held");  // the learner's own characters, for UTF-8
    QTest::newRow("text file") << 0 << QByteArray("CQ CQ\n\nDE") << QStringList{"CQ CQ", "", "DE"} << QString();
    QTest::newRow("word list") << 1 << QByteArray("dog\r\ncat\r\n  emu  \r\ncat\r\n") << QStringList{"cat", "dog", "emu"}
                               << QString();
    // Contacts line by line as they stand, trimmed.
    QTest::newRow("contacts") << 2 << QByteArray(" CQ DE K1ABC K\r\n\r\nQRZ?\r\n")
                              << QStringList{"CQ DE K1ABC K", "", "QRZ?"} << QString();
    // In UTF-8, for the table the window's session sends with.
    const QByteArray greeting = "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln \xE2\x80\x93 73\n";
    QTest::newRow("text file in utf-8") << 0 << greeting << QStringList{"Grusse aus Koln - 73"} << QString();
    QTest::newRow("text file in utf-8, the learner's u diaeresis")
        << 0 << greeting << QStringList{QStringLiteral("Gr\u00FCsse aus Koln - 73")} << QStringLiteral("\u00FC");
    QTest::newRow("word list in utf-8") << 1 << QByteArray("M\xC3\xBC" "ller\r\nStra\xC3\x9F" "e\r\n")
                                        << QStringList{QStringLiteral("M\u00FCller"), "Strasse"} << QStringLiteral("\u00FC");
    QTest::newRow("contacts in utf-8") << 2 << greeting << QStringList{"Grusse aus Koln - 73"} << QString();
}

void TestTextSources::smallFilesStartAtOnce()
{
    QFETCH(int, source);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, entries);
    QFETCH(QString, held);
    const QString sub = source == 0 ? QString() : source == 1 ? "Word Files/" : "QSO Files/";
    const QString path = folder.filePath(sub + "small.txt");
    writeFile(path, content);

    Flow flow(folder.path());
    for (const QChar c : held)
        flow.held.insert(c.unicode());
    Shown shown(flow.sources.get());
    if (source == 0)
        QCOMPARE(flow->PlayTextFile(path), QString());
    else
        flow->chooseFile(source == 1 ? TextSources::List::Words : TextSources::List::Contacts, "small.txt");
    QCOMPARE(flow.begun.size(), 1);
    QStringList sent = flow.begun.first().entries;
    if (source == 1)
        sent.sort();  // the order of a word list is drawn
    QCOMPARE(sent, entries);
    QCOMPARE(flow.begun.first().wordList, source != 0);
    QCOMPARE(flow.begun.first().oneEntryOnly, source == 2);
    QCOMPARE(shown.loading.count(), 0);
    QVERIFY(shown.messages.isEmpty());
    // What played is kept for Save Lesson.
    const SharedLessonPlayer::PlayedSource& played = flow.lessons->lastPlayed();
    QCOMPARE(played.mode, source == 0 ? SessionRecord::Mode::TextFile : SessionRecord::Mode::WordList);
    QCOMPARE(played.sampleContact, source == 2);
    QCOMPARE(played.path, path);

    // A session that does not begin leaves the record as it was.
    flow.lessons->notePlayed({});
    flow.begins = false;
    if (source == 0)
        QCOMPARE(flow->PlayTextFile(path), QStringLiteral("The session could not start."));
    else
        flow->playSource();
    QCOMPARE(flow.begun.size(), 2);
    QCOMPARE(flow.lessons->lastPlayed().mode, SessionRecord::Mode::RandomGroups);
}

void TestTextSources::choicesAreStoredAndListed_data()
{
    QTest::addColumn<TextSources::List>("list");
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("setting");
    QTest::newRow("Words") << TextSources::List::Words << "Word Files" << "Common Word File";
    QTest::newRow("QSO's") << TextSources::List::Contacts << "QSO Files" << "QSO File";
}

void TestTextSources::choicesAreStoredAndListed()
{
    QFETCH(TextSources::List, list);
    QFETCH(QString, folderName);
    QFETCH(QString, setting);
    const bool words = list == TextSources::List::Words;
    QTemporaryDir own;
    writeFile(own.filePath(folderName + "/b.txt"), "CQ DE K1ABC K\n");
    writeFile(own.filePath(folderName + "/A.TXT"), "apple\n");
    writeFile(own.filePath(folderName + "/notes.doc"), "apple\n");
    {
        // Stored in the form without the leading separator, as a default is.
        IniFile ini;
        ini.WriteString("Setup", setting, folderName + "\\A.TXT");
        ini.Flush();
    }

    Flow flow(own.path());
    QCOMPARE(flow->storedChoice(list), folderName + "\\A.TXT");
    QCOMPARE(flow->resolvedChoice(list), QDir(own.path()).filePath(folderName + "/A.TXT"));
    auto marked = [&] {
        QStringList names;
        for (const TextSources::MenuEntry& entry : flow->menuEntries(list))
            names << (entry.chosen ? "*" + entry.fileName : entry.fileName);
        return names;
    };
    QCOMPARE(marked(), QStringList({"*A.TXT", "b.txt"}));

    // Nothing is chosen while a session runs.
    flow.sessionIdle = false;
    flow->chooseFile(list, "b.txt");
    QCOMPARE(flow->storedChoice(list), folderName + "\\A.TXT");
    QVERIFY(flow.begun.isEmpty());

    flow.sessionIdle = true;
    flow->chooseFile(list, "b.txt");
    QCOMPARE(IniFile().ReadString("Setup", setting, QString()), "\\" + folderName + "\\b.txt");
    QCOMPARE(flow->sourcePath(), QDir(own.path()).filePath(folderName + "/b.txt"));
    QCOMPARE(flow->isWordFile(), words);
    QCOMPARE(flow->oneEntryOnly(), !words);
    QCOMPARE(marked(), QStringList({"A.TXT", "*b.txt"}));
    QCOMPARE(flow.begun.size(), 1);

    // The stored choice plays again from its button; a choice that names no
    // file plays nothing.
    flow->playChoice(list);
    QCOMPARE(flow.begun.size(), 2);
    QVERIFY(QFile::remove(own.filePath(folderName + "/b.txt")));
    flow->playChoice(list);
    QCOMPARE(flow.begun.size(), 2);
}

void TestTextSources::largeFileLoadsOnItsOwnThread_data()
{
    QTest::addColumn<int>("source");  // 0 text file from the command line, 1 word list, 2 contacts
    QTest::newRow("text file") << 0;
    QTest::newRow("word list") << 1;
    QTest::newRow("contacts") << 2;
}

// The request returns with the file still loading: the flow is busy, and the
// session begins once the file is read.
void TestTextSources::largeFileLoadsOnItsOwnThread()
{
    QFETCH(int, source);
    const QString path = folder.filePath(source == 2 ? "QSO Files/big.txt" : "Word Files/big.txt");
    writeFile(path, largeWordList());

    Flow flow(folder.path());
    Shown shown(flow.sources.get());
    if (source == 0)
        QCOMPARE(flow->PlayNamedFile(path), QString());  // answered as the load begins
    else
        flow->chooseFile(source == 1 ? TextSources::List::Words : TextSources::List::Contacts, "big.txt");
    QVERIFY(flow->isLoading());
    QVERIFY(!flow.idle());
    QCOMPARE(shown.loading.count(), 1);
    QCOMPARE(shown.loading.first().at(0).toString(), QStringLiteral("big.txt"));
    QVERIFY(flow.begun.isEmpty());
    QCOMPARE(flow->PlayNamedFile(path), QStringLiteral("A session is already running."));

    QTRY_VERIFY_WITH_TIMEOUT(!flow->isLoading(), 20000);
    QCOMPARE(shown.loaded.count(), 1);
    QCOMPARE(flow.begun.size(), 1);
    QCOMPARE(flow.begun.first().wordList, source != 0);
    QVERIFY(flow.begun.first().entries.first().startsWith("w"));
    QCOMPARE(flow.lessons->lastPlayed().path, path);
    QVERIFY(shown.messages.isEmpty());
    QVERIFY(shown.lateRefusals.isEmpty());
}

// Ending a load (Stop, a close) says so at once and plays nothing of it;
// the same file loads again afterwards.
void TestTextSources::endedLoadPlaysNothing()
{
    // Large enough that the load cannot be over before it is ended.
    const QString path = folder.filePath("Word Files/big.txt");
    writeFile(path, largeWordList().repeated(10));

    Flow flow(folder.path());
    Shown shown(flow.sources.get());
    flow->chooseFile(TextSources::List::Words, "big.txt");
    QVERIFY(flow->isLoading());
    flow->EndLoading();
    QVERIFY(!flow->isLoading());
    QCOMPARE(shown.loaded.count(), 1);
    flow->EndLoading();  // nothing left to end
    QCOMPARE(shown.loaded.count(), 1);
    QTest::qWait(50);
    QCoreApplication::processEvents();
    QVERIFY(flow.begun.isEmpty());
    QVERIFY(shown.messages.isEmpty());

    flow->playSource();
    QVERIFY(flow->isLoading());
    QTRY_VERIFY_WITH_TIMEOUT(!flow->isLoading(), 20000);
    QCOMPARE(flow.begun.size(), 1);
}

void TestTextSources::refusalFoundLate_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("command line") << true;
    QTest::newRow("open dialog") << false;
}

// A request answered when its load began cannot carry a refusal found in
// the reading: it is reported for the status line, not in a box nobody may
// see. The open dialog's refusal is shown in a box as at once.
void TestTextSources::refusalFoundLate()
{
    QFETCH(bool, named);
    const QString path = folder.filePath("late.txt");
    writeFile(path, largeWordList() + QByteArray(1, '\0'));
    Flow flow;
    Shown shown(flow.sources.get());
    QCOMPARE(named ? flow->PlayNamedFile(path) : flow->PlayTextFile(path), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!flow->isLoading(), 20000);
    QVERIFY(flow.begun.isEmpty());
    QSignalSpy& said = named ? shown.lateRefusals : shown.messages;
    QCOMPARE(said.count(), 1);
    const QString reason = said.first().at(named ? 0 : 1).toString();
    QVERIFY2(reason.contains("does not look like a text file"), qPrintable(reason));
    QCOMPARE((named ? shown.messages : shown.lateRefusals).count(), 0);
}

// A lesson file named or dropped goes to the player, whatever the lesson
// holds; a dropped one's refusal is said in a box, a named one's answered.
void TestTextSources::lessonFilesGoToThePlayer()
{
    const QString path = folder.filePath("class.LESSON");
    writeFile(path, "format = 2\n");
    Flow flow;
    flow.characterCount = 2;  // not the whole lesson: only text files need it
    Shown shown(flow.sources.get());
    QVERIFY(TextSources::isLessonFile(path));
    QVERIFY(!TextSources::isLessonFile(folder.filePath("class.lesson.txt")));

    const QString named = flow->PlayNamedFile(path);
    QVERIFY2(named.startsWith("class.LESSON cannot be played: ") && named.contains("newer trainer"), qPrintable(named));
    QVERIFY(shown.messages.isEmpty());

    flow->DropItem(folder.filePath("notes.txt"));
    flow->DropItem(path);
    flow->DropFinished();
    QCOMPARE(flow->droppedFileName(), path);
    QCOMPARE(shown.messages.count(), 1);
    QCOMPARE(shown.messages.first().at(0).toString(), QStringLiteral("Open Lesson"));
    QCOMPARE(shown.messages.first().at(1).toString(), named);

    flow.sessionIdle = false;
    QCOMPARE(flow->PlayLessonFile(path), QStringLiteral("A session is already running."));
    QVERIFY(flow.begun.isEmpty());
    QVERIFY(!flow.lessons->playsLesson());
}

QTEST_GUILESS_MAIN(TestTextSources)
#include "tst_textsources.moc"
