#include "history/SessionHistory.h"

#include "checking/AccuracyFigure.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

// Each step takes the schema from version n to n + 1. A step that makes a
// table or adds a column gives it a stand-in in StandIns too.
const char* const Migrations[][4] = {
    {"CREATE TABLE sessions ("
     " id INTEGER PRIMARY KEY,"
     " started_at TEXT NOT NULL,"
     " mode TEXT NOT NULL,"
     " character_wpm INTEGER NOT NULL,"
     " effective_wpm INTEGER NOT NULL,"
     " character_count INTEGER NOT NULL,"
     " lesson TEXT NOT NULL,"
     " duration_seconds INTEGER NOT NULL,"
     " characters_sent INTEGER NOT NULL,"
     " sent_text TEXT NOT NULL)",
     nullptr, nullptr, nullptr},
    {"ALTER TABLE sessions ADD COLUMN copy_text TEXT",
     "ALTER TABLE sessions ADD COLUMN accuracy REAL",
     "CREATE TABLE character_scores ("
     " session_id INTEGER NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,"
     " character TEXT NOT NULL,"
     " sent INTEGER NOT NULL,"
     " right_count INTEGER NOT NULL,"
     " wrong INTEGER NOT NULL,"
     " missed INTEGER NOT NULL,"
     " PRIMARY KEY (session_id, character))",
     nullptr},
    {"CREATE TABLE confusions ("
     " session_id INTEGER NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,"
     " sent TEXT NOT NULL,"
     " copied TEXT NOT NULL,"
     " count INTEGER NOT NULL,"
     " PRIMARY KEY (session_id, sent, copied))",
     nullptr, nullptr, nullptr},
    {"CREATE TABLE sending_practices ("
     " id INTEGER PRIMARY KEY,"
     " started_at TEXT NOT NULL,"
     " input TEXT NOT NULL,"
     " duration_seconds INTEGER NOT NULL,"
     " decoded_text TEXT NOT NULL,"
     " wpm REAL NOT NULL,"
     " dash_to_dot REAL NOT NULL,"
     " dot_mean REAL NOT NULL, dot_spread REAL NOT NULL, dots INTEGER NOT NULL,"
     " dash_mean REAL NOT NULL, dash_spread REAL NOT NULL, dashes INTEGER NOT NULL,"
     " element_space_mean REAL NOT NULL, element_space_spread REAL NOT NULL, element_spaces INTEGER NOT NULL,"
     " character_space_mean REAL NOT NULL, character_space_spread REAL NOT NULL, character_spaces INTEGER NOT NULL,"
     " word_space_mean REAL NOT NULL, word_space_spread REAL NOT NULL, word_spaces INTEGER NOT NULL)",
     nullptr, nullptr, nullptr},
    {"CREATE TABLE drills ("
     " id INTEGER PRIMARY KEY,"
     " finished_at TEXT NOT NULL,"
     " character_wpm INTEGER NOT NULL)",
     "CREATE TABLE recognition ("
     " drill_id INTEGER NOT NULL REFERENCES drills(id) ON DELETE CASCADE,"
     " character TEXT NOT NULL,"
     " attempts INTEGER NOT NULL,"
     " right_count INTEGER NOT NULL,"
     " median_ms INTEGER NOT NULL,"
     " PRIMARY KEY (drill_id, character))",
     nullptr, nullptr},
    // What a drill played; its rows in recognition are then its items (a word, a call sign).
    {"ALTER TABLE drills ADD COLUMN kind TEXT NOT NULL DEFAULT 'characters'",
     "ALTER TABLE drills ADD COLUMN median_ms INTEGER",
     nullptr, nullptr},
};
// Entry 0 makes version 1 from an empty file, so the number of entries is the version reached.
// Adding a step without raising SchemaVersion, or the reverse, stops the build here; migrate()
// relies on this when it indexes the table.
static_assert(std::size(Migrations) == SessionHistory::SchemaVersion);

// How a store opened for reading reads an older file as the current schema
// without touching it: in the connection's own temporary schema, each table
// the file has not got yet stands in empty, with the current schema's
// columns, and a table of the file that lacks later columns is read through
// a view that gives them as a migration gives them to the rows it finds.
struct StandIn {
    const char* table;
    int since;            // the schema version that made the table
    // Needed only when the file lacks the whole table; a view takes the existing columns from the
    // file with SELECT *.
    const char* columns;  // the current schema's, by name
    // Columns that came later than the table itself. A table without such columns has null entries
    // here, which standInForOlderSchema() skips by testing column.
    struct Added {
        int since;
        const char* column;
        const char* value;  // what a row kept before reads
    } added[2];
};
// Each entry must match what Migrations has built by the last version. Take drills, made by
// version 5 and widened by version 6: a version 4 file gets an empty table with all five columns,
// a version 5 file gets a view that adds kind and median_ms, and a version 6 file needs nothing.
const StandIn StandIns[] = {
    {"sessions", 1,
     "id, started_at, mode, character_wpm, effective_wpm, character_count, lesson, duration_seconds, characters_sent,"
     " sent_text, copy_text, accuracy",
     {{2, "copy_text", "NULL"}, {2, "accuracy", "NULL"}}},
    {"character_scores", 2, "session_id, character, sent, right_count, wrong, missed", {}},
    {"confusions", 3, "session_id, sent, copied, count", {}},
    {"sending_practices", 4,
     "id, started_at, input, duration_seconds, decoded_text, wpm, dash_to_dot, dot_mean, dot_spread, dots,"
     " dash_mean, dash_spread, dashes, element_space_mean, element_space_spread, element_spaces,"
     " character_space_mean, character_space_spread, character_spaces, word_space_mean, word_space_spread,"
     " word_spaces",
     {}},
    {"drills", 5, "id, finished_at, character_wpm, kind, median_ms",
     {{6, "kind", "'characters'"}, {6, "median_ms", "NULL"}}},
    {"recognition", 5, "drill_id, character, attempts, right_count, median_ms", {}},
};

