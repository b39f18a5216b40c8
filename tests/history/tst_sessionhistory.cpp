/*
 * Drives a history of practice sessions, checks, drills and sending practices kept in an SQLite
 * file, through real files in temporary folders. Helpers write files of the older schemas by plain
 * SQL, and the tests open these through SessionHistory, to see them migrated, read as they are,
 * refused or set aside. Reads are compared as one text made by everythingRead, files and folders
 * by their bytes, so that a stray write shows. Data mostly goes in through one history object and
 * is read through another, once the first is closed, to prove that it reached the file.
 */
#include "history/HistoryTidying.h"
#include "history/SessionHistory.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The start time is fixed and, with no time zone given, local, so tests that meet it in UTC must
// convert it. The id is left as it is by default, since addSession returns the one given by the
// store.
SessionHistory::Session sampleSession(int count, const QString& sent)
{
    SessionHistory::Session s;
    s.startedAt = QDateTime(QDate(2026, 12, 20), QTime(21, 5, 0));
    s.mode = "Random groups";
    s.characterWpm = 25;
    s.effectiveWpm = 18;
    s.characterCount = count;
    s.lesson = "km";
    s.durationSeconds = 300;
    // Counted from the text itself, spaces included: "kmk mmk " gives 8, the number
    // createStoreAndReadBack expects back.
    s.charactersSent = int(sent.size());
    s.sentText = sent;
    return s;
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty one compare
// alike.
QByteArray contents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The schema of the first version, as an older trainer left it.
void makeVersionOneFile(const QString& fileName)
{
    {
        // The connection has a name of its own, apart from Qt's default one and from those of the
        // other makers. The inner block ends the life of db and q before the connection is removed
        // below.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "version-one");
        db.setDatabaseName(fileName);
        // QVERIFY returns only from the function it stands in. When it fails here the test is
        // marked as failed, but the calling test function still runs on.
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE sessions (id INTEGER PRIMARY KEY, started_at TEXT NOT NULL,"
                       " mode TEXT NOT NULL, character_wpm INTEGER NOT NULL, effective_wpm INTEGER NOT NULL,"
                       " character_count INTEGER NOT NULL, lesson TEXT NOT NULL, duration_seconds INTEGER NOT NULL,"
                       " characters_sent INTEGER NOT NULL, sent_text TEXT NOT NULL)"));
        // This row, with id 1, is carried through the makers up to version five, so the tests can
        // ask for session(1) whatever older version they start from. It has no check: the columns
        // for one come with the next version.
        QVERIFY(q.exec("INSERT INTO sessions VALUES (1, '2026-12-01T10:00:00Z', 'Word list', 20, 20, 41,"
                       " 'kmr', 600, 12, 'the cat sat ')"));
        // The number in user_version is what marks the file's schema. A file of these tables
        // without it would read as version 0.
        QVERIFY(q.exec("PRAGMA user_version=1"));
        db.close();
    }
    // Qt warns and leaves queries unusable when a connection is removed while a QSqlDatabase or
    // QSqlQuery still refers to it, so this stands after the block.
    QSqlDatabase::removeDatabase("version-one");
}

// The schema of the second version: a checked session with its counts.
void makeVersionTwoFile(const QString& fileName)
{
    // Each maker starts from the file of the version before and adds only what its own version
    // brought. A change to an early maker therefore reaches the later ones up to version five.
    makeVersionOneFile(fileName);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "version-two");
        db.setDatabaseName(fileName);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // An added column without a default is NULL in the rows already there, so a session that
        // was never checked needs no rewriting.
        QVERIFY(q.exec("ALTER TABLE sessions ADD COLUMN copy_text TEXT"));
        QVERIFY(q.exec("ALTER TABLE sessions ADD COLUMN accuracy REAL"));
        QVERIFY(q.exec("CREATE TABLE character_scores (session_id INTEGER NOT NULL REFERENCES sessions(id) ON DELETE"
                       " CASCADE, character TEXT NOT NULL, sent INTEGER NOT NULL, right_count INTEGER NOT NULL,"
                       " wrong INTEGER NOT NULL, missed INTEGER NOT NULL, PRIMARY KEY (session_id, character))"));
        // Turns the one session into a checked one. The copy has one wrong character among its
        // eleven, and 10 / 11 gives the 90.9 percent.
        QVERIFY(q.exec("UPDATE sessions SET copy_text = 'the cat sst', accuracy = 90.9 WHERE id = 1"));
        // Two letters a were sent, in "cat" and "sat", and the second was copied as s: one right,
        // one wrong, none missed, which add up to the 2 sent.
        QVERIFY(q.exec("INSERT INTO character_scores VALUES (1, 'a', 2, 1, 1, 0)"));
        QVERIFY(q.exec("PRAGMA user_version=2"));
        db.close();
    }
    QSqlDatabase::removeDatabase("version-two");
}

// The third version: confusions kept with each check.
void makeVersionThreeFile(const QString& fileName)
{
    makeVersionTwoFile(fileName);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "version-three");
        db.setDatabaseName(fileName);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE confusions (session_id INTEGER NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,"
                       " sent TEXT NOT NULL, copied TEXT NOT NULL, count INTEGER NOT NULL,"
                       " PRIMARY KEY (session_id, sent, copied))"));
        // Agrees with the tally of version two: the one wrong a was copied as s. Tests that start
        // from version four or later rely on it to see that older checks survive.
        QVERIFY(q.exec("INSERT INTO confusions VALUES (1, 'a', 's', 1)"));
        QVERIFY(q.exec("PRAGMA user_version=3"));
        db.close();
    }
    QSqlDatabase::removeDatabase("version-three");
}

// The fourth version, the one before the drills: sending practices kept.
void makeVersionFourFile(const QString& fileName)
{
    makeVersionThreeFile(fileName);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "version-four");
        db.setDatabaseName(fileName);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The table stays empty. What matters to the tests is that it exists, with a mean, a
        // spread and a count for each of five kinds of mark and space.
        QVERIFY(q.exec("CREATE TABLE sending_practices (id INTEGER PRIMARY KEY, started_at TEXT NOT NULL,"
                       " input TEXT NOT NULL, duration_seconds INTEGER NOT NULL, decoded_text TEXT NOT NULL,"
                       " wpm REAL NOT NULL, dash_to_dot REAL NOT NULL,"
                       " dot_mean REAL NOT NULL, dot_spread REAL NOT NULL, dots INTEGER NOT NULL,"
                       " dash_mean REAL NOT NULL, dash_spread REAL NOT NULL, dashes INTEGER NOT NULL,"
                       " element_space_mean REAL NOT NULL, element_space_spread REAL NOT NULL,"
                       " element_spaces INTEGER NOT NULL, character_space_mean REAL NOT NULL,"
                       " character_space_spread REAL NOT NULL, character_spaces INTEGER NOT NULL,"
                       " word_space_mean REAL NOT NULL, word_space_spread REAL NOT NULL, word_spaces INTEGER NOT NULL)"));
        QVERIFY(q.exec("PRAGMA user_version=4"));
        db.close();
    }
    QSqlDatabase::removeDatabase("version-four");
}

