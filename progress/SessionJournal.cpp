/*
 * Queues what a run produces and writes it to the history store from the front, in the order it
 * was kept. The keep methods add Pending entries, and writePending() removes one only after
 * writeOne() has dealt with it, so a failure leaves that entry and those behind it for a later
 * try. The module is loaded and the store made when first needed. EndedSessions and LastSessionId
 * tie a check to the session that ended last, and Failing both silences repeated reports and holds
 * back retries until the queue has been emptied.
 */
#include "progress/SessionJournal.h"

#include "checking/CopyScore.h"

#include <algorithm>
#include <cstdio>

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

SessionJournal::~SessionJournal()
{
    // Nothing at closing waits on a locked history: what it never took is said.
    if (const int sessions = sessionsNotWritten(); sessions > 0 || !NotWritten.empty()) {
        const QString lost = QStringLiteral("dorvane-trainer: the session history could not be written: %1; %2 of this "
                                            "run %3 not in it.\n")
                                 .arg(History ? History->errorString() : ModuleProblem,
                                      sessions == 1 ? QStringLiteral("1 session")
                                                    : QStringLiteral("%1 sessions").arg(sessions),
                                      sessions == 1 ? QStringLiteral("is") : QStringLiteral("are"));
        // Lost sessions take precedence and are counted; the other kinds are named, without a
        // number, only when no session is lost.
        if (sessions > 0)
            std::fputs(lost.toLocal8Bit().constData(), stderr);
        else
            std::fputs("dorvane-trainer: the session history could not be written: a checked copy, drill or sending "
                       "practice of this run is not in it.\n",
                       stderr);
    }
}

const ProgressModule* SessionJournal::module()
{
    // Asked once per journal: the flag is set before the attempt, so a failed load is not repeated
    // and its reason stays in ModuleProblem for later messages.
    if (!ModuleAsked) {
        ModuleAsked = true;
        Module = ModuleSource ? ModuleSource(&ModuleProblem) : ProgressModule::load(&ModuleProblem);
        if (!Module && ModuleProblem.isEmpty())
            ModuleProblem = tr("the progress module is not there");
    }
    return Module;
}

// A session already written but still waiting for its check has become a Check entry, so it is not
// counted as lost.
int SessionJournal::sessionsNotWritten() const
{
    return int(std::count_if(NotWritten.cbegin(), NotWritten.cend(),
                             [](const Pending& p) { return p.kind == Pending::Kind::Session; }));
}

// True means only that a store object exists, not that it is open; openHistory() goes that step
// further. A missing module is reported from here.
bool SessionJournal::haveHistory()
{
    if (History)
        return true;
    const ProgressModule* progress = module();
    if (!progress) {
        reportFailure();
        return false;
    }
    makeHistory(*progress);
    return true;
}

bool SessionJournal::openHistory()
{
    if (!haveHistory())
        return false;
    // Asked at each use instead of being remembered here, so a history that could not be opened
    // before gets another chance.
    if (History->open()) {
        // What opening did of its own (a damaged file kept aside), said once.
        if (const QString notice = History->takeNotice(); !notice.isEmpty())
            emit HistoryFailed(notice);
        return true;
    }
    reportFailure();
    return false;
}

// A store that could not be opened is still returned, so the caller must not take a non-null
// result as an open history. Without a module the result is null.
HistoryStore* SessionJournal::historyForView()
{
    // A window that shows the history shows what was kept, too.
    if (openHistory())
        writePending();
    if (!History && module())
        makeHistory(*module());
    return History.get();
}

void SessionJournal::makeHistory(const ProgressModule& progress)
{
    // The default name is settled only when a store is about to be made, and only if the
    // constructor was given none.
    if (FileName.isEmpty())
        FileName = HistoryStore::settledFileName();
    History = progress.history(FileName);
}

// The two failures are silenced differently. A missing module is reported once for good, as it is
// not loaded again; a store's failure is reported once until writePending() empties the queue and
// clears Failing.
void SessionJournal::reportFailure()
{
    if (!History) {
        if (ModuleFailureReported)
            return;
        ModuleFailureReported = true;
        emit HistoryFailed(tr("The session history cannot be used: %1.\n\nThe trainer carries on without it "
                              "and leaves the file as it is.")
                               .arg(ModuleProblem));
        return;
    }
    if (Failing)
        return;
    Failing = true;
    emit HistoryFailed(tr("The session history cannot be used: %1.\n\nThe trainer carries on and keeps "
                          "what it has not written (sessions, checked copies, drills, sending practice): "
                          "it writes them once the history can be written again, at the latest when the "
                          "next session ends.")
                           .arg(History->errorString()));
}

// True means the entry is finished with and may leave the queue, false that it must stay. The
// entry is taken by reference because a half-written one is changed in place.
bool SessionJournal::writeOne(Pending& pending)
{
    switch (pending.kind) {
    case Pending::Kind::Session: {
        const qint64 id = History->addSession(pending.session);
        if (id < 0)
            return false;
        // Only the session that ended last can still receive a new check. With sessions 4 and 5
        // queued, writing 4 leaves LastSessionId at -1 and writing 5 sets it.
        if (pending.ordinal == EndedSessions)
            LastSessionId = id;
        if (!pending.check)
            return true;
        // Written, but not its check yet: that is what is left of it.
        pending.kind = Pending::Kind::Check;
        // With the kind changed and the id stored, a retry after a failed check writes the check
        // alone; otherwise the session would be added a second time.
        pending.sessionId = id;
        return writeOne(pending);
    }
    case Pending::Kind::Check:
        // A session deleted from the history takes its check with it.
        if (History->holdsSession(pending.sessionId) == false)
            return true;
        return History->storeCheck(pending.sessionId, pending.check->copy, pending.check->accuracy,
                                   pending.check->tallies, pending.check->confusions);
    case Pending::Kind::Drill:
        return History->addDrill(pending.drill.finishedAt, pending.drill.characterWpm, pending.drill.items,
                                 pending.drill.kind, pending.drill.medianMilliseconds) >= 0;
    case Pending::Kind::SendingPractice:
        return History->addSendingPractice(pending.practice) >= 0;
    }
    return false;
}