// Unique in the process even where two copies of this code are loaded (a
// test that links the store and also loads the module): the address tells
// the copies apart.
QString nextConnectionName(const void* store)
{
    // Qt keeps connection names for the whole process, and adding a second connection under a name
    // in use would replace the first. Each loaded copy of the code has its own counter starting
    // from 0, so the number alone could repeat. The number in turn gives a new name to a later
    // store built at the same address.
    static std::atomic<int> counter{0};
    return QStringLiteral("dorvane-history-%1-%2").arg(quintptr(store), 0, 16).arg(++counter);
}

// Quotes a field only when it holds a comma, a quote or a line break, so the field a "K", then
// becomes "a ""K"", then". The inner quotes are doubled before the outer ones are added, or the
// outer ones would be doubled too.
QString csvField(const QString& value)
{
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) &&
        !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Times are kept as UTC text, so that they do not shift with the machine's time zone. An invalid
// time becomes an empty text because the time columns are NOT NULL. ISODate keeps whole seconds,
// so milliseconds are dropped.
QString storedTime(const QDateTime& time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : QStringLiteral("");
}

// Qt binds a null string as NULL; an empty text is still a text.
QString text(const QString& value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

// The counterpart of storedTime(): the stored text ends in Z, is parsed as UTC and then turned to
// local time. An empty text gives an invalid QDateTime.
QDateTime readTime(const QVariant& value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODate).toLocalTime();
}

}  // namespace

// Nothing is opened or created yet; open() or openForReading() does that.
SessionHistory::SessionHistory(QString fileName) : fileName_(std::move(fileName)), connection_(nextConnectionName(this))
{
}

