// The session journal without a window: every ended session, checked copy,
// drill and sending practice becomes its row of the history; the history is
// opened through the progress module at its first need; a module that cannot
// be used is reported once per run, and a history that cannot be written is
// reported once, left as it is, and given what was kept once it can be; a
// damaged history kept aside and started anew is said once.
#include "history/SessionHistory.h"
#include "keying/FistStatistics.h"
#include "checking/CopyScore.h"
#include "progress/SessionJournal.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(SessionRecord::Mode)

namespace {

// The progress module linked into the test, counting how often it is asked for.
ProgressModuleSource linkedModule(int* asked = nullptr)
{
    return [asked](QString*) {
        if (asked)
            ++*asked;
        return ProgressModule::linked();
    };
}

ProgressModuleSource missingModule(const QString& reason, int* asked = nullptr)
{
    return [reason, asked](QString* error) -> const ProgressModule* {
        if (asked)
            ++*asked;
        *error = reason;
        return nullptr;
    };
}

SessionRecord endedSession(const QString& sentText, SessionRecord::Mode mode = SessionRecord::Mode::RandomGroups)
{
    SessionRecord record;
    record.startedAt = QDateTime(QDate(2024, 3, 9), QTime(18, 30, 5));
    record.mode = mode;
    record.characterWpm = 25;
    record.effectiveWpm = 12;
    record.characterCount = 4;
    record.lesson = QStringLiteral("kmrs");
    record.durationSeconds = 61;
    record.charactersSent = int(sentText.size());
    record.sentText = sentText;
    return record;
}

// A practice of two dots, a dash and the spaces between them, 20 WPM (a 60 ms unit).
SendingPractice::Summary keyedPractice()
{
    using Kind = KeyedInterval::Kind;
    SendingPractice::Summary practice;
    practice.text = QStringLiteral("u ");
    practice.input = QStringLiteral("Paddle, mode B");
    practice.startedAt = QDateTime(QDate(2024, 3, 10), QTime(9, 0));
    practice.seconds = 3;
    for (const KeyedInterval interval : {KeyedInterval{Kind::Dot, 60000}, KeyedInterval{Kind::ElementSpace, 60000},
                                         KeyedInterval{Kind::Dot, 60000}, KeyedInterval{Kind::ElementSpace, 60000},
                                         KeyedInterval{Kind::Dash, 180000}, KeyedInterval{Kind::CharacterSpace, 240000}})
        practice.fist.add(interval);
    return practice;
}

// Holds the history's write lock, as another program writing would.
class WriteLock {
public:
    explicit WriteLock(const QString& fileName)
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
        holder.setDatabaseName(fileName);
        locked_ = holder.open();
        query_ = std::make_unique<QSqlQuery>(holder);
        locked_ = locked_ && query_->exec("BEGIN IMMEDIATE") && query_->exec("DELETE FROM sessions WHERE id < 0");
    }
    ~WriteLock()
    {
        query_->exec("ROLLBACK");
        query_.reset();
        QSqlDatabase::database("holder", false).close();
        QSqlDatabase::removeDatabase("holder");
    }
    bool locked() const { return locked_; }

private:
    std::unique_ptr<QSqlQuery> query_;
    bool locked_ = false;
};

}  // namespace

class SessionJournalTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        fileName = dir.filePath(QString("history-%1.sqlite").arg(++run));
    }

    void sessionKeptAsItsRow_data();
    void sessionKeptAsItsRow();
    void moduleLoadedOnceAtFirstNeed();
    void missingModuleReportedOnceAndNothingWritten();
    void checkedCopyUpdatesTheSessionsRow();
    void failedWriteKeptAndWrittenOnceItCanBe_data();
    void failedWriteKeptAndWrittenOnceItCanBe();
    void unopenedHistoryKeptUntilItOpens();
    void brokenFileReportedAndLeftAsItIs();
    void damagedFileKeptAsideIsSaidOnce();
    void drillKeptOnlyInAnOpenHistory();
    void sendingPracticeKeptWithItsFist();
    void checkOfADeletedSessionGoesWithIt_data();
    void checkOfADeletedSessionGoesWithIt();

