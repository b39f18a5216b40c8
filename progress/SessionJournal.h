#pragma once

#include "history/HistoryStore.h"
#include "keying/SendingPractice.h"
#include "checking/LessonAdvice.h"
#include "progress/ProgressModule.h"
#include "session/SessionRecord.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>

class CopyScore;

// The learner's record of what was practised: every ended session, the
// check of its copy, each recognition drill and each sending practice, as
// rows of the history, written here as they come. It opens the history the
// first time one is needed, through the progress module, which it loads
// then (so a start loads neither Qt SQL nor Qt Charts). Without the module
// it says so once per run (HistoryFailed) and the trainer carries on
// without a history. A history that cannot be opened or written (locked by
// another program, a full disk) switches nothing off: what was not written
// is kept, in the order it came, and written once the history can be
// written again, tried at every session's end and when a window shows the
// history; the failure is said once (HistoryFailed) until everything kept
// has been written. It also keeps the last ended session, the one Check
// Copy scores.
class SessionJournal : public QObject {
    Q_OBJECT
public:
    // module: how the progress module is reached (empty: ProgressModule::load);
    // fileName: the history's file (empty: HistoryStore::settledFileName(),
    // found, and a history at the former place moved, when it is first needed).
    explicit SessionJournal(ProgressModuleSource module = {}, QString fileName = {}, QObject* parent = nullptr);
    ~SessionJournal() override;

    // The last ended session, as it was sent; none before the first.
    const std::optional<SessionRecord>& lastSession() const { return LastSession; }
    // Sessions ended in this run: tells apart two sessions that sent the same text.
    int endedSessions() const { return EndedSessions; }
    // The last session's row; -1 while it is not written.
    qint64 lastSessionId() const { return LastSessionId; }
    // Sessions ended in this run that are kept to be written.
    int sessionsNotWritten() const;

    // The progress module, loaded at the first call; null once it failed
    // (moduleProblem() says why).
    const ProgressModule* module();
    const QString& moduleProblem() const { return ModuleProblem; }
    // The history store; null until it is first needed, and without the module.
    HistoryStore* history() const { return History.get(); }
    // Opens the history; false when it cannot be used (said once, as a
    // failure to write is).
    bool openHistory();
    // The history for a window that shows it: opened as openHistory() does,
    // and made even when it does not open, so that the window can say so.
    // Null only without the module.
    HistoryStore* historyForView();

    // What weak characters are weighted by, from the history (opened when
    // needed): empty without one.
    PracticeEvidence practiceEvidence(int sessions);
    // The latest drill's word on the lesson's newest character, when the
    // history is open and the character has been drilled.
    NewestRecognition newestRecognition(const QStringList& lesson, int limitMilliseconds) const;

public slots:
    // An ended session becomes the last one and a row of the history, with
    // whatever is still kept written before it.
    void keepSession(const SessionRecord& record);
    // A checked copy of the last session, kept on its row. While the history
    // cannot be written this, a drill and a sending practice are kept
    // without being tried, so that nothing waits on the history meanwhile.
    void keepCheck(const QString& copy, const CopyScore& score);
    // Kept only once the history has been asked for: a drill never opens it.
    void keepDrill(const HistoryStore::Drill& drill);
    void keepSendingPractice(const SendingPractice::Summary& practice);

signals:
    // A row has been written, or its writing tried: what shows the history reads it again.
    void HistoryChanged();
    // The history cannot be used, as the text of a box; once per run. Also
    // what opening the history did of its own that the user is told (a
    // damaged file kept aside and a new one started), once.
    void HistoryFailed(const QString& text);

private:
    // A checked copy, as storeCheck takes it.
    struct Check {
        QString copy;
        double accuracy = 0;
        QList<HistoryStore::CharacterTally> tallies;
        QList<HistoryStore::Confusion> confusions;
    };
    // What is kept until it is written, in the order it came.
    struct Pending {
        enum class Kind { Session, Check, Drill, SendingPractice } kind = Kind::Session;
        HistoryStore::Session session;
        int ordinal = 0;  // the session's place among those ended in this run
        qint64 sessionId = -1;  // a check of a session written already
        std::optional<Check> check;  // a session's check, or the check itself
        HistoryStore::Drill drill;
        HistoryStore::SendingPractice practice;
    };

    void makeHistory(const ProgressModule& progress);
    // The history made, through the module; false without the module (said).
    bool haveHistory();
    // Writes what is kept, in order, up to the first failure (said once);
    // true when nothing is left. tried: the history opened and a write was tried.
    bool writePending(bool* tried = nullptr);
    void keepAndWrite(Pending pending, bool evenWhileFailing);
    bool writeOne(Pending& pending);
    void reportFailure();

    ProgressModuleSource ModuleSource;
    QString FileName;
    bool ModuleAsked = false;
    const ProgressModule* Module = nullptr;
    QString ModuleProblem;
    std::unique_ptr<HistoryStore> History;
    bool ModuleFailureReported = false;
    // The history could not be opened or written, and that has been said.
    bool Failing = false;
    std::deque<Pending> NotWritten;
    std::optional<SessionRecord> LastSession;
    int EndedSessions = 0;
    qint64 LastSessionId = -1;
};