// The handle from database() is a temporary that is gone before removeDatabase() runs; Qt warns
// when a connection is removed while a handle to it is still held. The false argument fetches the
// connection without opening it.
SessionHistory::~SessionHistory()
{
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

// Records the error and marks the store closed, so the methods that test open_ refuse until an
// open call succeeds again. It returns false in every case, which lets callers write return
// fail(...). refuse() is the counterpart that leaves the store open.
bool SessionHistory::fail(const QString& what, const QString& detail)
{
    error_ = detail.isEmpty() ? what : QStringLiteral("%1: %2").arg(what, detail);
    open_ = false;
    return false;
}

bool SessionHistory::open()
{
    return openWith(Access::ReadWrite);
}

bool SessionHistory::openForReading()
{
    return openWith(Access::Read);
}

QString SessionHistory::takeNotice()
{
    return std::exchange(notice_, QString());
}

bool SessionHistory::openWith(Access access)
{
    if (open_)
        return true;
    const bool reading = access == Access::Read;
    const QFileInfo info(fileName_);
    if (!reading) {
        if (!QDir().mkpath(info.absolutePath()))
            return fail(tr("The folder %1 cannot be made").arg(info.absolutePath()), {});
        // A file the user marked read-only stays untouched, whoever runs the program.
        if (info.exists() && !(info.permissions() & QFile::WriteOwner))
            return fail(tr("%1 is read-only").arg(fileName_), {});
    }

    // The connection outlives a failed attempt, so a later attempt finds it by name and gives it
    // its settings afresh.
    QSqlDatabase db = QSqlDatabase::contains(connection_) ? QSqlDatabase::database(connection_, false)
                                                          : QSqlDatabase::addDatabase("QSQLITE", connection_);
    if (!db.isValid())
        return fail(tr("The SQLite driver of Qt is missing"), {});
    if (reading) {
        // Without a journal beside it the file holds everything and is read
        // as unchanging, which makes nothing beside it (not even the shared
        // index); a journal is that of a trainer writing it, read alongside.
        const bool journal = QFileInfo::exists(fileName_ + QStringLiteral("-wal"));
        // The path goes in as an encoded file URI, so that a question mark or number sign in a
        // folder name is not taken for the start of the parameters. With immutable=1 SQLite
        // ignores a -wal file, and the latest writes in it would be missing from what is read;
        // that is why mode=ro is used when one exists.
        db.setDatabaseName(QString::fromLatin1(QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded())
                           + (journal ? QStringLiteral("?mode=ro") : QStringLiteral("?immutable=1")));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000"));
    } else {
        db.setDatabaseName(fileName_);
        // A second trainer holding the file waits this long before it counts as locked.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    }
    if (!db.open())
        return fail(tr("%1 cannot be opened").arg(fileName_), db.lastError().text());

    QString detail;
    // When writing, a damaged file is moved aside once: the same name is then opened again, which
    // makes an empty file, and that one is checked in turn. Check::Failed, as for a file that is
    // locked or is no database, does not lead to moving the file.
    Check check = checkFile(&detail);
    if (check == Check::Damaged && !reading) {
        if (!setAsideDamagedFile())
            return false;
        if (!db.open())
            return fail(tr("%1 cannot be opened").arg(fileName_), db.lastError().text());
        check = checkFile(&detail);
    }
    if (check != Check::Passed) {
        db.close();
        const QString problem =
            check == Check::Damaged ? tr("%1 is damaged") : tr("%1 cannot be read");
        return fail(problem.arg(fileName_), detail);
    }
    if (reading) {
        const int version = schemaVersion();
        if (version < 0 || version > SchemaVersion) {
            const QString problem = version < 0
                ? tr("%1 cannot be read").arg(fileName_)
                : tr("%1 was written by a newer trainer (schema %2)").arg(fileName_).arg(version);
            const QString detail = version < 0 ? db.lastError().text() : QString();
            db.close();
            return fail(problem, detail);
        }
        if (!standInForOlderSchema(version)) {
            db.close();
            return false;
        }
        open_ = true;
        readOnly_ = true;
        return true;
    }

    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next() ||
        query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        const QString detail = query.lastError().text();
        db.close();
        return fail(tr("%1 cannot be written").arg(fileName_), detail);
    }
    // SQLite leaves foreign keys off by default and does not store the setting in the file, so it
    // is set for each connection. Without it the ON DELETE CASCADE clauses would do nothing.
    query.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    open_ = true;
    readOnly_ = false;
    if (!migrate()) {
        db.close();
        open_ = false;
        return false;
    }
    return true;
}

// Sorts the file into one of three states: Passed, Damaged, which lets open() move it aside, and
// Failed, which leaves it where it is. detail is filled in for the last two.
SessionHistory::Check SessionHistory::checkFile(QString* detail)
{
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    // An extended SQLite code keeps the basic code in its low byte: 267, one of the corruption
    // codes, gives 267 % 256 = 11 and counts as damage. The code for a file that is no database is
    // 26, so such a file comes out as Failed.
    auto failed = [&query, detail] {
        *detail = query.lastError().text();
        // SQLITE_CORRUPT, also in its extended forms: a database, damaged.
        return query.lastError().nativeErrorCode().toInt() % 256 == 11 ? Check::Damaged : Check::Failed;
    };
    // The first read finds a file that is not a database, or a damaged one.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return failed();
    // SQLite's own check of every page, short of comparing the indexes with
    // their tables; one row "ok" when it passes.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return failed();
    QStringList found;
    while (query.next())
        found << query.value(0).toString();
    if (found == QStringList{QStringLiteral("ok")})
        return Check::Passed;
    // No row at all means that the check broke off rather than finished, so the query's error
    // decides. Rows other than ok are findings; they are joined and cut to 200 characters for the
    // message.
    if (found.isEmpty())
        return failed();
    *detail = found.join(QLatin1Char(' ')).simplified().left(200);
    return Check::Damaged;
}

// Renames the file and its companions to a common new name, which leaves the old name free for a
// new database. The connection is closed first, because some systems do not let an open file be
// renamed and on others the connection would go on using the renamed one.
bool SessionHistory::setAsideDamagedFile()
{
    QSqlDatabase::database(connection_, false).close();
    const QStringList parts{QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};
    // A name counts as taken when even one of its three parts exists, so that the parts stay
    // together: with history.sqlite.damaged-wal present, the next try is history.sqlite.damaged.2.
    // The link test catches a symbolic link whose target is gone, for which exists() is false.
    auto taken = [&parts](const QString& name) {
        return std::any_of(parts.begin(), parts.end(), [&name](const QString& part) {
            return QFileInfo(name + part).exists() || QFileInfo(name + part).isSymLink();
        });
    };
    QString aside = fileName_ + QStringLiteral(".damaged");
    for (int n = 2; taken(aside); ++n)
        aside = fileName_ + QStringLiteral(".damaged.%1").arg(n);
    // Its journal and index go first: left behind, they would be read into
    // the new file, and a file that stays would be checked again.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        // Walked backwards, the list gives -shm, then -wal, then the database itself. A part that
        // does not exist is passed over.
        QFile file(fileName_ + *part);
        if (file.exists() && !file.rename(aside + *part))
            return fail(tr("%1 is damaged and cannot be moved aside").arg(fileName_), file.errorString());
    }
    notice_ = tr("The session history %1 is damaged. It is kept as %2, and a new history is started.")
                  .arg(fileName_, aside);
    return true;
}

// Relies on SQLite looking up a bare table name in the temporary schema before the file's own, so
// the queries need no variant for old files. For version 1, sessions becomes a view that adds
// copy_text and accuracy as NULL, and the other five tables stand in empty; for the current
// version nothing is made.
bool SessionHistory::standInForOlderSchema(int version)
{
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    for (const StandIn& standIn : StandIns) {
        const QString table = QString::fromLatin1(standIn.table);
        QString statement;
        if (version < standIn.since) {
            // Column names without types are enough, as the table stays empty.
            statement = QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(table, QString::fromLatin1(standIn.columns));
        } else {
            QStringList added;
            for (const StandIn::Added& column : standIn.added)
                if (column.column && version < column.since)
                    added << QStringLiteral("%1 AS %2").arg(QString::fromLatin1(column.value),
                                                           QString::fromLatin1(column.column));
            if (added.isEmpty())
                continue;
            // The main. prefix is needed: the view has the same name as the table, and without the
            // prefix it would refer to itself.
            statement = QStringLiteral("CREATE TEMP VIEW %1 AS SELECT *, %2 FROM main.%1")
                            .arg(table, added.join(QStringLiteral(", ")));
        }
        if (!query.exec(statement))
            return fail(tr("%1 cannot be read").arg(fileName_), query.lastError().text());
    }
    return true;
}