private:
    QTemporaryDir dir;
    QString fileName;
    int run = 0;
};

void SessionJournalTest::sessionKeptAsItsRow_data()
{
    QTest::addColumn<SessionRecord::Mode>("mode");
    QTest::addColumn<QString>("name");
    QTest::newRow("random groups") << SessionRecord::Mode::RandomGroups << "Random groups";
    QTest::newRow("word list") << SessionRecord::Mode::WordList << "Word list";
    QTest::newRow("text file") << SessionRecord::Mode::TextFile << "Text file";
}

void SessionJournalTest::sessionKeptAsItsRow()
{
    QFETCH(SessionRecord::Mode, mode);
    QFETCH(QString, name);
    SessionJournal journal(linkedModule(), fileName);
    QSignalSpy changed(&journal, &SessionJournal::HistoryChanged);
    QSignalSpy failed(&journal, &SessionJournal::HistoryFailed);
    QVERIFY(!journal.lastSession());
    QCOMPARE(journal.lastSessionId(), qint64(-1));

    const SessionRecord record = endedSession("kmrs mksr ", mode);
    journal.keepSession(record);
    QVERIFY(journal.lastSessionId() > 0);
    QCOMPARE(journal.lastSession()->sentText, record.sentText);
    QCOMPARE(journal.endedSessions(), 1);
    QCOMPARE(changed.count(), 1);
    QVERIFY(failed.isEmpty());

    // Read back from the file by a history of its own.
    SessionHistory history(fileName);
    QVERIFY(history.open());
    const HistoryStore::Session kept = history.session(journal.lastSessionId());
    QCOMPARE(kept.mode, name);
    QCOMPARE(kept.startedAt, record.startedAt);
    QCOMPARE(kept.characterWpm, 25);
    QCOMPARE(kept.effectiveWpm, 12);
    QCOMPARE(kept.characterCount, 4);
    QCOMPARE(kept.lesson, QString("kmrs"));
    QCOMPARE(kept.durationSeconds, 61);
    QCOMPARE(kept.charactersSent, 10);
    QCOMPARE(kept.sentText, record.sentText);
    QVERIFY(!kept.checked);
}

void SessionJournalTest::moduleLoadedOnceAtFirstNeed()
{
    int asked = 0;
    SessionJournal journal(linkedModule(&asked), fileName);
    // What only reads an open history neither loads the module nor makes the file.
    QCOMPARE(journal.newestRecognition({"k", "m"}, 1000).attempts, 0);
    journal.keepCheck("km", CopyScore::score("km", "km"));
    journal.keepDrill({QDateTime::currentDateTime(), 25, {{"k", 1, 1, 300}}});
    QCOMPARE(asked, 0);
    QVERIFY(!journal.history());
    QVERIFY(!QFile::exists(fileName));

    journal.keepSession(endedSession("km "));
    QCOMPARE(asked, 1);
    QVERIFY(journal.history() && journal.history()->isOpen());
    QVERIFY(QFile::exists(fileName));
    journal.keepSession(endedSession("mk "));
    QCOMPARE(journal.historyForView(), journal.history());
    QCOMPARE(journal.module(), ProgressModule::linked());
    QCOMPARE(asked, 1);
    QCOMPARE(journal.endedSessions(), 2);
}