// The fifth version: drills of characters, with no kind and no drill median.
void makeVersionFiveFile(const QString& fileName)
{
    makeVersionFourFile(fileName);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "version-five");
        db.setDatabaseName(fileName);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE drills (id INTEGER PRIMARY KEY, finished_at TEXT NOT NULL,"
                       " character_wpm INTEGER NOT NULL)"));
        QVERIFY(q.exec("CREATE TABLE recognition (drill_id INTEGER NOT NULL REFERENCES drills(id) ON DELETE CASCADE,"
                       " character TEXT NOT NULL, attempts INTEGER NOT NULL, right_count INTEGER NOT NULL,"
                       " median_ms INTEGER NOT NULL, PRIMARY KEY (drill_id, character))"));
        QVERIFY(q.exec("INSERT INTO drills VALUES (1, '2026-12-20T09:00:00Z', 25)"));
        // Two characters in one drill. Summed up they give 12 attempts and 11 right, the totals
        // drillKindsKeptApart expects for the whole drill.
        QVERIFY(q.exec("INSERT INTO recognition VALUES (1, 'k', 8, 7, 700), (1, 'a', 4, 4, 450)"));
        QVERIFY(q.exec("PRAGMA user_version=5"));
        db.close();
    }
    QSqlDatabase::removeDatabase("version-five");
}


// The current schema with something in every table, as a trainer leaves it.
void makeVersionSixFile(const QString& fileName)
{
    // Goes through SessionHistory and not through SQL, so this file follows the class whenever its
    // schema changes. The history is closed on return, which matters because it uses a WAL
    // journal: until the last connection closes, rows may still be in the file beside it, and a
    // test that copies only the main file would miss them.
    SessionHistory history(fileName);
    QVERIFY(history.open());
    const qint64 id = history.addSession(sampleSession(2, "kmk mmk "));
    // The counts fit the text sent above: "kmk mmk " holds three k and three m. Of the m, one is
    // right, one wrong and one missed, and the wrong one is the single confusion of m with k.
    QVERIFY(history.storeCheck(id, "kmk mk", 75.0, {{"k", 3, 3, 0, 0}, {"m", 3, 1, 1, 1}}, {{"m", "k", 1}}));
    const QDateTime at(QDate(2026, 12, 21), QTime(7, 0));
    QVERIFY(history.addDrill(at, 25, {{"k", 10, 9, 640}}) > 0);
    // The last argument is the median of the whole drill and is kept apart from the medians of its
    // items: here 1500 against the 1400 of its only word.
    QVERIFY(history.addDrill(at, 25, {{"am", 3, 2, 1400}}, DrillKind::Words, 1500) > 0);
    SessionHistory::SendingPractice practice;
    practice.input = "Straight key";
    practice.wpm = 18.5;
    QVERIFY(history.addSendingPractice(practice) > 0);
}

// Versions 1 to 5 have fixed SQL; any other number gets what SessionHistory writes today. Should
// the schema move on, version 6 needs a fixed maker and a case of its own, or
// openedForReadingWritesNothing would ask for 6 and find the newer number.
void makeFile(int version, const QString& fileName)
{
    switch (version) {
    case 1: makeVersionOneFile(fileName); break;
    case 2: makeVersionTwoFile(fileName); break;
    case 3: makeVersionThreeFile(fileName); break;
    case 4: makeVersionFourFile(fileName); break;
    case 5: makeVersionFiveFile(fileName); break;
    default: makeVersionSixFile(fileName); break;
    }
}

// All a store gives when read, as text, so that two stores compare whole.
QString everythingRead(SessionHistory& history)
{
    // Each line starts with a word for its source, so a failed comparison shows which read
    // differs. A read added to SessionHistory is compared between stores only once it is added
    // here as well.
    QStringList out;
    for (const SessionHistory::ProgressPoint& p : history.progress()) {
        out << QStringLiteral("point %1 %2 %3 %4 %5 %6").arg(p.id).arg(p.startedAt.toString(Qt::ISODate), p.mode)
                   .arg(p.characterCount).arg(p.checked).arg(p.accuracy);
        const SessionHistory::Session s = history.session(p.id);
        // Joined from a list instead of filled in with arg(), so a percent sign followed by a
        // digit in the sent or copied text is not taken for a placeholder.
        out << QStringList{QString::number(s.id), s.startedAt.toString(Qt::ISODate), s.mode,
                           QString::number(s.characterWpm), QString::number(s.effectiveWpm),
                           QString::number(s.characterCount), s.lesson, QString::number(s.durationSeconds),
                           QString::number(s.charactersSent), s.sentText, QString::number(s.checked), s.copyText,
                           QString::number(s.accuracy)}.join('|');
        for (const SessionHistory::CharacterTally& t : history.tallies(p.id))
            out << QStringLiteral("tally %1 %2 %3 %4 %5").arg(t.character).arg(t.sent).arg(t.right).arg(t.wrong)
                       .arg(t.missed);
        for (const SessionHistory::Confusion& c : history.confusions(p.id))
            out << QStringLiteral("confusion %1 %2 %3").arg(c.sent, c.copied).arg(c.count);
    }
    // The 20 is the number of latest checks to count, here and for the evidence below. The stores
    // compared here hold one check at most, so nothing falls outside it.
    for (const SessionHistory::CharacterAccuracy& c : history.weakestCharacters(20))
        out << QStringLiteral("weak %1 %2 %3").arg(c.character).arg(c.sent).arg(c.right);
    const PracticeEvidence evidence = history.practiceEvidence(20);
    for (auto c = evidence.characters.cbegin(); c != evidence.characters.cend(); ++c)
        out << QStringLiteral("evidence %1 %2 %3 %4").arg(c.key()).arg(c->sent).arg(c->right)
                   .arg(c->recognitionMilliseconds);
    out << QStringLiteral("confused %1 %2").arg(evidence.confusedSent, evidence.confusedCopied);
    // The kinds are listed by hand, because latestRecognition takes one at a time. A new kind must
    // be added here, or its drills would be missing from the comparison by item.
    for (DrillKind kind : {DrillKind::Characters, DrillKind::Words, DrillKind::CallSigns})
        for (const SessionHistory::Recognition& r : history.latestRecognition(kind))
            out << QStringLiteral("recognition %1 %2 %3 %4 %5").arg(int(kind)).arg(r.character).arg(r.attempts)
                       .arg(r.right).arg(r.medianMilliseconds);
    for (const SessionHistory::DrillSummary& d : history.latestDrills())
        out << QStringLiteral("drill %1 %2 %3 %4 %5").arg(int(d.kind)).arg(d.finishedAt.toString(Qt::ISODate))
                   .arg(d.attempts).arg(d.right).arg(d.medianMilliseconds);
    // The character k stands in the drills of both the version five and the version six file, so
    // this read has something to compare there. For files without drills it adds no line.
    for (const auto& [drill, milliseconds] : history.recognitionTimes("k"))
        out << QStringLiteral("time %1 %2").arg(drill).arg(milliseconds);
    for (const SessionHistory::SendingPractice& p : history.sendingPractices())
        out << QStringLiteral("practice %1 %2 %3").arg(p.id).arg(p.input).arg(p.wpm);
    // The export writes to a device, so a buffer in memory takes it. Its result is put in the text
    // beside the bytes: an export that fails in one store only makes the two differ.
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    out << QStringLiteral("csv %1").arg(history.exportCsv(csv)) << QString::fromUtf8(csv.data());
    return out.join('\n');
}