// The version is SQLite's user_version, which is 0 in a new file and is raised by migrate(). A
// result of -1 means that it could not be read.
int SessionHistory::schemaVersion() const
{
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Runs the missing steps one by one, each in a transaction of its own. A file at version 4 runs
// entries 4 and 5 and ends at 6; if entry 5 fails, the file stays a whole version 5, and the next
// open() goes on from there.
bool SessionHistory::migrate()
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    const int version = schemaVersion();
    if (version < 0)
        return fail(tr("%1 cannot be read").arg(fileName_), db.lastError().text());
    if (version > SchemaVersion)
        return fail(tr("%1 was written by a newer trainer (schema %2)").arg(fileName_).arg(version), {});
    for (int step = version; step < SchemaVersion; ++step) {
        if (!db.transaction())
            return fail(tr("%1 cannot be written").arg(fileName_), db.lastError().text());
        QSqlQuery query(db);
        bool ok = true;
        // Unused places in a step are null and are skipped.
        for (const char* statement : Migrations[step])
            if (statement && !query.exec(QString::fromLatin1(statement))) {
                ok = false;
                break;
            }
        // Set inside the step's transaction, so that tables and number change together or not at
        // all. Written separately, an interruption between the two could leave the new tables
        // under the old number, and the step would then fail on tables that already exist.
        ok = ok && query.exec(QStringLiteral("PRAGMA user_version=%1").arg(step + 1));
        if (!ok || !db.commit()) {
            const QString detail = query.lastError().text();
            db.rollback();
            return fail(tr("%1 cannot be brought to schema %2").arg(fileName_).arg(step + 1), detail);
        }
    }
    return true;
}

// Stores a session that has no check yet: copy_text and accuracy are not named in the statement
// and stay NULL until storeCheck() fills them. The values are bound by position, so their order
// must follow the column list.
qint64 SessionHistory::addSession(const Session& session)
{
    if (!open_ || readOnly_)
        return -1;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) {
        fail(tr("The session could not be kept"), db.lastError().text());
        return -1;
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO sessions (started_at, mode, character_wpm, effective_wpm, character_count, lesson,"
        " duration_seconds, characters_sent, sent_text) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(storedTime(session.startedAt));
    // text() matters for the NOT NULL columns: a null QString would be bound as NULL, and the
    // whole insert would be rejected.
    query.addBindValue(text(session.mode));
    query.addBindValue(session.characterWpm);
    query.addBindValue(session.effectiveWpm);
    query.addBindValue(session.characterCount);
    query.addBindValue(text(session.lesson));
    query.addBindValue(session.durationSeconds);
    query.addBindValue(session.charactersSent);
    query.addBindValue(text(session.sentText));
    if (!query.exec() || !db.commit()) {
        // A failed exec() leaves its error in the query, a failed commit() leaves it in the
        // connection; the detail is taken from the one that has it.
        const QString detail = query.lastError().isValid() ? query.lastError().text() : db.lastError().text();
        db.rollback();
        fail(tr("The session could not be kept"), detail);
        return -1;
    }
    return query.lastInsertId().toLongLong();
}

namespace {

// This array and CountColumns follow the order of the mean, spread and count arrays in
// SendingPractice: dot, dash, element, character and word space. A different order in one of them
// would store figures under the wrong kind.
const char* const KindColumns[SessionHistory::SendingPractice::Kinds] = {"dot", "dash", "element_space",
                                                                          "character_space", "word_space"};
const char* const CountColumns[SessionHistory::SendingPractice::Kinds] = {"dots", "dashes", "element_spaces",
                                                                           "character_spaces", "word_spaces"};

// The one column list for both writing and reading: six fixed columns, then mean, spread and count
// for each of the five kinds, 21 in all. addSendingPractice() binds and sendingPractices() reads
// by position in this order.
QString practiceColumns()
{
    QStringList columns{"started_at", "input", "duration_seconds", "decoded_text", "wpm", "dash_to_dot"};
    for (int k = 0; k < SessionHistory::SendingPractice::Kinds; ++k)
        columns << QStringLiteral("%1_mean").arg(KindColumns[k]) << QStringLiteral("%1_spread").arg(KindColumns[k])
                << QString::fromLatin1(CountColumns[k]);
    return columns.join(QStringLiteral(", "));
}

}  // namespace

qint64 SessionHistory::addSendingPractice(const SendingPractice& practice)
{
    if (!open_ || readOnly_)
        return -1;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) {
        fail(tr("The practice could not be kept"), db.lastError().text());
        return -1;
    }
    QSqlQuery query(db);
    // That is 6 + 3 * 5 = 21 placeholders, one for each name from practiceColumns(). A column
    // added there needs another placeholder and another bound value.
    const int values = 6 + 3 * SendingPractice::Kinds;
    QStringList marks;
    for (int i = 0; i < values; ++i)
        marks << QStringLiteral("?");
    query.prepare(QStringLiteral("INSERT INTO sending_practices (%1) VALUES (%2)")
                      .arg(practiceColumns(), marks.join(QStringLiteral(", "))));
    query.addBindValue(storedTime(practice.startedAt));
    query.addBindValue(text(practice.input));
    query.addBindValue(practice.durationSeconds);
    query.addBindValue(text(practice.decodedText));
    query.addBindValue(practice.wpm);
    query.addBindValue(practice.dashToDot);
    for (int k = 0; k < SendingPractice::Kinds; ++k) {
        query.addBindValue(practice.mean[k]);
        query.addBindValue(practice.spread[k]);
        query.addBindValue(practice.count[k]);
    }
    if (!query.exec() || !db.commit()) {
        const QString detail = query.lastError().isValid() ? query.lastError().text() : db.lastError().text();
        db.rollback();
        fail(tr("The practice could not be kept"), detail);
        return -1;
    }
    return query.lastInsertId().toLongLong();
}

