#pragma once

#include "history/HistoryStore.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// Tidying the history: chosen sessions deleted, or the history started
// afresh. Either keeps a copy of the whole history beside its file first
// and changes nothing when that copy cannot be written.
class HistoryTidying {
    Q_DECLARE_TR_FUNCTIONS(HistoryTidying)

public:
    struct Outcome {
        bool done = false;
        QString copy;     // the copy kept, when one was written
        QString problem;  // why nothing was changed, or what failed after the copy
        // What the learner is told afterwards.
        QString text() const;
    };

    explicit HistoryTidying(HistoryStore& history) : history_(history) {}

    Outcome deleteSessions(const QList<qint64>& ids);
    Outcome startAfresh();

    // The confirmations' questions.
    static QString deleteQuestion(int sessions);
    static QString afreshQuestion(int sessions, int sendingPractices);

private:
    template <typename Change>
    Outcome afterCopy(Change change);

    HistoryStore& history_;
};