// Every file in a folder with its mode and bytes.
QMap<QString, QByteArray> folderContents(const QString& path)
{
    // The map sorts by file name, so two listings compare equal whatever order the system gives. A
    // journal or other file newly made in the folder shows as an extra key, and a changed
    // permission shows in the hexadecimal mode before the bytes. Subfolders are not entered.
    QMap<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(path).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(info.fileName(),
                     QByteArray::number(int(info.permissions()), 16) + ' ' + contents(info.filePath()));
    return files;
}

// Scrambles bytes of one page of the file (pages of 4096 bytes; the first
// page's own header of 100 bytes left alone, so that it stays a database).
void damagePage(const QString& fileName, int page)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The page must lie in the file in full, as the loop writes by index without looking at the
    // size. Page 1, for example, needs at least 8192 bytes.
    QVERIFY(bytes.size() >= (page + 1) * 4096);
    // Changes every fifth byte between the start and the end of the page. For page 1 that runs
    // from 4104 up to just below 8096; for page 0 it starts at 108. The 8 bytes skipped belong to
    // the page's own b-tree header, which on the first page follows the 100 bytes of the file
    // header.
    for (int i = page * 4096 + (page == 0 ? 108 : 8); i < (page + 1) * 4096 - 96; i += 5)
        bytes[i] = char((i * 31) & 0xff);
    // Reading moved the position to the end, so without this the damaged bytes would be appended
    // and the pages in use would stay whole. The file keeps its length and is closed on return.
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

// Qt Test runs the private slots as test functions in the order declared. A slot whose name ends
// in _data is not a test itself: it fills the rows for the function of the same name, which then
// runs once for each row.
class TestSessionHistory : public QObject {
    Q_OBJECT
private slots:
    void createStoreAndReadBack();
    void migratesOlderSchema();
    void migratesCheckedSessions();
    void practiceEvidence();
    void drillsKeptFromTheCurrentSchema();
    void drillKindsKeptApart();
    void progressAndWeakestCharacters();
    void exportsCsv();
    void sendingPracticesKept();
    void refusedFilesAreKept_data();
    void refusedFilesAreKept();
    void unwritableFolder();
    void damagedFileIsSetAsideOnce_data();
    void damagedFileIsSetAsideOnce();
    void openedForReadingWritesNothing_data();
    void openedForReadingWritesNothing();
    void readingSeesWhatARunningTrainerWrote();
    void tidyingKeepsACopyFirst_data();
    void tidyingKeepsACopyFirst();
    void tidyingChangesNothingWithoutACopy();

private:
    // Shared by the tests that need no folder of their own, and removed with its files when the
    // test object goes. Each of these tests must use a file name no other uses, or it would open a
    // store that already holds sessions.
    QTemporaryDir dir_;
};

void TestSessionHistory::createStoreAndReadBack()
{
    const QString fileName = dir_.filePath("create.sqlite");
    qint64 id = -1;
    {
        SessionHistory history(fileName);
        QVERIFY2(history.open(), qPrintable(history.errorString()));
        QCOMPARE(history.schemaVersion(), SessionHistory::SchemaVersion);
        id = history.addSession(sampleSession(2, "kmk mmk "));
        QVERIFY(id > 0);
        QVERIFY(QFile::exists(fileName + "-wal"));  // the WAL journal is in use
        // The space is given last on purpose: the tallies come back in another order, which is
        // checked below.
        QVERIFY(history.storeCheck(id, "kmk mk", 75.0, {{"k", 3, 3, 0, 0}, {"m", 3, 1, 1, 1}, {" ", 2, 2, 0, 0}}));
    }
    // The first history is gone by now, so what this one reads comes from the file and not from
    // anything kept in memory.
    SessionHistory again(fileName);
    QVERIFY(again.open());
    const SessionHistory::Session s = again.session(id);
    QCOMPARE(s.startedAt, QDateTime(QDate(2026, 12, 20), QTime(21, 5, 0)));
    QCOMPARE(s.mode, QString("Random groups"));
    QCOMPARE(s.characterWpm, 25);
    QCOMPARE(s.effectiveWpm, 18);
    QCOMPARE(s.characterCount, 2);
    QCOMPARE(s.lesson, QString("km"));
    QCOMPARE(s.durationSeconds, 300);
    QCOMPARE(s.charactersSent, 8);
    QCOMPARE(s.sentText, QString("kmk mmk "));
    QVERIFY(s.checked);
    QCOMPARE(s.copyText, QString("kmk mk"));
    QCOMPARE(s.accuracy, 75.0);
    const QList<SessionHistory::CharacterTally> tallies = again.tallies(id);
    QCOMPARE(tallies.size(), 3);
    // The tallies come back sorted by character: space, k, m. In the order they were stored the
    // third would be the space.
    QCOMPARE(tallies[2].character, QString("m"));
    QCOMPARE(tallies[2].missed, 1);
    // A second check of the same session replaces the first.
    QVERIFY(again.storeCheck(id, "kmk mmk", 100.0, {{"k", 3, 3, 0, 0}}));
    // The three tallies of the first check are gone, not merged: only the k given the second time
    // is left.
    QCOMPARE(again.tallies(id).size(), 1);
    QCOMPARE(again.session(id).accuracy, 100.0);

    // A session with nothing in its texts (a cleared copy area) is kept too.
    SessionHistory::Session empty;
    // The texts of a default session are null QStrings, which Qt binds as SQL NULL, while columns
    // such as sent_text are NOT NULL. The store has to turn them into empty text for this to
    // succeed.
    const qint64 emptyId = again.addSession(empty);
    QVERIFY2(emptyId > 0, qPrintable(again.errorString()));
    QVERIFY(again.storeCheck(emptyId, QString(), 0.0, {}));
    QVERIFY(again.session(emptyId).sentText.isEmpty());
}