QList<SessionHistory::SendingPractice> SessionHistory::sendingPractices() const
{
    QList<SendingPractice> result;
    if (!open_)
        return result;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, %1 FROM sending_practices ORDER BY id").arg(practiceColumns())))
        return result;
    while (query.next()) {
        SendingPractice p;
        p.id = query.value(0).toLongLong();
        p.startedAt = readTime(query.value(1));
        p.input = query.value(2).toString();
        p.durationSeconds = query.value(3).toInt();
        p.decodedText = query.value(4).toString();
        p.wpm = query.value(5).toDouble();
        p.dashToDot = query.value(6).toDouble();
        // The query puts id before the shared columns, so the first kind starts at 7. For the
        // element space, k = 2, the mean, spread and count are at 13, 14 and 15.
        for (int k = 0; k < SendingPractice::Kinds; ++k) {
            p.mean[k] = query.value(7 + 3 * k).toDouble();
            p.spread[k] = query.value(8 + 3 * k).toDouble();
            p.count[k] = query.value(9 + 3 * k).toInt();
        }
        result.append(p);
    }
    return result;
}

// Puts a check in place of an earlier one: the session row is updated, its old character and
// confusion rows are deleted and the new ones inserted, all in one transaction. ok carries the
// first failure past the remaining steps to the rollback. The same character twice in tallies, or
// the same pair twice in confusions, breaks a primary key and undoes the whole check.
bool SessionHistory::storeCheck(qint64 id, const QString& copyText, double accuracy,
                                const QList<CharacterTally>& tallies, const QList<Confusion>& confusions)
{
    if (!open_ || readOnly_)
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction())
        return fail(tr("The check could not be kept"), db.lastError().text());
    QSqlQuery query(db);
    bool ok = query.prepare(QStringLiteral("UPDATE sessions SET copy_text = ?, accuracy = ? WHERE id = ?"));
    query.addBindValue(text(copyText));
    query.addBindValue(accuracy);
    query.addBindValue(id);
    // An update that matches no row is no error to SQLite, so it is the row count that finds an
    // unknown id.
    ok = ok && query.exec() && query.numRowsAffected() == 1;
    if (ok) {
        query.prepare(QStringLiteral("DELETE FROM character_scores WHERE session_id = ?"));
        query.addBindValue(id);
        ok = query.exec();
    }
    if (ok)
        ok = query.prepare(QStringLiteral(
            "INSERT INTO character_scores (session_id, character, sent, right_count, wrong, missed)"
            " VALUES (?, ?, ?, ?, ?, ?)"));
    for (const CharacterTally& tally : tallies) {
        if (!ok)
            break;
        // The statement is prepared once and run for each row; after an exec(), addBindValue()
        // starts again at the first placeholder.
        query.addBindValue(id);
        query.addBindValue(text(tally.character));
        query.addBindValue(tally.sent);
        query.addBindValue(tally.right);
        query.addBindValue(tally.wrong);
        query.addBindValue(tally.missed);
        ok = query.exec();
    }
    if (ok) {
        query.prepare(QStringLiteral("DELETE FROM confusions WHERE session_id = ?"));
        query.addBindValue(id);
        ok = query.exec();
    }
    if (ok)
        ok = query.prepare(QStringLiteral("INSERT INTO confusions (session_id, sent, copied, count) VALUES (?, ?, ?, ?)"));
    for (const Confusion& confusion : confusions) {
        if (!ok)
            break;
        query.addBindValue(id);
        query.addBindValue(text(confusion.sent));
        query.addBindValue(text(confusion.copied));
        query.addBindValue(confusion.count);
        ok = query.exec();
    }
    if (!ok || !db.commit()) {
        const QString detail = query.lastError().isValid() ? query.lastError().text() : db.lastError().text();
        db.rollback();
        return fail(tr("The check could not be kept"), detail);
    }
    return true;
}

// An unknown id, a closed store or a failed query gives a default Session, which the caller can
// tell by its id of -1.
SessionHistory::Session SessionHistory::session(qint64 id) const
{
    Session result;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral(
        "SELECT id, started_at, mode, character_wpm, effective_wpm, character_count, lesson, duration_seconds,"
        " characters_sent, sent_text, copy_text, accuracy FROM sessions WHERE id = ?"));
    query.addBindValue(id);
    if (!open_ || !query.exec() || !query.next())
        return result;
    result.id = query.value(0).toLongLong();
    result.startedAt = readTime(query.value(1));
    result.mode = query.value(2).toString();
    result.characterWpm = query.value(3).toInt();
    result.effectiveWpm = query.value(4).toInt();
    result.characterCount = query.value(5).toInt();
    result.lesson = query.value(6).toString();
    result.durationSeconds = query.value(7).toInt();
    result.charactersSent = query.value(8).toInt();
    result.sentText = query.value(9).toString();
    // A stored accuracy is what marks a session as checked, here as in the other queries: 0 is a
    // check with nothing right, NULL is no check.
    result.checked = !query.value(11).isNull();
    result.copyText = query.value(10).toString();
    result.accuracy = query.value(11).toDouble();
    return result;
}