void SessionJournalTest::missingModuleReportedOnceAndNothingWritten()
{
    const QString reason = QStringLiteral("libdorvane-progress.so is not installed (looked in /nowhere)");
    int asked = 0;
    SessionJournal journal(missingModule(reason, &asked), fileName);
    QSignalSpy failed(&journal, &SessionJournal::HistoryFailed);
    QSignalSpy changed(&journal, &SessionJournal::HistoryChanged);
    journal.keepSession(endedSession("km "));
    QCOMPARE(failed.count(), 1);
    QVERIFY2(failed[0][0].toString().contains(reason), qPrintable(failed[0][0].toString()));
    QVERIFY(failed[0][0].toString().contains("carries on without it"));
    // The session is still the one to check, but it has no row.
    QCOMPARE(journal.lastSession()->sentText, QString("km "));
    QCOMPARE(journal.lastSessionId(), qint64(-1));
    journal.keepCheck("km", CopyScore::score("km ", "km"));
    journal.keepSendingPractice(keyedPractice());
    journal.keepSession(endedSession("mk "));
    QCOMPARE(failed.count(), 1);
    QVERIFY(changed.isEmpty());
    // A window that shows the history gets none, and can say why.
    QVERIFY(!journal.historyForView());
    QVERIFY(!journal.module());
    QCOMPARE(journal.moduleProblem(), reason);
    QCOMPARE(asked, 1);
    QCOMPARE(journal.practiceEvidence(20).characters.size(), 0);
    QVERIFY(!QFileInfo::exists(fileName));

    // A module source that gives no reason still leaves one to tell.
    SessionJournal silent(missingModule(QString()), fileName);
    QVERIFY(!silent.module());
    QCOMPARE(silent.moduleProblem(), QString("the progress module is not there"));
}

void SessionJournalTest::checkedCopyUpdatesTheSessionsRow()
{
    SessionJournal journal(linkedModule(), fileName);
    QSignalSpy changed(&journal, &SessionJournal::HistoryChanged);
    journal.keepSession(endedSession("kmr mmk "));
    const qint64 first = journal.lastSessionId();
    const CopyScore score = CopyScore::score("kmr mmk ", "kmk mk");  // r written as k, one m missed
    journal.keepCheck("kmk mk", score);
    QCOMPARE(changed.count(), 2);

    SessionHistory history(fileName);
    QVERIFY(history.open());
    const HistoryStore::Session kept = history.session(first);
    QVERIFY(kept.checked);
    QCOMPARE(kept.copyText, QString("kmk mk"));
    QCOMPARE(kept.accuracy, score.accuracy());
    QList<HistoryStore::CharacterTally> expected;
    for (auto it = score.counts().cbegin(); it != score.counts().cend(); ++it)
        expected.append({QString(it.key()), it.value().sent, it.value().right, it.value().wrong, it.value().missed});
    const QList<HistoryStore::CharacterTally> tallies = history.tallies(first);
    QCOMPARE(tallies.size(), expected.size());
    for (const HistoryStore::CharacterTally& e : expected) {
        const auto found = std::find_if(tallies.cbegin(), tallies.cend(),
                                        [&](const HistoryStore::CharacterTally& t) { return t.character == e.character; });
        QVERIFY2(found != tallies.cend(), qPrintable(e.character));
        QCOMPARE(found->sent, e.sent);
        QCOMPARE(found->right, e.right);
        QCOMPARE(found->wrong, e.wrong);
        QCOMPARE(found->missed, e.missed);
    }
    const QList<HistoryStore::Confusion> confusions = history.confusions(first);
    QCOMPARE(confusions.size(), 1);
    QCOMPARE(confusions[0].sent, QString("r"));
    QCOMPARE(confusions[0].copied, QString("k"));
    QCOMPARE(confusions[0].count, 1);

    // The next session's check goes on the next session's row; the first keeps its own.
    journal.keepSession(endedSession("sss "));
    const qint64 second = journal.lastSessionId();
    QVERIFY(second > first);
    journal.keepCheck("sss", CopyScore::score("sss ", "sss"));
    QCOMPARE(history.session(second).accuracy, 100.0);
    QCOMPARE(history.session(first).accuracy, score.accuracy());
    QCOMPARE(history.session(first).copyText, QString("kmk mk"));
}

void SessionJournalTest::failedWriteKeptAndWrittenOnceItCanBe_data()
{
    // Which write finds the history locked first.
    QTest::addColumn<QString>("first");
    QTest::newRow("a session") << "session";
    QTest::newRow("a check") << "check";
    QTest::newRow("a sending practice") << "practice";
    QTest::newRow("a drill") << "drill";
}