void TestSessionHistory::migratesOlderSchema()
{
    const QString fileName = dir_.filePath("version1.sqlite");
    makeVersionOneFile(fileName);
    SessionHistory history(fileName);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    QCOMPARE(history.schemaVersion(), SessionHistory::SchemaVersion);
    const SessionHistory::Session old = history.session(1);
    QCOMPARE(old.mode, QString("Word list"));
    QCOMPARE(old.sentText, QString("the cat sat "));
    QVERIFY(!old.checked);
    // Storing a check on the old row uses columns and tables that version one lacks, so it proves
    // that the migration made them and not just that the version number was raised.
    QVERIFY(history.storeCheck(1, "the cat sat", 100.0, {{"t", 3, 3, 0, 0}}));
    // The migrated row keeps id 1, so SQLite gives the next session 2, one above the largest id in
    // the table.
    QVERIFY(history.addSession(sampleSession(3, "kmr ")) == 2);
}

void TestSessionHistory::migratesCheckedSessions()
{
    const QString fileName = dir_.filePath("version2.sqlite");
    makeVersionTwoFile(fileName);
    SessionHistory history(fileName);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    QCOMPARE(history.schemaVersion(), SessionHistory::SchemaVersion);
    QVERIFY(history.session(1).checked);
    QCOMPARE(history.tallies(1).size(), 1);
    // A check from before has counts but no confusions.
    PracticeEvidence evidence = history.practiceEvidence(20);
    QCOMPARE(evidence.characters.value("a").sent, 2);
    QVERIFY(evidence.confusedSent.isEmpty());
    // Checks the migrated session again, this time with a confusion, so the evidence that was
    // empty of confusions above now names one.
    QVERIFY(history.storeCheck(1, "the cst sat", 90.9, {{"a", 2, 1, 1, 0}}, {{"a", "s", 1}}));
    evidence = history.practiceEvidence(20);
    QCOMPARE(evidence.confusedSent, QString("a"));
    QCOMPARE(evidence.confusedCopied, QString("s"));
}

void TestSessionHistory::practiceEvidence()
{
    SessionHistory history(dir_.filePath("evidence.sqlite"));
    QVERIFY(history.open());
    const qint64 first = history.addSession(sampleSession(4, "kmrs"));
    const qint64 second = history.addSession(sampleSession(4, "kmrs"));
    // The numbers are chosen so that the answer depends on how many checks are counted. Here k is
    // mistaken for r five times; in the second session s is mistaken for h three times at the end.
    // Over both checks k leads with 5 against 3, over the last alone only s is left.
    QVERIFY(history.storeCheck(first, "x", 50.0, {{"k", 10, 5, 5, 0}}, {{"k", "r", 5}}));
    QVERIFY(history.storeCheck(second, "x", 80.0, {{"k", 10, 9, 1, 0}, {"s", 10, 7, 3, 0}},
                               {{"s", "h", 2}, {"s", "i", 1}}));
    // Checking again replaces the check's confusions.
    QVERIFY(history.storeCheck(second, "x", 80.0, {{"k", 10, 9, 1, 0}, {"s", 10, 7, 3, 0}}, {{"s", "h", 3}}));
    // The two confusions of the earlier check, s with h and s with i, have given way to the single
    // one stored last.
    QCOMPARE(history.confusions(second).size(), 1);

    PracticeEvidence evidence = history.practiceEvidence(20);
    // Summed over both checks: 10 + 10 sent, 5 + 9 right. The replaced check of the second session
    // is not counted twice, which would make 30 sent.
    QCOMPARE(evidence.characters.value("k").sent, 20);
    QCOMPARE(evidence.characters.value("k").right, 14);
    QCOMPARE(evidence.confusedSent, QString("k"));
    QCOMPARE(evidence.confusedCopied, QString("r"));
    evidence = history.practiceEvidence(1);  // the last check only
    QCOMPARE(evidence.characters.value("k").sent, 10);
    QCOMPARE(evidence.confusedSent, QString("s"));
    QCOMPARE(evidence.confusedCopied, QString("h"));
}

void TestSessionHistory::drillsKeptFromTheCurrentSchema()
{
    const QString fileName = dir_.filePath("version4.sqlite");
    makeVersionFourFile(fileName);
    SessionHistory history(fileName);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    QCOMPARE(history.schemaVersion(), SessionHistory::SchemaVersion);
    QCOMPARE(history.practiceEvidence(20).confusedSent, QString("a"));  // older data kept
    // Version four has no drill tables. After the migration they are there and empty, as nothing
    // in the older file could fill them.
    QVERIFY(history.latestRecognition().isEmpty());

    const QDateTime at(QDate(2026, 12, 21), QTime(7, 0));
    QVERIFY(history.addDrill(at, 25, {{"k", 10, 9, 640}, {"a", 5, 5, 1300}}) > 0);
    // Only a is drilled again a minute later. Its median goes from 1300 to 900, while k keeps the
    // 640 of the earlier drill: the latest value is found for each character and not taken from
    // the last drill as a whole.
    QVERIFY(history.addDrill(at.addSecs(60), 25, {{"a", 6, 6, 900}}) > 0);
    const QList<SessionHistory::Recognition> latest = history.latestRecognition();
    QCOMPARE(latest.size(), 2);
    QCOMPARE(latest[0].character, QString("a"));  // first drilled together: by character
    QCOMPARE(latest[0].medianMilliseconds, 900);  // the latest drill counts
    QCOMPARE(latest[1].character, QString("k"));
    QCOMPARE(latest[1].medianMilliseconds, 640);
    QCOMPARE(history.recognitionTimes("a").size(), 2);
    // The times come oldest first, so 1300 from the first drill stands before the 900.
    QCOMPARE(history.recognitionTimes("a")[0].second, 1300);
    const PracticeEvidence evidence = history.practiceEvidence(20);
    QCOMPARE(evidence.characters.value("a").recognitionMilliseconds, 900);
    // The 2 comes from the check in the version two file. The 5 and 6 attempts of the drills are
    // not added to it, as drills and copied text are counted apart.
    QCOMPARE(evidence.characters.value("a").sent, 2);  // the copy counts stay
    QCOMPARE(evidence.characters.value("k").recognitionMilliseconds, 640);
}

