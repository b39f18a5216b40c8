#include "history/HistoryTidying.h"

namespace {

QString counted(int count, const char* one, const char* many)
{
    return count == 1 ? QStringLiteral("1 %1").arg(QLatin1String(one))
                      : QStringLiteral("%1 %2").arg(count).arg(QLatin1String(many));
}

}  // namespace

QString HistoryTidying::Outcome::text() const
{
    if (done)
        return QStringLiteral("Done. The history as it was is kept in %1.").arg(copy);
    if (copy.isEmpty())
        return QStringLiteral("Nothing was changed: %1.").arg(problem);
    return QStringLiteral("The history could not be changed: %1. It is as it was; a copy is kept in %2.")
        .arg(problem, copy);
}

template <typename Change>
HistoryTidying::Outcome HistoryTidying::afterCopy(Change change)
{
    Outcome outcome;
    outcome.copy = history_.keepCopy();
    if (outcome.copy.isEmpty()) {
        outcome.problem = history_.errorString();
        return outcome;
    }
    outcome.done = change();
    if (!outcome.done)
        outcome.problem = history_.errorString();
    return outcome;
}

HistoryTidying::Outcome HistoryTidying::deleteSessions(const QList<qint64>& ids)
{
    if (ids.isEmpty())
        return {false, {}, QStringLiteral("no session is chosen")};
    return afterCopy([&] { return history_.deleteSessions(ids); });
}

HistoryTidying::Outcome HistoryTidying::startAfresh()
{
    return afterCopy([&] { return history_.deleteEverything(); });
}

QString HistoryTidying::deleteQuestion(int sessions)
{
    return QStringLiteral("Delete %1 and %2 checks from the history? A copy of the whole history as it is now is "
                          "kept beside it first.")
        .arg(counted(sessions, "chosen session", "chosen sessions"),
             sessions == 1 ? QStringLiteral("its") : QStringLiteral("their"));
}

QString HistoryTidying::afreshQuestion(int sessions, int sendingPractices)
{
    return QStringLiteral("Start the history afresh? Its %1, every drill and its %2 are taken out of it. A copy of "
                          "the whole history as it is now is kept beside it first.")
        .arg(counted(sessions, "session", "sessions"),
             counted(sendingPractices, "sending practice", "sending practices"));
}