QList<SessionHistory::CharacterTally> SessionHistory::tallies(qint64 id) const
{
    QList<CharacterTally> result;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral("SELECT character, sent, right_count, wrong, missed FROM character_scores"
                                 " WHERE session_id = ? ORDER BY character"));
    query.addBindValue(id);
    if (!open_ || !query.exec())
        return result;
    while (query.next())
        result.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt(),
                       query.value(3).toInt(), query.value(4).toInt()});
    return result;
}

// Stores the drill first and then its items, which need its id. A drill without items is kept too,
// and latestDrills() gives it 0 attempts. An item that occurs twice breaks the primary key of
// recognition, and the drill is rolled back with it.
qint64 SessionHistory::addDrill(const QDateTime& finishedAt, int characterWpm, const QList<Recognition>& items,
                                DrillKind kind, int medianMilliseconds)
{
    if (!open_ || readOnly_)
        return -1;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) {
        fail(tr("The drill could not be kept"), db.lastError().text());
        return -1;
    }
    QSqlQuery query(db);
    bool ok = query.prepare(
        QStringLiteral("INSERT INTO drills (finished_at, character_wpm, kind, median_ms) VALUES (?, ?, ?, ?)"));
    query.addBindValue(storedTime(finishedAt));
    query.addBindValue(characterWpm);
    query.addBindValue(DrillKinds::storedName(kind));
    // A negative median means that there is none and is stored as NULL, which is also what the
    // migration leaves in older drills. latestDrills() turns NULL back into -1.
    query.addBindValue(medianMilliseconds >= 0 ? QVariant(medianMilliseconds) : QVariant(QMetaType(QMetaType::Int)));
    ok = ok && query.exec();
    // Read now, because the inserts into recognition below change the connection's last inserted
    // id.
    const qint64 id = ok ? query.lastInsertId().toLongLong() : -1;
    if (ok)
        ok = query.prepare(QStringLiteral(
            "INSERT INTO recognition (drill_id, character, attempts, right_count, median_ms) VALUES (?, ?, ?, ?, ?)"));
    for (const Recognition& item : items) {
        if (!ok)
            break;
        query.addBindValue(id);
        query.addBindValue(text(item.character));
        query.addBindValue(item.attempts);
        query.addBindValue(item.right);
        query.addBindValue(item.medianMilliseconds);
        ok = query.exec();
    }
    if (!ok || !db.commit()) {
        const QString detail = query.lastError().isValid() ? query.lastError().text() : db.lastError().text();
        db.rollback();
        fail(tr("The drill could not be kept"), detail);
        return -1;
    }
    return id;
}

// For each item the inner query finds its newest drill (latest), which picks the row, and its
// oldest (first), which sets the order. With E and T in drill 1, T and K in drill 2 and E in drill
// 3, the result is E from 3, T from 2 and K from 2. The highest drill id counts as the newest,
// since SQLite numbers a new row above the highest id present.
QList<SessionHistory::Recognition> SessionHistory::latestRecognition(DrillKind kind) const
{
    QList<Recognition> result;
    if (!open_)
        return result;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    // Items of one kind only: a character's median is never a word's.
    query.prepare(QStringLiteral(
        "WITH items AS (SELECT r.* FROM recognition r JOIN drills d ON d.id = r.drill_id WHERE d.kind = ?)"
        " SELECT r.character, r.attempts, r.right_count, r.median_ms FROM items r"
        " JOIN (SELECT character, MAX(drill_id) AS latest, MIN(drill_id) AS first FROM items"
        " GROUP BY character) l ON r.character = l.character AND r.drill_id = l.latest"
        " ORDER BY l.first, r.character"));
    query.addBindValue(DrillKinds::storedName(kind));
    if (!query.exec())
        return result;
    while (query.next())
        result.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt(),
                       query.value(3).toInt()});
    return result;
}

// The join is there for the kind: drills of words and call signs keep their items in the same
// column, and a match there would mix their times in.
QList<QPair<qint64, int>> SessionHistory::recognitionTimes(const QString& character) const
{
    QList<QPair<qint64, int>> result;
    if (!open_)
        return result;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral("SELECT r.drill_id, r.median_ms FROM recognition r JOIN drills d ON d.id = r.drill_id"
                                 " WHERE r.character = ? AND d.kind = ? ORDER BY r.drill_id"));
    query.addBindValue(character);
    query.addBindValue(DrillKinds::storedName(DrillKind::Characters));
    if (!query.exec())
        return result;
    while (query.next())
        result.append({query.value(0).toLongLong(), query.value(1).toInt()});
    return result;
}