void TestSessionHistory::drillKindsKeptApart()
{
    const QString fileName = dir_.filePath("version5.sqlite");
    makeVersionFiveFile(fileName);
    SessionHistory history(fileName);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    QCOMPARE(history.schemaVersion(), SessionHistory::SchemaVersion);
    // The older drill reads as one of characters, without a drill median.
    QList<SessionHistory::Recognition> characters = history.latestRecognition();
    QCOMPARE(characters.size(), 2);
    QCOMPARE(characters[1].character, QString("k"));
    QCOMPARE(characters[1].medianMilliseconds, 700);
    QList<SessionHistory::DrillSummary> drills = history.latestDrills();
    QCOMPARE(drills.size(), 1);
    QCOMPARE(drills[0].kind, DrillKind::Characters);
    // Added up from the recognition rows of the drill: 8 + 4 attempts, and 7 + 4 right on the next
    // line.
    QCOMPARE(drills[0].attempts, 12);
    QCOMPARE(drills[0].right, 11);
    // The older file has no median for the drill as a whole. It reads as -1 and is not worked out
    // from the medians 700 and 450 of the two characters.
    QCOMPARE(drills[0].medianMilliseconds, -1);

    // Words and call signs, some of them one letter long or spelt as a
    // character, never count for a character.
    const QDateTime at(QDate(2026, 12, 21), QTime(8, 0));
    // The word "k" is spelt like the character and is later and slower. If kinds were mixed, the
    // 700 for k would turn into 2000 in the checks below.
    QVERIFY(history.addDrill(at, 25, {{"am", 3, 2, 1400}, {"k", 2, 2, 2000}}, DrillKind::Words, 1500) > 0);
    QVERIFY(history.addDrill(at.addSecs(60), 25, {{"k5am", 1, 0, 2500}}, DrillKind::CallSigns, 2500) > 0);
    QCOMPARE(history.latestRecognition(), characters);
    QCOMPARE(history.recognitionTimes("k").size(), 1);
    QCOMPARE(history.practiceEvidence(20).characters.value("k").recognitionMilliseconds, 700);
    QCOMPARE(history.latestRecognition(DrillKind::Words).size(), 2);
    QCOMPARE(history.latestRecognition(DrillKind::Words)[0].character, QString("am"));
    QCOMPARE(history.latestRecognition(DrillKind::CallSigns).size(), 1);

    // A later drill of characters counts again; each kind's latest drill.
    QVERIFY(history.addDrill(at.addSecs(120), 25, {{"k", 5, 5, 300}}, DrillKind::Characters, 300) > 0);
    // The character a, not in this drill, keeps its place in front, so k is still the second
    // entry.
    QCOMPARE(history.latestRecognition()[1].medianMilliseconds, 300);
    drills = history.latestDrills();
    // One summary for each kind that has been drilled, in the order characters, words, call signs.
    // That is not the order of time, since the drill of characters is the latest here.
    QCOMPARE(drills.size(), 3);
    QCOMPARE(drills[0].kind, DrillKind::Characters);
    QCOMPARE(drills[0].medianMilliseconds, 300);
    QCOMPARE(drills[1].kind, DrillKind::Words);
    QCOMPARE(drills[1].attempts, 5);
    QCOMPARE(drills[1].right, 4);
    // The median handed to addDrill is given back as it was. The medians of the two words are 1400
    // and 2000, so 1500 cannot have been taken from either of them.
    QCOMPARE(drills[1].medianMilliseconds, 1500);
    QCOMPARE(drills[2].kind, DrillKind::CallSigns);
    QCOMPARE(drills[2].finishedAt, at.addSecs(60));
}

void TestSessionHistory::progressAndWeakestCharacters()
{
    SessionHistory history(dir_.filePath("progress.sqlite"));
    QVERIFY(history.open());
    const qint64 first = history.addSession(sampleSession(2, "km"));
    const qint64 second = history.addSession(sampleSession(3, "kmr"));
    // An unchecked session appears among the progress points but takes no place among the latest
    // checks: weakestCharacters(1) below still finds the check of the session before it.
    history.addSession(sampleSession(3, "kmr"));  // never checked
    QVERIFY(history.storeCheck(first, "km", 50.0, {{"k", 10, 2, 4, 4}, {"m", 10, 9, 1, 0}}));
    QVERIFY(history.storeCheck(second, "kmr", 80.0, {{"k", 10, 8, 2, 0}, {"r", 10, 6, 4, 0}}));

    const QList<SessionHistory::ProgressPoint> points = history.progress();
    QCOMPARE(points.size(), 3);
    QCOMPARE(points[1].characterCount, 3);
    QVERIFY(points[1].checked);
    QCOMPARE(points[1].accuracy, 80.0);
    QVERIFY(!points[2].checked);

    // Both checks: k 10/20, r 6/10, m 9/10. The last check only: r 6/10, k 8/10.
    QList<SessionHistory::CharacterAccuracy> weakest = history.weakestCharacters(10);
    QCOMPARE(weakest.size(), 3);
    QCOMPARE(weakest[0].character, QString("k"));
    QCOMPARE(weakest[0].accuracy(), 50.0);
    QCOMPARE(weakest[1].character, QString("r"));
    QCOMPARE(weakest[2].character, QString("m"));
    weakest = history.weakestCharacters(1);
    // Counting only the last check, m drops out altogether, since it was tallied in the first
    // check alone. Then r with 6 of 10 is weaker than k with 8 of 10.
    QCOMPARE(weakest.size(), 2);
    QCOMPARE(weakest[0].character, QString("r"));
}