// True means nothing is left to write, also when the queue was empty from the start. tried is set
// once the history is open, whatever follows: if the second of three entries fails, the first is
// in, two remain, tried is true and the result is false.
bool SessionJournal::writePending(bool* tried)
{
    if (NotWritten.empty())
        return true;
    if (!openHistory())
        return false;
    if (tried)
        *tried = true;
    while (!NotWritten.empty()) {
        if (!writeOne(NotWritten.front())) {
            reportFailure();
            return false;
        }
        NotWritten.pop_front();
    }
    // Everything kept is in: a later failure is said again.
    Failing = false;
    return true;
}

// Opens the history but does not write the queue, so entries still waiting are not part of the
// evidence.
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
    // Reads only a history that is already open, as this method neither makes nor opens one.
    // Otherwise the result carries the limit but no character.
    if (lesson.isEmpty() || !History || !History->isOpen())
        return newest;
    newest.character = lesson.last();
    // A character without a recorded recognition keeps the default figures beside its name.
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
    // Reset before the early return below, so that a check made after this session cannot be
    // stored with the previous one.
    LastSessionId = -1;
    if (!haveHistory())
        return;
    Pending pending;
    pending.kind = Pending::Kind::Session;
    pending.ordinal = EndedSessions;
    HistoryStore::Session& session = pending.session;
    session.startedAt = record.startedAt;
    session.mode = modeName(record.mode);
    session.characterWpm = record.characterWpm;
    session.effectiveWpm = record.effectiveWpm;
    session.characterCount = record.characterCount;
    session.lesson = record.lesson;
    session.durationSeconds = record.durationSeconds;
    session.charactersSent = record.charactersSent;
    session.sentText = record.sentText;
    // A session's end is when what is kept is tried again, whatever failed before.
    keepAndWrite(std::move(pending), true);
}

void SessionJournal::keepCheck(const QString& copy, const CopyScore& score)
{
    // Without an ended session there is nothing to attach a check to, and a check does not load
    // the module by itself.
    if (!LastSession || !History)
        return;
    Check check;
    check.copy = copy;
    check.accuracy = score.accuracy();
    for (auto it = score.counts().cbegin(); it != score.counts().cend(); ++it)
        check.tallies.append({QString(it.key()), it.value().sent, it.value().right, it.value().wrong, it.value().missed});
    for (auto it = score.confusions().cbegin(); it != score.confusions().cend(); ++it)
        check.confusions.append({QString(it.key().first), QString(it.key().second), it.value()});
    // The last session still kept takes its check along; a second check replaces the first.
    for (Pending& pending : NotWritten)
        if (pending.kind == Pending::Kind::Session && pending.ordinal == EndedSessions) {
            // The return must follow at once, since check has been moved from. Nothing is written
            // here: the check goes in when its session does.
            pending.check = std::move(check);
            return;
        }
    // Not queued and without an id, the session never reached the history, so its check has no
    // place there.
    if (LastSessionId < 0)
        return;
    Pending pending;
    pending.kind = Pending::Kind::Check;
    pending.sessionId = LastSessionId;
    pending.check = std::move(check);
    keepAndWrite(std::move(pending), false);
}

// Kept after whatever is not yet written, then written as far as it can be;
// evenWhileFailing tries again though the last write failed.
void SessionJournal::keepAndWrite(Pending pending, bool evenWhileFailing)
{
    NotWritten.push_back(std::move(pending));
    bool tried = false;
    // While Failing is set, checks and drills only join the queue; keepSession() passes true and
    // so brings about the next attempt.
    if (evenWhileFailing || !Failing)
        writePending(&tried);
    // Goes by tried rather than by success, because entries ahead of a failed one may have been
    // written and views should show them.
    if (tried)
        emit HistoryChanged();
}

void SessionJournal::keepDrill(const HistoryStore::Drill& drill)
{
    // A drill is kept only in a history already asked for: it never opens one.
    if (!History)
        return;
    Pending pending;
    pending.kind = Pending::Kind::Drill;
    pending.drill = drill;
    keepAndWrite(std::move(pending), false);
}

void SessionJournal::keepSendingPractice(const SendingPractice::Summary& practice)
{
    if (!haveHistory())
        return;
    using Kind = KeyedInterval::Kind;
    Pending pending;
    pending.kind = Pending::Kind::SendingPractice;
    HistoryStore::SendingPractice& record = pending.practice;
    record.startedAt = practice.startedAt;
    record.input = practice.input;
    record.durationSeconds = practice.seconds;
    record.decodedText = practice.text;
    record.wpm = practice.fist.wpm();
    record.dashToDot = practice.fist.dashToDot();
    // The order fixes which kind each index of mean, spread and count stands for, and the list
    // must have as many entries as Kinds.
    const Kind kinds[] = {Kind::Dot, Kind::Dash, Kind::ElementSpace, Kind::CharacterSpace, Kind::WordSpace};
    for (int k = 0; k < HistoryStore::SendingPractice::Kinds; ++k) {
        const FistStatistics::Measure m = practice.fist.measure(kinds[k]);
        record.mean[k] = m.mean;
        record.spread[k] = m.spread;
        record.count[k] = m.count;
    }
    NotWritten.push_back(std::move(pending));
    // After an earlier failure the practice just waits in the queue for a later attempt.
    if (!Failing && writePending())
        emit HistoryChanged();
}