// The inner query takes the highest id of each kind, and the attempts and right answers are summed
// from that drill's items. A drill without items has NULL sums, which toInt() reads as 0.
QList<SessionHistory::DrillSummary> SessionHistory::latestDrills() const
{
    QList<DrillSummary> result;
    if (!open_)
        return result;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT d.kind, d.finished_at, d.median_ms,"
            " (SELECT SUM(attempts) FROM recognition WHERE drill_id = d.id),"
            " (SELECT SUM(right_count) FROM recognition WHERE drill_id = d.id)"
            " FROM drills d JOIN (SELECT kind, MAX(id) AS latest FROM drills GROUP BY kind) l ON d.id = l.latest")))
        return result;
    while (query.next()) {
        DrillSummary summary;
        summary.kind = DrillKinds::fromStoredName(query.value(0).toString());
        summary.finishedAt = readTime(query.value(1));
        summary.medianMilliseconds = query.value(2).isNull() ? -1 : query.value(2).toInt();
        summary.attempts = query.value(3).toInt();
        summary.right = query.value(4).toInt();
        result.append(summary);
    }
    // The query asks for no order, and the stored names need not sort as the enum does, so the
    // numeric value of kind decides.
    std::sort(result.begin(), result.end(),
              [](const DrillSummary& a, const DrillSummary& b) { return int(a.kind) < int(b.kind); });
    return result;
}

QList<SessionHistory::Confusion> SessionHistory::confusions(qint64 id) const
{
    QList<Confusion> result;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral("SELECT sent, copied, count FROM confusions WHERE session_id = ? ORDER BY sent, copied"));
    query.addBindValue(id);
    if (!open_ || !query.exec())
        return result;
    while (query.next())
        result.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt()});
    return result;
}

QList<SessionHistory::ProgressPoint> SessionHistory::progress() const
{
    QList<ProgressPoint> result;
    if (!open_)
        return result;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, started_at, mode, character_count, accuracy FROM sessions ORDER BY id")))
        return result;
    while (query.next()) {
        ProgressPoint point;
        point.id = query.value(0).toLongLong();
        point.startedAt = readTime(query.value(1));
        point.mode = query.value(2).toString();
        point.characterCount = query.value(3).toInt();
        // The same column serves as flag and figure. An unchecked session gets an accuracy of 0.0,
        // so checked must be looked at before the figure is used.
        point.checked = !query.value(4).isNull();
        point.accuracy = query.value(4).toDouble();
        result.append(point);
    }
    return result;
}

// Adds up the tallies of the newest checked sessions and sorts by the share right: 3 of 4 (0.75)
// comes before 9 of 10 (0.9), and of equal shares the character sent more often comes first. The
// cast is needed because SQLite divides two integers as integers, which would give 0 for a share
// below 1. Characters with nothing sent are left out, so the division is never by zero. A negative
// sessions means no limit to SQLite.
QList<SessionHistory::CharacterAccuracy> SessionHistory::weakestCharacters(int sessions) const
{
    QList<CharacterAccuracy> result;
    if (!open_)
        return result;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT character, SUM(sent) AS s, SUM(right_count) AS r FROM character_scores"
        " WHERE session_id IN (SELECT id FROM sessions WHERE accuracy IS NOT NULL ORDER BY id DESC LIMIT ?)"
        " GROUP BY character HAVING s > 0 ORDER BY CAST(r AS REAL) / s, s DESC, character"));
    query.addBindValue(sessions);
    if (!query.exec())
        return result;
    while (query.next())
        result.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt()});
    return result;
}

// Brings together three sources: the tallies of the last checked sessions, the latest recognition
// times and the pair confused most. The times are not limited by sessions, and the subscript makes
// an entry for a character that was drilled but not sent in those sessions.
PracticeEvidence SessionHistory::practiceEvidence(int sessions) const
{
    PracticeEvidence evidence;
    for (const CharacterAccuracy& c : weakestCharacters(sessions)) {
        CharacterEvidence& character = evidence.characters[c.character];
        character.sent = c.sent;
        character.right = c.right;
    }
    if (!open_)
        return evidence;
    for (const Recognition& r : latestRecognition())
        evidence.characters[r.character].recognitionMilliseconds = r.medianMilliseconds;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral(
        "SELECT sent, copied, SUM(count) AS n FROM confusions"
        " WHERE session_id IN (SELECT id FROM sessions WHERE accuracy IS NOT NULL ORDER BY id DESC LIMIT ?)"
        " GROUP BY sent, copied ORDER BY n DESC, sent, copied LIMIT 1"));
    query.addBindValue(sessions);
    // Without confusions the pair keeps its default. Equal counts are settled by the order of sent
    // and copied, so the answer does not vary from call to call.
    if (query.exec() && query.next()) {
        evidence.confusedSent = query.value(0).toString();
        evidence.confusedCopied = query.value(1).toString();
    }
    return evidence;
}

// Writes row by row as the query delivers them, so a failure on the way can leave part of the
// export in the device, with false as the sign of it. The start times go out as they are stored,
// in UTC.
bool SessionHistory::exportCsv(QIODevice& device) const
{
    if (!open_)
        return false;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT started_at, mode, character_wpm, effective_wpm, character_count, lesson, duration_seconds,"
            " characters_sent, accuracy, sent_text, copy_text FROM sessions ORDER BY id")))
        return false;
    auto writeLine = [&device](const QStringList& fields) {
        // The length is compared in bytes, after the conversion to UTF-8, so a short write, as on
        // a full disk, counts as a failure.
        const QByteArray line = (fields.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
        return device.write(line) == line.size();
    };
    if (!writeLine({"started", "mode", "character wpm", "effective wpm", "character count", "lesson",
                    "duration seconds", "characters sent", "accuracy", "sent text", "copy"}))
        return false;
    while (query.next()) {
        QStringList fields;
        // The eleven columns stand in the order of the header line above. Column 8 is the
        // accuracy; an unchecked session leaves it blank, so that it is not mistaken for a check
        // with nothing right.
        for (int column = 0; column < 11; ++column) {
            const QVariant value = query.value(column);
            if (column == 8)
                fields << (value.isNull() ? QString() : accuracyFigure(value.toDouble()));
            else
                fields << csvField(value.toString());
        }
        if (!writeLine(fields))
            return false;
    }
    return true;
}