// Kept in order with every measure; an older file gains the table and keeps its sessions.
void TestSessionHistory::sendingPracticesKept()
{
    const QString fileName = dir_.filePath("sending.sqlite");
    // Version two knows sessions and checks but no sending practices, so the same test covers both
    // the added table and the older data.
    makeVersionTwoFile(fileName);
    {
        SessionHistory history(fileName);
        QVERIFY2(history.open(), qPrintable(history.errorString()));
        QVERIFY(history.sendingPractices().isEmpty());
        SessionHistory::SendingPractice practice;
        practice.startedAt = QDateTime(QDate(2026, 12, 20), QTime(18, 30, 5));
        practice.input = "Paddle, mode B";
        practice.durationSeconds = 95;
        practice.decodedText = "cq cq de <BT> [..--.-] ";
        practice.wpm = 18.25;
        practice.dashToDot = 2.75;
        // Each kind gets values of its own, so a column stored or read under the wrong kind shows.
        // For k = 4 they are a mean of 5.5, a spread of 0.5 and a count of 41, which are looked
        // for after reopening.
        for (int k = 0; k < SessionHistory::SendingPractice::Kinds; ++k) {
            practice.mean[k] = 1.5 + k;
            practice.spread[k] = 0.125 * k;
            practice.count[k] = 10 * k + 1;
        }
        QCOMPARE(history.addSendingPractice(practice), qint64(1));
        practice.wpm = 19.0;
        // The same object is added again with another speed and becomes a second row: adding never
        // replaces an earlier practice.
        QCOMPARE(history.addSendingPractice(practice), qint64(2));
    }
    SessionHistory again(fileName);
    QVERIFY2(again.open(), qPrintable(again.errorString()));
    QVERIFY(again.session(1).checked);
    const QList<SessionHistory::SendingPractice> kept = again.sendingPractices();
    QCOMPARE(kept.size(), 2);
    const SessionHistory::SendingPractice& p = kept.first();
    QCOMPARE(p.id, qint64(1));
    QCOMPARE(p.startedAt, QDateTime(QDate(2026, 12, 20), QTime(18, 30, 5)));
    QCOMPARE(p.input, QString("Paddle, mode B"));
    QCOMPARE(p.durationSeconds, 95);
    // The text comes back as it was given, with its brackets and the space at its end.
    QCOMPARE(p.decodedText, QString("cq cq de <BT> [..--.-] "));
    QCOMPARE(p.wpm, 18.25);
    QCOMPARE(p.dashToDot, 2.75);
    QCOMPARE(p.mean[4], 5.5);
    QCOMPARE(p.spread[4], 0.5);
    QCOMPARE(p.count[4], 41);
    QCOMPARE(kept.last().wpm, 19.0);
}

void TestSessionHistory::exportsCsv()
{
    SessionHistory history(dir_.filePath("export.sqlite"));
    QVERIFY(history.open());
    // The texts hold what CSV must quote: a comma in the lesson, quotes and a comma in the sent
    // text, and below a line break in the copy.
    SessionHistory::Session s = sampleSession(12, "say \"hi\", ok");
    s.lesson = "km,.";
    const qint64 id = history.addSession(s);
    QVERIFY(history.storeCheck(id, "say hi\nok", 87.5, {}));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(history.exportCsv(buffer));
    // Splitting at the line feed leaves the carriage return at the end of each record. It also
    // cuts the one record in two, because its copy has a line break inside the quotes: the first
    // part ends in "say hi and the rest is the third line.
    const QList<QByteArray> lines = buffer.data().split('\n');
    QCOMPARE(lines[0], QByteArray("started,mode,character wpm,effective wpm,character count,lesson,duration "
                                  "seconds,characters sent,accuracy,sent text,copy\r"));
    // The quotes around "hi" are doubled within the quoted field. The export gives the time in UTC
    // while the sample time is local, so the date in the expected text is replaced by the
    // converted one, and the test holds in any time zone.
    QCOMPARE(lines[1], QByteArray("2026-12-20T21:05:00Z,Random groups,25,18,12,\"km,.\",300,12,87.5,"
                                  "\"say \"\"hi\"\", ok\",\"say hi").replace("2026-12-20T21:05:00Z",
                                  QDateTime(QDate(2026, 12, 20), QTime(21, 5, 0)).toUTC().toString(Qt::ISODate).toLatin1()));
    QCOMPARE(lines[2], QByteArray("ok\"\r"));
}

void TestSessionHistory::refusedFilesAreKept_data()
{
    // The kind does two things: it chooses how the file is prepared and it names the file, so the
    // rows do not meet in the shared folder.
    QTest::addColumn<QString>("kind");
    QTest::newRow("corrupt") << "corrupt";
    QTest::newRow("read-only") << "read-only";
    QTest::newRow("newer schema") << "newer";
    QTest::newRow("locked by another trainer") << "locked";
}

