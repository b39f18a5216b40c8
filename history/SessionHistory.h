#pragma once

#include "history/HistoryStore.h"

#include <QCoreApplication>
#include <QString>

// The history in an SQLite database of its own (Qt SQL, driver QSQLITE, WAL
// journal). Each session and each check of a copy is one transaction. The
// schema carries its version in the file and is brought up to date when the
// store opens. A file that cannot be read as this history, or may not be
// written, is left exactly as it is: the store stays closed and says why.
// One that is a database but fails SQLite's quick check is renamed to
// <name>.damaged (.damaged.2 and so on), with its journal, and a new one is
// started. The default arguments are the interface's.
class SessionHistory final : public HistoryStore {
    Q_DECLARE_TR_FUNCTIONS(SessionHistory)

public:
    static constexpr int SchemaVersion = 6;

    explicit SessionHistory(QString fileName = defaultFileName());
    ~SessionHistory() override;
    SessionHistory(const SessionHistory&) = delete;
    SessionHistory& operator=(const SessionHistory&) = delete;

    bool open() override;
    bool openForReading() override;
    QString takeNotice() override;
    bool isOpen() const override { return open_; }
    QString errorString() const override { return error_; }
    const QString& fileName() const { return fileName_; }
    // The file's own: a store opened for reading an older one says so.
    int schemaVersion() const;

    qint64 addSession(const Session& session) override;
    bool storeCheck(qint64 id, const QString& copyText, double accuracy, const QList<CharacterTally>& tallies,
                    const QList<Confusion>& confusions = {}) override;
    qint64 addDrill(const QDateTime& finishedAt, int characterWpm, const QList<Recognition>& items,
                    DrillKind kind = DrillKind::Characters, int medianMilliseconds = -1) override;
    QList<Recognition> latestRecognition(DrillKind kind = DrillKind::Characters) const override;
    QList<DrillSummary> latestDrills() const override;
    QList<QPair<qint64, int>> recognitionTimes(const QString& character) const override;
    Session session(qint64 id) const override;
    QList<CharacterTally> tallies(qint64 id) const override;
    QList<Confusion> confusions(qint64 id) const override;
    QList<ProgressPoint> progress() const override;
    QList<CharacterAccuracy> weakestCharacters(int sessions) const override;
    PracticeEvidence practiceEvidence(int sessions) const override;
    qint64 addSendingPractice(const SendingPractice& practice) override;
    QList<SendingPractice> sendingPractices() const override;
    bool exportCsv(QIODevice& device) const override;
    QString keepCopy() override;
    bool deleteSessions(const QList<qint64>& ids) override;
    bool deleteEverything() override;
    std::optional<bool> holdsSession(qint64 id) const override;

private:
    enum class Access { ReadWrite, Read };
    enum class Check { Passed, Damaged, Failed };
    bool openWith(Access access);
    Check checkFile(QString* detail);
    bool setAsideDamagedFile();
    bool standInForOlderSchema(int version);
    bool fail(const QString& what, const QString& detail);
    // A tidying step that failed: said, and the store left open.
    bool refuse(const QString& what, const QString& detail);
    bool deleteIn(const QStringList& statements, const QList<qint64>& ids);
    bool migrate();

    QString fileName_;
    QString connection_;
    QString error_;
    QString notice_;
    bool open_ = false;
    bool readOnly_ = false;  // opened for reading
};
