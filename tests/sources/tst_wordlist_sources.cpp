/*
 * Checks how a stored word-list or contact choice becomes a file path, how the data folder and its
 * text files are found, and whether the shipped files hold only what the trainer can use. The path
 * tests compare strings under made-up roots, while the folder tests build small trees in temporary
 * directories, so neither depends on the machine's own files. The last two tests read the real
 * data from the source tree and pass it through the word and contact preparation.
 */
#include "alphabet/LearningOrder.h"
#include "signal/RandomNumber.h"
#include "sources/PlainTextFile.h"
#include "sources/ProgramFolder.h"
#include "sources/WordList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Where word lists and contacts are found, and the files shipped with the program.
class TestWordListSources : public QObject {
    Q_OBJECT

private slots:
    void resolving_data();
    void resolving();
    void menuChoiceRoundTrip();
    void dataFolderLayouts();
    void listing();
    void userFolderBesideTheInstalledOne();
    void shippedWordList();
    void shippedContacts();

private:
    // The macro must expand to a string literal, since it is joined to "/data/" by literal
    // concatenation at compile time.
    static QString shipped(const QString& relative)
    {
        return QStringLiteral(DORVANE_SOURCE_DIR "/data/") + relative;
    }
};

void TestWordListSources::resolving_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");  // empty: refused
    const QString words = "/data/Word Files/1000 Common Words.txt";
    // This row and the next four spell the same file differently and must all give one path: a
    // leading backslash, doubled separators and a "." component drop out, and backslashes become
    // slashes.
    QTest::newRow("default form") << "Word Files\\1000 Common Words.txt" << words;
    QTest::newRow("menu form") << "\\Word Files\\1000 Common Words.txt" << words;
    QTest::newRow("doubled separators") << "\\Word Files\\\\1000 Common Words.txt" << words;
    QTest::newRow("slashes") << "Word Files/1000 Common Words.txt" << words;
    QTest::newRow("dot component") << "\\Word Files\\.\\1000 Common Words.txt" << words;
    // Only a component that is exactly ".." is refused. A name that merely begins with two dots is
    // an ordinary file, so a plain search for ".." would wrongly reject it.
    QTest::newRow("dots in a name") << "\\QSO Files\\..more.txt" << "/data/QSO Files/..more.txt";
    QTest::newRow("parent") << "..\\secret.txt" << "";
    QTest::newRow("parent inside") << "\\Word Files\\..\\..\\etc\\passwd" << "";
    // One step down and two up would end at /x.txt, outside /data.
    QTest::newRow("parent with slashes") << "Word Files/../../x.txt" << "";
    // A leading slash means an absolute path and is refused, although a single leading backslash
    // is the accepted menu form.
    QTest::newRow("unix absolute") << "/etc/passwd" << "";
    QTest::newRow("drive") << "C:\\Words\\x.txt" << "";
    // There is no separator after the colon, so looking for "c:\" would not be enough to catch it.
    QTest::newRow("drive relative") << "c:x.txt" << "";
    QTest::newRow("unc") << "\\\\host\\share\\x.txt" << "";
    QTest::newRow("empty") << "" << "";
    // Nothing is left once the separators are dropped, and the data folder itself is not a file to
    // open.
    QTest::newRow("separators only") << "\\\\" << "";
    QTest::newRow("single separator") << "\\" << "";
}

void TestWordListSources::resolving()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    // Filled beforehand, so that an accepted path passes only if resolve clears the text.
    QString reason = "stale";
    QCOMPARE(ProgramFolder::resolve("/data", stored, &reason), expected);
    QCOMPARE(reason.isEmpty(), !expected.isEmpty());
}

void TestWordListSources::menuChoiceRoundTrip()
{
    const QString stored = ProgramFolder::storedChoice(ProgramFolder::WordFolderName, "1000 Common Words.txt");
    QCOMPARE(stored, QStringLiteral("\\Word Files\\1000 Common Words.txt"));
    QCOMPARE(ProgramFolder::resolve("/opt/dt", stored), QStringLiteral("/opt/dt/Word Files/1000 Common Words.txt"));
    QCOMPARE(ProgramFolder::storedChoice(ProgramFolder::QsoFolderName, "QSO.txt"), QStringLiteral("\\QSO Files\\QSO.txt"));
    // Qt menus take a single & as the mark of a shortcut letter, so each one in a file name is
    // doubled to be shown as itself.
    QCOMPARE(ProgramFolder::menuCaption("R&D & more.txt"), QStringLiteral("R&&D && more.txt"));
}

void TestWordListSources::dataFolderLayouts()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir dir(root.path());

    // A build: the data beside the program.
    QVERIFY(dir.mkpath("build/QSO Files"));
    QCOMPARE(ProgramFolder::dataFolderFor(dir.filePath("build")), dir.filePath("build"));

    // Installed: bin/ beside share/dorvane-trainer.
    QVERIFY(dir.mkpath("usr/bin"));
    QVERIFY(dir.mkpath("usr/share/dorvane-trainer/Word Files"));
    // Paths are compared as text, so the result must come back without a "bin/.." in it. One of
    // the two subfolders is enough: only Word Files exists here, and only QSO Files in the build
    // case.
    QCOMPARE(ProgramFolder::dataFolderFor(dir.filePath("usr/bin")), dir.filePath("usr/share/dorvane-trainer"));

    // Neither: the program's folder, where the buttons then find nothing.
    QVERIFY(dir.mkpath("bare"));
    QCOMPARE(ProgramFolder::dataFolderFor(dir.filePath("bare")), dir.filePath("bare"));

    // A file by that name is not the folder.
    QVERIFY(dir.mkpath("odd"));
    QFile fake(dir.filePath("odd/Word Files"));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.close();
    QCOMPARE(ProgramFolder::dataFolderFor(dir.filePath("odd")), dir.filePath("odd"));

    QVERIFY(!ProgramFolder::dataFolder().isEmpty());
}