void TestSessionHistory::refusedFilesAreKept()
{
    QFETCH(QString, kind);
    const QString fileName = dir_.filePath(kind + ".sqlite");
    if (kind == "corrupt") {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Makes 4800 bytes of text with no SQLite header. Such a file is refused and left in its
        // place, unlike a database with damaged pages, which damagedFileIsSetAsideOnce expects to
        // be moved aside.
        file.write(QByteArray("This is not a database. ").repeated(200));
    } else {
        {
            SessionHistory history(fileName);
            QVERIFY(history.open());
            QVERIFY(history.addSession(sampleSession(2, "km")) > 0);
        }
        if (kind == "newer") {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
            db.setDatabaseName(fileName);
            QVERIFY(db.open());
            QSqlQuery(db).exec("PRAGMA user_version=99");
            db.close();
            // Here the handle lives in the same block as the removal, so it is let go by assigning
            // an empty one. The query before was a temporary and is already gone.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("newer");
        } else if (kind == "read-only") {
            // Root may write any file, so the store itself honours the
            // file's mode rather than leaving that to the system.
            QVERIFY(QFile::setPermissions(fileName, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
    }
    // Another program holds the file for itself until the check is over.
    QSqlDatabase holder;
    if (kind == "locked") {
        holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
        holder.setDatabaseName(fileName);
        QVERIFY(holder.open());
        QSqlQuery hold(holder);
        // The file is in WAL mode, where BEGIN EXCLUSIVE alone still lets other connections read.
        // The exclusive locking mode, set before the first access, shuts them out too.
        QVERIFY(hold.exec("PRAGMA locking_mode=EXCLUSIVE"));
        QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
        // Matches no row, as ids start at 1. It makes the holder use the database while leaving
        // the sessions as they are.
        QVERIFY(hold.exec("DELETE FROM sessions WHERE id < 0"));
    }
    // Taken after the file has been prepared, so a difference later can only come from the attempt
    // to open it or to add a session.
    const QByteArray before = contents(fileName);
    SessionHistory history(fileName);
    QVERIFY(!history.open());
    QVERIFY(!history.errorString().isEmpty());
    QVERIFY(history.errorString().contains(fileName));
    // After a refused open() the object can still be called: adding gives -1 and writes nothing.
    QCOMPARE(history.addSession(sampleSession(2, "km")), qint64(-1));
    QCOMPARE(contents(fileName), before);
    // Only the locked row has a valid holder. The handle is emptied before the connection is
    // removed, for the same reason as above.
    if (holder.isValid()) {
        holder.close();
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase("holder");
    }
}

void TestSessionHistory::unwritableFolder()
{
#ifndef Q_OS_LINUX
    QSKIP("needs a folder nobody may write, as /proc on Linux");
#endif
    // Nobody, root included, can make a folder inside /proc.
    SessionHistory history("/proc/dorvane-history/history.sqlite");
    QVERIFY(!history.open());
    QVERIFY(history.errorString().contains("/proc/dorvane-history"));
}

void TestSessionHistory::damagedFileIsSetAsideOnce_data()
{
    QTest::addColumn<int>("page");  // the one damaged
    // Pages are counted from 0 here. Page 0 holds the file header and the table of the schema, and
    // page 1 is the next one in the file.
    QTest::newRow("a table's page") << 1;
    QTest::newRow("the schema's page") << 0;
}

// A history that fails SQLite's own check is never written into: it is kept
// aside under a new name, as it is, and a new one is started; the user is told once.
void TestSessionHistory::damagedFileIsSetAsideOnce()
{
    QFETCH(int, page);
    // Each row needs the plain name and its ".damaged" names free, so the folder is not the shared
    // one.
    QTemporaryDir dir;
    const QString fileName = dir.filePath("history.sqlite");
    // Made by plain SQL without a WAL journal and closed again, so the whole history is in the one
    // file that is damaged next.
    makeVersionFiveFile(fileName);
    damagePage(fileName, page);
    const QByteArray damaged = contents(fileName);
    const QString aside = fileName + ".damaged";
    // The temporary QFile makes an empty file and closes it at once. With ".damaged" taken, the
    // history has to move on to ".damaged.2".
    QVERIFY(QFile(fileName + ".damaged").open(QIODevice::WriteOnly));  // a name already taken stays as it is
    const QString asideAgain = fileName + ".damaged.2";
    {
        SessionHistory history(fileName);
        QVERIFY2(history.open(), qPrintable(history.errorString()));
        const QString notice = history.takeNotice();
        QVERIFY2(notice.contains(fileName) && notice.contains(asideAgain), qPrintable(notice));
        // takeNotice hands the message over and clears it, so a caller that wants to show it must
        // keep what the first call returned.
        QVERIFY(history.takeNotice().isEmpty());  // said once
        QCOMPARE(history.schemaVersion(), SessionHistory::SchemaVersion);
        QVERIFY(history.progress().isEmpty());
        // The id 1 shows that this is a new, empty store: the damaged file had a session with that
        // id already.
        QCOMPARE(history.addSession(sampleSession(2, "km")), qint64(1));
    }
    // The file set aside is the damaged one byte for byte, with no repair or migration tried on it
    // first.
    QCOMPARE(contents(asideAgain), damaged);
    QCOMPARE(contents(aside), QByteArray());
    SessionHistory again(fileName);
    QVERIFY(again.open());
    // The new file is whole, so opening it again finds nothing to set aside and the session added
    // before is still there.
    QVERIFY(again.takeNotice().isEmpty());
    QCOMPARE(again.progress().size(), 1);
}

void TestSessionHistory::openedForReadingWritesNothing_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("readOnlyFile");
    // Follows SchemaVersion, so a new version gets its row by itself, but makeFile must be able to
    // make a file for it.
    for (int version = 1; version <= SessionHistory::SchemaVersion; ++version)
        QTest::addRow("schema %d", version) << version << false;
    QTest::newRow("a read-only file") << 2 << true;
    QTest::newRow("a read-only file of the current schema") << SessionHistory::SchemaVersion << true;
}

// A render reads the history and never writes it: an older schema is read
// as it is, not migrated, and reads as the same history migrated would; no
// journal is switched on and nothing is made beside it; a file marked
// read-only is read too.
void TestSessionHistory::openedForReadingWritesNothing()
{
    QFETCH(int, version);
    QFETCH(bool, readOnlyFile);
    QTemporaryDir dir;
    QTemporaryDir migratedDir;
    // In a folder whose name wants quoting in a URI.
    QVERIFY(QDir(dir.path()).mkdir("Pardune Morse Trainer #1?"));
    // In a URI the # would start the fragment, the ? the query, and % an escape. If the name were
    // passed on unquoted, another file or none would be opened.
    const QString fileName = dir.filePath("Pardune Morse Trainer #1?/history 100%.sqlite");
    makeFile(version, fileName);
    const QString migratedName = migratedDir.filePath("history.sqlite");
    // Copied before the file is made read-only, because QFile::copy hands on the permissions and
    // open() refuses a read-only file. The copy is in another folder, so that migrating it leaves
    // nothing beside the file being watched.
    QVERIFY(QFile::copy(fileName, migratedName));
    if (readOnlyFile)
        QVERIFY(QFile::setPermissions(fileName, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString folder = QFileInfo(fileName).absolutePath();
    // Listed after the permissions are set, so the mode is part of what must stay the same.
    const QMap<QString, QByteArray> before = folderContents(folder);

    SessionHistory migrated(migratedName);
    QVERIFY2(migrated.open(), qPrintable(migrated.errorString()));
    {
        SessionHistory history(fileName);
        QVERIFY2(history.openForReading(), qPrintable(history.errorString()));
        QVERIFY(history.isOpen());
        // The version stays that of the file, which shows that it was read without migration. The
        // copy opened above is at the current one.
        QCOMPARE(history.schemaVersion(), version);
        QCOMPARE(everythingRead(history), everythingRead(migrated));
        // Two stores that both read as empty would compare equal too, so this makes sure that
        // session 1 is really there.
        QVERIFY(everythingRead(history).contains("point 1 "));
        // Session 1 exists and the values are ordinary, so these four writes have nothing to fail
        // on except that the history is open for reading.
        QCOMPARE(history.addSession(sampleSession(2, "km")), qint64(-1));
        QVERIFY(!history.storeCheck(1, "km", 50.0, {{"k", 1, 1, 0, 0}}));
        QCOMPARE(history.addDrill(QDateTime::currentDateTime(), 20, {{"k", 1, 1, 500}}), qint64(-1));
        QCOMPARE(history.addSendingPractice({}), qint64(-1));
        QCOMPARE(everythingRead(history), everythingRead(migrated));
        // A file of the current schema is marked for WAL, and an ordinary connection reading it
        // would make -wal and -shm files beside it. Comparing while the history is open catches
        // these, as they may be gone again once it is closed.
        QCOMPARE(folderContents(folder), before);
    }
    QCOMPARE(folderContents(folder), before);
}

// What a trainer that is running has written, still in its journal beside
// the file, is read too.
void TestSessionHistory::readingSeesWhatARunningTrainerWrote()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("history.sqlite");
    SessionHistory trainer(fileName);
    QVERIFY(trainer.open());
    QVERIFY(trainer.addSession(sampleSession(2, "km")) > 0);
    QVERIFY(trainer.addSession(sampleSession(2, "mk")) > 0);
    // Shows that the case under test is real: the journal holds data while the trainer is open.
    // Without this the sessions might already be in the main file.
    QVERIFY(QFileInfo(fileName + "-wal").size() > 0);
    // Only the main file is compared. Reading must not move the trainer's journal into it.
    const QByteArray before = contents(fileName);
    SessionHistory render(fileName);
    QVERIFY2(render.openForReading(), qPrintable(render.errorString()));
    QCOMPARE(render.progress().size(), 2);
    // Session 2 was the last one written, so the reader has followed the journal to its end.
    QCOMPARE(render.session(2).sentText, QString("mk"));
    QCOMPARE(contents(fileName), before);
    QVERIFY(trainer.addSession(sampleSession(2, "kk")) > 0);  // the trainer writes on
}

void TestSessionHistory::tidyingKeepsACopyFirst_data()
{
    // Which sessions go (by their place among the three kept, 0 for all
    // of them: the history started afresh) and what is left.
    QTest::addColumn<QList<int>>("deleted");
    QTest::addColumn<QStringList>("left");  // the sessions' sent texts
    QTest::addColumn<bool>("drillsLeft");    // the drill and the sending practice
    // Place 2 is "kk", the session given the check, so its tallies and confusions must go with it.
    // The next row deletes the other two and must leave them.
    QTest::newRow("the checked one") << QList<int>{2} << QStringList{"km", "mm"} << true;
    QTest::newRow("two of them") << QList<int>{1, 3} << QStringList{"kk"} << true;
    // Starting afresh also removes drills and sending practices, which deleting chosen sessions
    // leaves alone.
    QTest::newRow("afresh") << QList<int>{0} << QStringList{} << false;
}

void TestSessionHistory::tidyingKeepsACopyFirst()
{
    QFETCH(QList<int>, deleted);
    QFETCH(QStringList, left);
    QFETCH(bool, drillsLeft);
    QTemporaryDir dir;
    const QString fileName = dir.filePath("history.sqlite");
    SessionHistory history(fileName);
    QVERIFY(history.open());
    const QStringList sent{"km", "kk", "mm"};
    QList<qint64> ids;
    for (const QString& text : sent)
        ids << history.addSession(sampleSession(2, text));
    // Only the second session gets a check, so a look at ids[1] later tells whether checks went or
    // stayed.
    QVERIFY(history.storeCheck(ids[1], "km", 50.0, {{"k", 2, 1, 1, 0}}, {{"k", "m", 1}}));
    QVERIFY(history.addDrill(QDateTime::currentDateTime(), 25, {{"k", 10, 9, 640}}) > 0);
    SessionHistory::SendingPractice practice;
    practice.startedAt = QDateTime::currentDateTime();
    practice.input = "Straight key";
    QVERIFY(history.addSendingPractice(practice) > 0);
    // Taken once everything is stored and before any tidying, so it is what the copy must read as.
    const QString before = everythingRead(history);

    HistoryTidying tidying(history);
    QList<qint64> chosen;
    // The ids come from the store, so the rows name sessions by place from 1. Place 0 adds
    // nothing, and the list left empty is what chooses startAfresh below.
    for (const int place : deleted)
        if (place > 0)
            chosen << ids[place - 1];
    const HistoryTidying::Outcome outcome = chosen.isEmpty() ? tidying.startAfresh() : tidying.deleteSessions(chosen);
    QVERIFY2(outcome.done, qPrintable(outcome.text()));

    // The copy beside the file, named by its date, holds the history as it was.
    QCOMPARE(QFileInfo(outcome.copy).absolutePath(), QFileInfo(fileName).absolutePath());
    QVERIFY2(QFileInfo(outcome.copy).fileName().startsWith(
                 "history-" + QDate::currentDate().toString("yyyy-MM-dd")), qPrintable(outcome.copy));
    QVERIFY(outcome.copy.endsWith(".sqlite"));
    QVERIFY(outcome.text().contains(outcome.copy));
    SessionHistory copy(outcome.copy);
    // Opened for reading only, so that looking at the copy cannot change it.
    QVERIFY2(copy.openForReading(), qPrintable(copy.errorString()));
    QCOMPARE(everythingRead(copy), before);

    QStringList kept;
    for (const SessionHistory::ProgressPoint& p : history.progress())
        kept << history.session(p.id).sentText;
    QCOMPARE(kept, left);
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(history.holdsSession(ids[i]), std::optional<bool>(left.contains(sent[i])));
    // A deleted session's check goes with it; the others' stay.
    QCOMPARE(history.tallies(ids[1]).isEmpty(), !left.contains("kk"));
    QCOMPARE(history.confusions(ids[1]).isEmpty(), !left.contains("kk"));
    QCOMPARE(history.latestRecognition().isEmpty(), !drillsLeft);
    QCOMPARE(history.sendingPractices().isEmpty(), !drillsLeft);
    // The history carries on in the same file.
    QVERIFY(history.isOpen());
    QVERIFY(history.addSession(sampleSession(2, "new")) > 0);
    // Opened while the first history is still in use, so it must find both the deletion and the
    // session just added, in the file or in its journal. With "kk" alone left, for example, it
    // counts two.
    SessionHistory again(fileName);
    QVERIFY(again.openForReading());
    QCOMPARE(again.progress().size(), left.size() + 1);
}

// A history that cannot take the copy is left exactly as it is.
void TestSessionHistory::tidyingChangesNothingWithoutACopy()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("history.sqlite");
    {
        // Closed before the folder is listed, so the journal files of the writer are gone and do
        // not count as a change.
        SessionHistory writer(fileName);
        QVERIFY(writer.open());
        QVERIFY(writer.addSession(sampleSession(2, "km")) > 0);
    }
    const QMap<QString, QByteArray> before = folderContents(dir.path());
    SessionHistory reader(fileName);
    // A history opened for reading takes no writes, which is how the test makes both ways of
    // tidying fail.
    QVERIFY(reader.openForReading());
    HistoryTidying tidying(reader);
    // Both calls run before the first pass of the loop, one after the other on the same object, so
    // the checks after the loop cover the two together.
    for (const HistoryTidying::Outcome& outcome : {tidying.deleteSessions({1}), tidying.startAfresh()}) {
        QVERIFY(!outcome.done);
        QVERIFY(outcome.copy.isEmpty());
        QVERIFY2(outcome.text().startsWith("Nothing was changed: "), qPrintable(outcome.text()));
    }
    QCOMPARE(reader.progress().size(), 1);
    // The same files with the same bytes also means that no begun copy was left behind.
    QCOMPARE(folderContents(dir.path()), before);
}

// Runs the tests without making an application object. The class with Q_OBJECT is defined in this
// .cpp file, so the code moc generates for it has to be included after it.
QTEST_APPLESS_MAIN(TestSessionHistory)
#include "tst_sessionhistory.moc"
