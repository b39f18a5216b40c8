#pragma once

#include "history/HistoryStore.h"
#include "keying/SendingPractice.h"
#include "progress/LessonAdvice.h"
#include "progress/ProgressModule.h"
#include "session/SessionRecord.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class CopyScore;

// The learner's record of what was practised: every ended session, the
// check of its copy, each recognition drill and each sending practice, as
// rows of the history, written here as they come. It opens the history the
// first time one is needed, through the progress module, which it loads
// then (so a start loads neither Qt SQL nor Qt Charts); when the module or
// the history cannot be used it says so once per run (HistoryFailed) and the
// trainer carries on without it. It also keeps the last ended session, the
// one Check Copy scores.
class SessionJournal : public QObject {
    Q_OBJECT
public:
    // module: how the progress module is reached (empty: ProgressModule::load);
    // fileName: the history's file (empty: HistoryStore::defaultFileName(),
    // found when it is first needed).
    explicit SessionJournal(ProgressModuleSource module = {}, QString fileName = {}, QObject* parent = nullptr);
    ~SessionJournal() override;

    // The last ended session, as it was sent; none before the first.
    const std::optional<SessionRecord>& lastSession() const { return LastSession; }
    // Sessions ended in this run: tells apart two sessions that sent the same text.
    int endedSessions() const { return EndedSessions; }
    // The last session's row; -1 while it is not kept.
    qint64 lastSessionId() const { return LastSessionId; }

    // The progress module, loaded at the first call; null once it failed
    // (moduleProblem() says why).
    const ProgressModule* module();
    const QString& moduleProblem() const { return ModuleProblem; }
    // The history store; null until it is first needed, and without the module.
    HistoryStore* history() const { return History.get(); }
    // Opens the history; false when it cannot be used (said once per run)
    // or has been found unusable before.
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
    // An ended session becomes the last one and a row of the history.
    void keepSession(const SessionRecord& record);
    // A checked copy of the last session, kept on its row.
    void keepCheck(const QString& copy, const CopyScore& score);
    void keepDrill(const HistoryStore::Drill& drill);
    void keepSendingPractice(const SendingPractice::Summary& practice);

signals:
    // A row has been written, or its writing tried: what shows the history reads it again.
    void HistoryChanged();
    // The history cannot be used, as the text of a box; once per run.
    void HistoryFailed(const QString& text);

private:
    void makeHistory(const ProgressModule& progress);
    void reportFailure();

    ProgressModuleSource ModuleSource;
    QString FileName;
    bool ModuleAsked = false;
    const ProgressModule* Module = nullptr;
    QString ModuleProblem;
    std::unique_ptr<HistoryStore> History;
    bool FailureReported = false;
    std::optional<SessionRecord> LastSession;
    int EndedSessions = 0;
    qint64 LastSessionId = -1;
};