// A write that fails (another program holds the history's lock) switches
// nothing off: what is not written is kept and written, in the order it
// came, at the next session's end once the lock has gone; the failure is
// said once, and again only after everything was written.
void SessionJournalTest::failedWriteKeptAndWrittenOnceItCanBe()
{
    QFETCH(QString, first);
    SessionJournal journal(linkedModule(), fileName);
    QSignalSpy failed(&journal, &SessionJournal::HistoryFailed);
    const HistoryStore::Drill drill{QDateTime(QDate(2024, 3, 11), QTime(20, 0)), 25, {{"k", 3, 2, 640}},
                                    DrillKind::Characters, 640};
    journal.keepSession(endedSession("km "));
    const qint64 firstId = journal.lastSessionId();
    QVERIFY(firstId > 0);
    {
        WriteLock lock(fileName);
        QVERIFY(lock.locked());
        if (first == "session") {
            journal.keepSession(endedSession("mk "));
            QCOMPARE(journal.lastSessionId(), qint64(-1));
        } else if (first == "check") {
            journal.keepCheck("km", CopyScore::score("km ", "km"));
        } else if (first == "practice") {
            journal.keepSendingPractice(keyedPractice());
        } else {
            journal.keepDrill(drill);
        }
        QCOMPARE(failed.count(), 1);
        QVERIFY2(failed[0][0].toString().contains("could not be kept"), qPrintable(failed[0][0].toString()));
        QVERIFY(failed[0][0].toString().startsWith("The session history cannot be used: "));
        QVERIFY2(failed[0][0].toString().contains("keeps what it has not written"), qPrintable(failed[0][0].toString()));
        QVERIFY(failed[0][0].toString().contains("at the latest when the next session ends"));
        QCOMPARE(journal.sessionsNotWritten(), first == "session" ? 1 : 0);

        // Meanwhile a check, a sending practice and a drill are kept, neither
        // tried nor waited for on the lock, and nothing more is said.
        QElapsedTimer timer;
        timer.start();
        journal.keepCheck(first == "session" ? "mk" : "km", CopyScore::score(first == "session" ? "mk " : "km ", "km"));
        journal.keepSendingPractice(keyedPractice());
        journal.keepDrill(drill);
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(failed.count(), 1);

        // A session's end tries again; with the lock still held it is kept too.
        journal.keepSession(endedSession("rs "));
        QCOMPARE(journal.lastSessionId(), qint64(-1));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(journal.sessionsNotWritten(), first == "session" ? 2 : 1);
    }
    // The lock has gone: the next session's end writes all that was kept, and itself.
    journal.keepSession(endedSession("sr "));
    QVERIFY(journal.lastSessionId() > firstId);
    QCOMPARE(journal.sessionsNotWritten(), 0);
    QCOMPARE(failed.count(), 1);

    SessionHistory history(fileName);
    QVERIFY(history.open());
    QStringList sent;
    for (const HistoryStore::ProgressPoint& point : history.progress())
        sent << history.session(point.id).sentText;
    const QStringList expected = first == "session" ? QStringList{"km ", "mk ", "rs ", "sr "}
                                                    : QStringList{"km ", "rs ", "sr "};
    QCOMPARE(sent, expected);
    // The check is on the row of the session it checked.
    const HistoryStore::ProgressPoint checked = history.progress().at(first == "session" ? 1 : 0);
    QVERIFY(checked.checked);
    QCOMPARE(history.session(checked.id).copyText, first == "session" ? QString("mk") : QString("km"));
    QCOMPARE(history.sendingPractices().size(), first == "practice" ? 2 : 1);
    QCOMPARE(history.latestDrills().size(), 1);
    QCOMPARE(history.latestDrills().at(0).attempts, 3);
    QCOMPARE(history.recognitionTimes("k").size(), first == "drill" ? 2 : 1);

    // Everything written, a new failure is said again.
    {
        WriteLock lock(fileName);
        QVERIFY(lock.locked());
        journal.keepSession(endedSession("kk "));
    }
    QCOMPARE(failed.count(), 2);
    QCOMPARE(journal.sessionsNotWritten(), 1);
}

