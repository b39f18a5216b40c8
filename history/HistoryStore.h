#pragma once

#include "practice/CharacterWeights.h"
#include "practice/DrillKinds.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class QIODevice;

// The learner's history of ended sessions, checks of copy, recognition drills
// and sending practices, as the window and the renderer use it. The one
// implementation, SessionHistory, keeps it in SQLite; the program reaches it
// through the progress module (ProgressModule), loaded when first needed, so
// that starting the trainer does not load the database code.
class HistoryStore {
public:
    struct Session {
        qint64 id = -1;
        QDateTime startedAt;   // local time of the session's end minus its duration
        QString mode;          // "Random groups", "Word list" or "Text file"
        int characterWpm = 0;
        int effectiveWpm = 0;
        int characterCount = 0;
        QString lesson;        // the lesson's characters in order
        int durationSeconds = 0;
        int charactersSent = 0;
        QString sentText;
        bool checked = false;  // the copy, accuracy and counts below are set
        QString copyText;
        double accuracy = 0.0;  // per cent
    };

    struct CharacterTally {
        QString character;  // " " is the word space
        int sent = 0;
        int right = 0;
        int wrong = 0;
        int missed = 0;
    };

    // A sent character copied as another, and how often in one check.
    struct Confusion {
        QString sent;
        QString copied;
        int count = 0;
    };

    // One item of a recognition drill (a character, a word or a call sign):
    // how often it came, how often it was typed right and the median time
    // from the end of its sound to the (first) key.
    struct Recognition {
        QString character;
        int attempts = 0;
        int right = 0;
        int medianMilliseconds = 0;
        double accuracy() const { return attempts > 0 ? 100.0 * right / attempts : 0.0; }
        bool operator==(const Recognition&) const = default;
    };

    // A whole drill: its items' counts summed, the median of all its answers
    // (-1 for a drill kept before that was kept).
    struct DrillSummary {
        DrillKind kind = DrillKind::Characters;
        QDateTime finishedAt;
        int attempts = 0;
        int right = 0;
        int medianMilliseconds = -1;
        double accuracy() const { return attempts > 0 ? 100.0 * right / attempts : 0.0; }
    };

    // A finished drill as it is kept: its items under the drill's kind and
    // the median of all its answers.
    struct Drill {
        QDateTime finishedAt;
        int characterWpm = 0;
        QList<Recognition> items;
        DrillKind kind = DrillKind::Characters;
        int medianMilliseconds = -1;
    };

    // One chart point per session, numbers only.
    struct ProgressPoint {
        qint64 id = -1;
        QDateTime startedAt;
        QString mode;
        int characterCount = 0;
        bool checked = false;
        double accuracy = 0.0;
    };

    struct CharacterAccuracy {
        QString character;
        int sent = 0;
        int right = 0;
        double accuracy() const { return sent > 0 ? 100.0 * right / sent : 0.0; }
    };

    // One sending practice: the fist as measured, in units (see FistStatistics).
    struct SendingPractice {
        qint64 id = -1;
        QDateTime startedAt;  // local time of the first key-down
        QString input;        // "Straight key", "Paddle, mode A" or "Paddle, mode B"
        int durationSeconds = 0;
        QString decodedText;
        double wpm = 0.0;
        double dashToDot = 0.0;
        // Dot, dash, element, character and word space, in that order.
        static constexpr int Kinds = 5;
        double mean[Kinds] = {};
        double spread[Kinds] = {};
        int count[Kinds] = {};
    };

    // The file in the user's data folder (UserDataFolder), beside the
    // user's word lists.
    static QString defaultFileName();
    // Where the history was kept before: the data folder named after the
    // program's title ("Pardune Morse Trainer").
    static QString formerFileName();
    // The file to use: defaultFileName(), a history at the former place
    // moved there first (once, with its journal); the former file itself
    // when it cannot be moved, so that nothing kept is lost from sight.
    static QString settledFileName();
    // The file to read without changing anything: defaultFileName() when
    // it is there, else the former file when that is.
    static QString existingFileName();

    virtual ~HistoryStore() = default;

    // Opens, creates or migrates the store; false with errorString() set.
    // A file that fails SQLite's quick check is never written into: it is
    // kept aside under a new name and a new store is started (takeNotice()).
    virtual bool open() = 0;
    virtual bool isOpen() const = 0;
    virtual QString errorString() const = 0;

    // The new session's id, or -1 with errorString() set.
    virtual qint64 addSession(const Session& session) = 0;
    virtual bool storeCheck(qint64 id, const QString& copyText, double accuracy,
                            const QList<CharacterTally>& tallies, const QList<Confusion>& confusions = {}) = 0;

    // A finished drill, one transaction; its id, or -1 with errorString() set.
    virtual qint64 addDrill(const QDateTime& finishedAt, int characterWpm, const QList<Recognition>& items,
                            DrillKind kind = DrillKind::Characters, int medianMilliseconds = -1) = 0;
    // Per item, its latest result in drills of that kind, in the order the
    // items were first drilled. Characters (the default) are what the advice,
    // the weights and the chart read: words and call signs never count there.
    virtual QList<Recognition> latestRecognition(DrillKind kind = DrillKind::Characters) const = 0;
    // The latest drill of each kind drilled, in the order of DrillKind.
    virtual QList<DrillSummary> latestDrills() const = 0;
    // Every character drill's median for one character, oldest first: (drill id, milliseconds).
    virtual QList<QPair<qint64, int>> recognitionTimes(const QString& character) const = 0;

    virtual Session session(qint64 id) const = 0;
    virtual QList<CharacterTally> tallies(qint64 id) const = 0;
    virtual QList<Confusion> confusions(qint64 id) const = 0;
    virtual QList<ProgressPoint> progress() const = 0;
    // Per-character accuracy over the last `sessions` checked sessions, weakest first.
    virtual QList<CharacterAccuracy> weakestCharacters(int sessions) const = 0;
    // What weak characters are weighted by: accuracy over the last
    // `sessions` checked sessions and the pair confused most in them.
    virtual PracticeEvidence practiceEvidence(int sessions) const = 0;
    // The new practice's id, or -1 with errorString() set.
    virtual qint64 addSendingPractice(const SendingPractice& practice) = 0;
    // Every practice kept, oldest first.
    virtual QList<SendingPractice> sendingPractices() const = 0;
    // Every session as CSV (RFC 4180, UTF-8, a header line).
    virtual bool exportCsv(QIODevice& device) const = 0;

    // Tidying. A copy of the whole history as it stands, written beside its
    // file under a name of its own ("history-2027-01-04-153000.sqlite");
    // the copy's name, or "" with errorString() set. The store stays open.
    virtual QString keepCopy() = 0;
    // The sessions with these ids, their checks with them, in one
    // transaction; false with errorString() set (the store stays open).
    virtual bool deleteSessions(const QList<qint64>& ids) = 0;
    // Every session, check, drill and sending practice, in one transaction:
    // the history starts afresh in the same file.
    virtual bool deleteEverything() = 0;
    // Whether a session is kept; none when the history cannot say.
    virtual std::optional<bool> holdsSession(qint64 id) const = 0;

    // Opens an existing store for reading only, as it is: nothing in the
    // file or beside it is written or made (no migration, no journal mode),
    // a file marked read-only is read as well, and an older schema reads as
    // the current one. Every write then fails. False with errorString() set.
    virtual bool openForReading() = 0;
    // What open() did of its own that the user is to be told (a damaged file
    // kept aside and a new one started); given once, then "".
    virtual QString takeNotice() = 0;
};
