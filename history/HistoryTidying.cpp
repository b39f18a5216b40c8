/*
 * Words the confirmations and results of tidying the history and runs the change itself. Both
 * changes go through afterCopy(), which asks the store for a copy first and calls the change only
 * when it got a name back. The Outcome it returns carries enough for text() to choose among three
 * messages.
 */
#include "history/HistoryTidying.h"

#include <QCoreApplication>

namespace {

// "1 session" or "3 sessions": the two texts whole, for the translators.
QString counted(int count, const char* one, const char* many)
{
    // The singular is for exactly 1; a count of 0 gives "0 sessions". The callers mark both texts
    // with QT_TR_NOOP, since the translation tools do not find a text passed in a variable.
    return count == 1 ? QCoreApplication::translate("HistoryTidying", one)
                      : QCoreApplication::translate("HistoryTidying", many).arg(count);
}

}  // namespace

QString HistoryTidying::Outcome::text() const
{
    if (done)
        return HistoryTidying::tr("Done. The history as it was is kept in %1.").arg(copy);
    if (copy.isEmpty())
        return HistoryTidying::tr("Nothing was changed: %1.").arg(problem);
    return HistoryTidying::tr("The history could not be changed: %1. It is as it was; a copy is kept in %2.")
        .arg(problem, copy);
}

template <typename Change>
HistoryTidying::Outcome HistoryTidying::afterCopy(Change change)
{
    Outcome outcome;
    outcome.copy = history_.keepCopy();
    if (outcome.copy.isEmpty()) {
        // Read straight after the failing call, before another call can replace it.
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
    // Checked before afterCopy(), so that an empty choice does not leave a copy behind.
    if (ids.isEmpty())
        return {false, {}, tr("no session is chosen")};
    return afterCopy([&] { return history_.deleteSessions(ids); });
}

HistoryTidying::Outcome HistoryTidying::startAfresh()
{
    return afterCopy([&] { return history_.deleteEverything(); });
}

QString HistoryTidying::deleteQuestion(int sessions)
{
    if (sessions == 1)
        return tr("Delete 1 chosen session and its checks from the history? A copy of the whole history as it is "
                  "now is kept beside it first.");
    return tr("Delete %1 chosen sessions and their checks from the history? A copy of the whole history as it is "
              "now is kept beside it first.")
        .arg(sessions);
}

QString HistoryTidying::afreshQuestion(int sessions, int sendingPractices)
{
    return tr("Start the history afresh? Its %1, every drill and its %2 are taken out of it. A copy of "
              "the whole history as it is now is kept beside it first.")
        .arg(counted(sessions, QT_TR_NOOP("1 session"), QT_TR_NOOP("%1 sessions")),
             counted(sendingPractices, QT_TR_NOOP("1 sending practice"), QT_TR_NOOP("%1 sending practices")));
}