// A history that cannot even be opened (marked read-only) keeps the
// sessions too, and takes them once it can be written.
void SessionJournalTest::unopenedHistoryKeptUntilItOpens()
{
    {
        SessionJournal maker(linkedModule(), fileName);
        QVERIFY(maker.openHistory());
    }
    QVERIFY(QFile::setPermissions(fileName, QFile::ReadOwner | QFile::ReadGroup));
    SessionJournal journal(linkedModule(), fileName);
    QSignalSpy failed(&journal, &SessionJournal::HistoryFailed);
    journal.keepSession(endedSession("km "));
    journal.keepSession(endedSession("mk "));
    QCOMPARE(failed.count(), 1);
    QVERIFY2(failed[0][0].toString().contains("is read-only"), qPrintable(failed[0][0].toString()));
    QCOMPARE(journal.sessionsNotWritten(), 2);
    QVERIFY(QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner));
    journal.keepSession(endedSession("rs "));
    QCOMPARE(journal.sessionsNotWritten(), 0);
    QVERIFY(journal.lastSessionId() > 0);
    QCOMPARE(failed.count(), 1);
    SessionHistory history(fileName);
    QVERIFY(history.open());
    QCOMPARE(history.progress().size(), 3);
}

void SessionJournalTest::brokenFileReportedAndLeftAsItIs()
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray garbage = QByteArray("not a history ").repeated(100);
    file.write(garbage);
    file.close();

    SessionJournal journal(linkedModule(), fileName);
    QSignalSpy failed(&journal, &SessionJournal::HistoryFailed);
    journal.keepSession(endedSession("km "));
    QCOMPARE(failed.count(), 1);
    QVERIFY2(failed[0][0].toString().contains(fileName), qPrintable(failed[0][0].toString()));
    journal.keepCheck("km", CopyScore::score("km ", "km"));
    journal.keepSession(endedSession("mk "));
    QCOMPARE(failed.count(), 1);
    // The progress window is given the store, not open, to say it cannot be used.
    HistoryStore* shown = journal.historyForView();
    QVERIFY(shown && !shown->isOpen());
    QCOMPARE(failed.count(), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), garbage);
}

// A history that fails SQLite's check is kept aside and a new one started:
// the journal says so once, as a box, and writes on into the new one.
void SessionJournalTest::damagedFileKeptAsideIsSaidOnce()
{
    {
        SessionHistory history(fileName);
        QVERIFY2(history.open(), qPrintable(history.errorString()));
        QVERIFY(history.addSession(SessionHistory::Session{}) > 0);
    }
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() >= 2 * 4096);
    for (int i = 4096 + 8; i < 2 * 4096 - 96; i += 5)  // the second page, past its header
        bytes[i] = char((i * 31) & 0xff);
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    SessionJournal journal(linkedModule(), fileName);
    QSignalSpy failed(&journal, &SessionJournal::HistoryFailed);
    journal.keepSession(endedSession("km "));
    QCOMPARE(failed.count(), 1);
    const QString notice = failed[0][0].toString();
    QVERIFY2(notice.contains(fileName) && notice.contains(fileName + ".damaged"), qPrintable(notice));
    QVERIFY(journal.lastSessionId() > 0);
    journal.keepSession(endedSession("mk "));
    QVERIFY(journal.openHistory());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(journal.sessionsNotWritten(), 0);
    QCOMPARE(journal.history()->progress().size(), 2);
    QFile aside(fileName + ".damaged");
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), bytes);
}