// Records an error as fail() does but leaves open_ alone: when a copy or a deletion does not
// succeed, the history can still be used.
bool SessionHistory::refuse(const QString& what, const QString& detail)
{
    error_ = detail.isEmpty() ? what : QStringLiteral("%1: %2").arg(what, detail);
    return false;
}

// Needs a store that is open for writing, and must not be called inside a transaction, where
// SQLite refuses a VACUUM.
QString SessionHistory::keepCopy()
{
    if (!open_ || readOnly_) {
        refuse(tr("The history is not open"), {});
        return {};
    }
    // Named by the time it was taken, beside the file; never over another file.
    const QFileInfo info(fileName_);
    // For history.sqlite the stem is history with the time added, and the suffix is .sqlite. A
    // second copy within the same second gets -2 between the two, the next one -3.
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('-') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString copy = stem + suffix;
    for (int n = 2; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n)
        copy = QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix);
    // SQLite writes a whole, consistent database, the journal's latest
    // writes included, while the file stays in use.
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.prepare(QStringLiteral("VACUUM INTO ?"))) {
        refuse(tr("No copy of the history could be made"), query.lastError().text());
        return {};
    }
    query.addBindValue(copy);
    if (!query.exec()) {
        const QString detail = query.lastError().text();
        // Removes what may have been written before the failure, so that a broken copy is not
        // taken for a good one. The name was free when it was chosen.
        QFile::remove(copy);
        refuse(tr("No copy of the history could be written to %1").arg(copy), detail);
        return {};
    }
    return copy;
}

// Runs the statements in the given order in one transaction. With ids, each statement must have
// one placeholder and runs once for each id; with an empty list it runs once with nothing bound,
// the -1 only giving the loop its single turn. An id that matches no row is no error.
bool SessionHistory::deleteIn(const QStringList& statements, const QList<qint64>& ids)
{
    if (!open_ || readOnly_)
        return refuse(tr("The history is not open"), {});
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction())
        return refuse(tr("The history could not be changed"), db.lastError().text());
    QSqlQuery query(db);
    bool ok = true;
    for (const QString& statement : statements) {
        // Each id once, or the whole statement once.
        const QList<qint64> each = ids.isEmpty() ? QList<qint64>{-1} : ids;
        ok = query.prepare(statement);
        for (const qint64 id : each) {
            if (!ok)
                break;
            if (!ids.isEmpty())
                query.addBindValue(id);
            ok = query.exec();
        }
        if (!ok)
            break;
    }
    if (!ok) {
        const QString detail = query.lastError().text();
        db.rollback();
        return refuse(tr("The history could not be changed"), detail);
    }
    if (!db.commit()) {
        const QString detail = db.lastError().text();
        db.rollback();
        return refuse(tr("The history could not be changed"), detail);
    }
    return true;
}

bool SessionHistory::deleteSessions(const QList<qint64>& ids)
{
    // An empty list must not reach deleteIn(), where it stands for running the statements without
    // ids. Having nothing to delete counts as success when the store is open for writing.
    if (ids.isEmpty())
        return open_ && !readOnly_;
    // A session's checks (its characters and confusions) go with it.
    return deleteIn({QStringLiteral("DELETE FROM character_scores WHERE session_id = ?"),
                     QStringLiteral("DELETE FROM confusions WHERE session_id = ?"),
                     QStringLiteral("DELETE FROM sessions WHERE id = ?")},
                    ids);
}

bool SessionHistory::deleteEverything()
{
    // The tables that refer to others are emptied before those they refer to, so the result does
    // not depend on the cascade. The VACUUM follows the commit because SQLite does not run it
    // inside a transaction, and its result does not change what is returned.
    if (!deleteIn({QStringLiteral("DELETE FROM character_scores"), QStringLiteral("DELETE FROM confusions"),
                   QStringLiteral("DELETE FROM sessions"), QStringLiteral("DELETE FROM recognition"),
                   QStringLiteral("DELETE FROM drills"), QStringLiteral("DELETE FROM sending_practices")},
                  {}))
        return false;
    // What was deleted is not left readable in the file's free pages; a
    // file that cannot be compacted now is still a whole, empty history.
    QSqlQuery(QSqlDatabase::database(connection_, false)).exec(QStringLiteral("VACUUM"));
    return true;
}

// The count gives a row whether or not the session exists, so an unknown id is a plain false. The
// empty optional is left for a closed store or a failed query.
std::optional<bool> SessionHistory::holdsSession(qint64 id) const
{
    if (!open_)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.prepare(QStringLiteral("SELECT count(*) FROM sessions WHERE id = ?")))
        return std::nullopt;
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong() > 0;
}