void TestWordListSources::listing()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir dir(root.path());
    // The ending is matched without regard to case and must come last, so c.txt.bak drops out, as
    // does the hidden file. Sorting ignores case too: a case-sensitive order would put Zed.Txt
    // before b words.txt.
    for (const char* name : {"b words.txt", "A.TXT", ".hidden.txt", "notes.doc", "c.txt.bak", "Zed.Txt"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(dir.mkdir("folder.txt"));
    QCOMPARE(ProgramFolder::textFileNames(root.path()), (QStringList{"A.TXT", "b words.txt", "Zed.Txt"}));
    QCOMPARE(ProgramFolder::textFileNames(dir.filePath("missing")), QStringList{});
    // QDir reads an empty path as the current directory, so an empty name needs this check of its
    // own.
    QCOMPARE(ProgramFolder::textFileNames(QString()), QStringList{});
}

// The learner's own folder: listed with the installed one, each name once,
// and its file taken where both have one of that name.
void TestWordListSources::userFolderBesideTheInstalledOne()
{
    QTemporaryDir root;
    QDir dir(root.path());
    for (const char* path : {"installed/Word Files/a.txt", "installed/Word Files/Same.txt",
                             "user/Word Files/Same.txt", "user/Word Files/b.txt"}) {
        QVERIFY(dir.mkpath(QFileInfo(dir.filePath(path)).path()));
        QFile file(dir.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString installed = dir.filePath("installed");
    const QString user = dir.filePath("user");
    QCOMPARE(ProgramFolder::textFileNames(installed, user, ProgramFolder::WordFolderName),
             (QStringList{"a.txt", "b.txt", "Same.txt"}));
    QCOMPARE(ProgramFolder::textFileNames(installed, QString(), ProgramFolder::WordFolderName),
             (QStringList{"a.txt", "Same.txt"}));
    // The user's copy wins when both exist, while a.txt, present only in the installed folder, is
    // taken from there.
    QCOMPARE(ProgramFolder::resolveIn(installed, user, "\\Word Files\\Same.txt"), user + "/Word Files/Same.txt");
    QCOMPARE(ProgramFolder::resolveIn(installed, user, "\\Word Files\\a.txt"), installed + "/Word Files/a.txt");
    // A stored path that leaves the folders is refused in both.
    QCOMPARE(ProgramFolder::resolveIn(installed, user, "\\Word Files\\..\\..\\x.txt"), QString());
}

void TestWordListSources::shippedWordList()
{
    const PlainTextFile::ReadResult file = PlainTextFile::read(shipped("Word Files/1000 Common Words.txt"));
    QVERIFY2(file.ok(), qPrintable(file.reason));
    QCOMPARE(file.lines.size(), 1000);
    QSet<QString> distinct;
    const QRegularExpression word("^[a-z]+$");
    for (const QString& line : file.lines) {
        QVERIFY2(word.match(line).hasMatch(), qPrintable(line));
        distinct.insert(line.toLower());
    }
    QCOMPARE(distinct.size(), 1000);

    // With the default settings every word is kept; capped, the cap holds.
    const RandomNumber random(11);
    QCOMPARE(WordList::prepareWords(file.lines, WordList::DefaultWordFilter, WordList::DefaultMaxWordLength, 0, random)
                 .size(),
             1000);
    // The cap argument is a choice, not a count: 3 leaves 100 words, and 0 above leaves all 1000.
    QCOMPARE(WordList::prepareWords(file.lines, WordList::DefaultWordFilter, WordList::DefaultMaxWordLength, 3, random)
                 .size(),
             100);
}

void TestWordListSources::shippedContacts()
{
    const PlainTextFile::ReadResult file = PlainTextFile::read(shipped("QSO Files/QSO.txt"));
    QVERIFY2(file.ok(), qPrintable(file.reason));
    const QStringList contacts = WordList::prepareContacts(file.lines);
    QVERIFY(contacts.size() >= 50);
    QCOMPARE(QSet<QString>(contacts.begin(), contacts.end()).size(), contacts.size());

    const QRegularExpression sendable("^[A-Z0-9 .,/?^]+$");
    // Captures every capital right after the ^, so a prosign must be followed by something other
    // than a letter: "^ARK" yields ARK and fails, as does a lone ^ with its empty capture.
    const QRegularExpression prosign("\\^([A-Z]*)");
    const QStringList prosigns{"AR", "BK", "BT", "KN", "SK"};
    for (const QString& contact : contacts) {
        // Must come before the map lookup: a failed check leaves the test, so only the ASCII
        // characters listed in the pattern are used as indexes.
        QVERIFY2(sendable.match(contact).hasMatch(), qPrintable(contact));
        QVERIFY(contact.size() < 999);
        for (const bool mfjOrder : {false, true}) {
            for (const QChar c : contact)
                QVERIFY2(characterMap(mfjOrder)[c.unicode()] != NoCharacter, qPrintable(contact));
        }
        auto matches = prosign.globalMatch(contact);
        while (matches.hasNext()) {
            const QString joined = matches.next().captured(1);
            QVERIFY2(prosigns.contains(joined), qPrintable(contact));
        }
    }
}

QTEST_GUILESS_MAIN(TestWordListSources)
#include "tst_wordlist_sources.moc"
