#include "progress/SessionJournal.h"

#include "progress/CopyScore.h"

namespace {

QString modeName(SessionRecord::Mode mode)
{
    switch (mode) {
    case SessionRecord::Mode::RandomGroups:
        return QStringLiteral("Random groups");
    case SessionRecord::Mode::WordList:
        return QStringLiteral("Word list");
    case SessionRecord::Mode::TextFile:
        return QStringLiteral("Text file");
    }
    return {};
}

}  // namespace

SessionJournal::SessionJournal(ProgressModuleSource module, QString fileName, QObject* parent)
    : QObject(parent), ModuleSource(std::move(module)), FileName(std::move(fileName))
{
}

SessionJournal::~SessionJournal() = default;

const ProgressModule* SessionJournal::module()
{
    if (!ModuleAsked) {
        ModuleAsked = true;
        Module = ModuleSource ? ModuleSource(&ModuleProblem) : ProgressModule::load(&ModuleProblem);
        if (!Module && ModuleProblem.isEmpty())
            ModuleProblem = QStringLiteral("the progress module is not there");
    }
    return Module;
}

bool SessionJournal::openHistory()
{
    if (FailureReported)
        return false;
    if (!History) {
        const ProgressModule* progress = module();
        if (!progress) {
            reportFailure();
            return false;
        }
        makeHistory(*progress);
    }
    if (History->open())
        return true;
    reportFailure();
    return false;
}

HistoryStore* SessionJournal::historyForView()
{
    openHistory();
    if (!History && module())
        makeHistory(*module());
    return History.get();
}

void SessionJournal::makeHistory(const ProgressModule& progress)
{
    if (FileName.isEmpty())
        FileName = HistoryStore::defaultFileName();
    History = progress.history(FileName);
}

void SessionJournal::reportFailure()
{
    if (FailureReported)
        return;
    FailureReported = true;
    emit HistoryFailed(QStringLiteral("The session history cannot be used: %1.\n\nThe trainer carries on without it "
                                      "and leaves the file as it is.")
                           .arg(History ? History->errorString() : ModuleProblem));
}

PracticeEvidence SessionJournal::practiceEvidence(int sessions)
{
    // Without a history every character keeps its usual weight.
    PracticeEvidence evidence;
    if (openHistory())
        evidence = History->practiceEvidence(sessions);
    return evidence;
}

NewestRecognition SessionJournal::newestRecognition(const QStringList& lesson, int limitMilliseconds) const
{
    NewestRecognition newest;
    newest.limitMilliseconds = limitMilliseconds;
    if (lesson.isEmpty() || !History || !History->isOpen())
        return newest;
    newest.character = lesson.last();
    for (const HistoryStore::Recognition& r : History->latestRecognition())
        if (r.character == newest.character) {
            newest.attempts = r.attempts;
            newest.right = r.right;
            newest.medianMilliseconds = r.medianMilliseconds;
        }
    return newest;
}

void SessionJournal::keepSession(const SessionRecord& record)
{
    // The text as sent, whatever the copy display was cleared to meanwhile.
    LastSession = record;
    EndedSessions += 1;
    LastSessionId = -1;
    if (!openHistory())
        return;
    HistoryStore::Session session;
    session.startedAt = record.startedAt;
    session.mode = modeName(record.mode);
    session.characterWpm = record.characterWpm;
    session.effectiveWpm = record.effectiveWpm;
    session.characterCount = record.characterCount;
    session.lesson = record.lesson;
    session.durationSeconds = record.durationSeconds;
    session.charactersSent = record.charactersSent;
    session.sentText = record.sentText;
    LastSessionId = History->addSession(session);
    if (LastSessionId < 0)
        reportFailure();
    emit HistoryChanged();
}

void SessionJournal::keepCheck(const QString& copy, const CopyScore& score)
{
    if (LastSessionId < 0 || !History || !History->isOpen())
        return;
    QList<HistoryStore::CharacterTally> tallies;
    for (auto it = score.counts().cbegin(); it != score.counts().cend(); ++it)
        tallies.append({QString(it.key()), it.value().sent, it.value().right, it.value().wrong, it.value().missed});
    QList<HistoryStore::Confusion> confusions;
    for (auto it = score.confusions().cbegin(); it != score.confusions().cend(); ++it)
        confusions.append({QString(it.key().first), QString(it.key().second), it.value()});
    if (!History->storeCheck(LastSessionId, copy, score.accuracy(), tallies, confusions))
        reportFailure();
    emit HistoryChanged();
}

void SessionJournal::keepDrill(const HistoryStore::Drill& drill)
{
    // A drill is kept only in a history already open: it never opens one.
    if (!History || !History->isOpen())
        return;
    History->addDrill(drill.finishedAt, drill.characterWpm, drill.items, drill.kind, drill.medianMilliseconds);
    emit HistoryChanged();
}

void SessionJournal::keepSendingPractice(const SendingPractice::Summary& practice)
{
    if (!openHistory())
        return;
    using Kind = KeyedInterval::Kind;
    HistoryStore::SendingPractice record;
    record.startedAt = practice.startedAt;
    record.input = practice.input;
    record.durationSeconds = practice.seconds;
    record.decodedText = practice.text;
    record.wpm = practice.fist.wpm();
    record.dashToDot = practice.fist.dashToDot();
    const Kind kinds[] = {Kind::Dot, Kind::Dash, Kind::ElementSpace, Kind::CharacterSpace, Kind::WordSpace};
    for (int k = 0; k < HistoryStore::SendingPractice::Kinds; ++k) {
        const FistStatistics::Measure m = practice.fist.measure(kinds[k]);
        record.mean[k] = m.mean;
        record.spread[k] = m.spread;
        record.count[k] = m.count;
    }
    if (History->addSendingPractice(record) < 0) {
        reportFailure();
        return;
    }
    emit HistoryChanged();
}