void SessionJournalTest::drillKeptOnlyInAnOpenHistory()
{
    SessionJournal journal(linkedModule(), fileName);
    QSignalSpy changed(&journal, &SessionJournal::HistoryChanged);
    const HistoryStore::Drill drill{QDateTime(QDate(2024, 3, 11), QTime(20, 0)), 25,
                                    {{"k", 3, 2, 640}, {"m", 2, 2, 410}}, DrillKind::Characters, 520};
    // A drill never opens the history itself: the drill's window did, or it is not kept.
    journal.keepDrill(drill);
    QVERIFY(changed.isEmpty());
    QVERIFY(!journal.history());

    QVERIFY(journal.openHistory());
    journal.keepDrill(drill);
    QCOMPARE(changed.count(), 1);
    const QList<HistoryStore::Recognition> kept = journal.history()->latestRecognition();
    QCOMPARE(kept, drill.items);
    const QList<HistoryStore::DrillSummary> drills = journal.history()->latestDrills();
    QCOMPARE(drills.size(), 1);
    QCOMPARE(drills[0].kind, DrillKind::Characters);
    QCOMPARE(drills[0].medianMilliseconds, 520);
    QCOMPARE(drills[0].attempts, 5);

    // Check Copy's word on the newest character comes from it.
    const NewestRecognition newest = journal.newestRecognition({"k", "m"}, 800);
    QCOMPARE(newest.character, QString("m"));
    QCOMPARE(newest.attempts, 2);
    QCOMPARE(newest.right, 2);
    QCOMPARE(newest.medianMilliseconds, 410);
    QCOMPARE(newest.limitMilliseconds, 800);
    QVERIFY(newest.recognised());
    const NewestRecognition undrilled = journal.newestRecognition({"k", "m", "r"}, 800);
    QCOMPARE(undrilled.character, QString("r"));
    QCOMPARE(undrilled.attempts, 0);
    QCOMPARE(journal.newestRecognition({}, 800).character, QString());

    // Words are kept under their own kind and never answer for a character.
    journal.keepDrill({QDateTime::currentDateTime(), 25, {{"mr", 1, 0, 900}}, DrillKind::Words, 900});
    QCOMPARE(journal.history()->latestRecognition(), drill.items);
    QCOMPARE(journal.history()->latestRecognition(DrillKind::Words).size(), 1);
}

void SessionJournalTest::sendingPracticeKeptWithItsFist()
{
    SessionJournal journal(linkedModule(), fileName);
    QSignalSpy changed(&journal, &SessionJournal::HistoryChanged);
    const SendingPractice::Summary practice = keyedPractice();
    journal.keepSendingPractice(practice);
    QCOMPARE(changed.count(), 1);
    const QList<HistoryStore::SendingPractice> kept = journal.history()->sendingPractices();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept[0].decodedText, QString("u "));
    QCOMPARE(kept[0].input, QString("Paddle, mode B"));
    QCOMPARE(kept[0].startedAt, practice.startedAt);
    QCOMPARE(kept[0].durationSeconds, 3);
    QCOMPARE(kept[0].wpm, practice.fist.wpm());
    QCOMPARE(qRound(kept[0].wpm), 20);
    QCOMPARE(kept[0].dashToDot, 3.0);
    // Dot, dash, element, character and word space, in that order.
    const int counts[] = {2, 1, 2, 1, 0};
    const double means[] = {1.0, 3.0, 1.0, 4.0, 0.0};
    for (int k = 0; k < HistoryStore::SendingPractice::Kinds; ++k) {
        QCOMPARE(kept[0].count[k], counts[k]);
        QCOMPARE(kept[0].mean[k], means[k]);
    }
}


void SessionJournalTest::checkOfADeletedSessionGoesWithIt_data()
{
    QTest::addColumn<bool>("afresh");  // the whole history started afresh, else the session deleted
    QTest::newRow("session deleted") << false;
    QTest::newRow("history afresh") << true;
}

// The learner deleted the last session from the history before checking its
// copy: the check has nowhere to go and is let go, not kept as a failed
// write that would be tried, and reported, at every session's end.
void SessionJournalTest::checkOfADeletedSessionGoesWithIt()
{
    QFETCH(bool, afresh);
    SessionJournal journal(linkedModule(), fileName);
    QSignalSpy failed(&journal, &SessionJournal::HistoryFailed);
    journal.keepSession(endedSession("kmr "));
    const qint64 id = journal.lastSessionId();
    QVERIFY(id > 0);
    HistoryStore* history = journal.historyForView();
    QVERIFY(afresh ? history->deleteEverything() : history->deleteSessions({id}));
    journal.keepCheck("kmr", CopyScore::score("kmr ", "kmr"));
    QCOMPARE(failed.count(), 0);
    QVERIFY(history->isOpen());
    // The next session and its check are written as ever.
    journal.keepSession(endedSession("sss "));
    journal.keepCheck("sss", CopyScore::score("sss ", "sss"));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(history->progress().size(), 1);
    QCOMPARE(history->session(journal.lastSessionId()).accuracy, 100.0);
}

QTEST_MAIN(SessionJournalTest)
#include "tst_sessionjournal.moc"
