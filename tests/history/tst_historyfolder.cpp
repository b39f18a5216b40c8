// Where the history is kept: in the user's data folder beside the word
// lists, a history at the former place (the folder named after the
// program's title) moved there once, journal and all, and read where it is
// when it cannot be moved.
#include "history/SessionHistory.h"
#include "store/UserDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestHistoryFolder : public QObject {
    Q_OBJECT
private slots:
    void init();
    void keptBesideTheUsersFiles();
    void formerHistoryMovedOnce_data();
    void formerHistoryMovedOnce();

private:
    std::unique_ptr<QTemporaryDir> data_;
};

namespace {

enum class Setting { FormerOnly, FormerBesideOtherFiles, Both, CurrentOnly, MoveBlocked };

// A history of `sessions` sessions at `fileName` whose latest writes are still
// in its journal beside it, as a trainer that was killed leaves it.
void writeUnfinishedHistory(const QString& fileName, int sessions)
{
    QTemporaryDir scratch;
    const QString made = scratch.filePath("history.sqlite");
    SessionHistory writer(made);
    QVERIFY(writer.open());
    for (int n = 0; n < sessions; ++n) {
        SessionHistory::Session s;
        s.mode = "Random groups";
        s.sentText = QStringLiteral("session %1").arg(n + 1);
        QVERIFY(writer.addSession(s) > 0);
    }
    QVERIFY(QFileInfo(made + "-wal").size() > 0);
    QVERIFY(QDir().mkpath(QFileInfo(fileName).path()));
    QVERIFY(QFile::copy(made, fileName));
    QVERIFY(QFile::copy(made + "-wal", fileName + "-wal"));
}

int sessionsIn(const QString& fileName)
{
    SessionHistory reader(fileName);
    return reader.openForReading() ? int(reader.progress().size()) : -1;
}

}  // namespace

void TestHistoryFolder::init()
{
    data_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_->path()));
}

void TestHistoryFolder::keptBesideTheUsersFiles()
{
    QCOMPARE(UserDataFolder::path(), data_->filePath("dorvane-trainer"));
    QCOMPARE(HistoryStore::defaultFileName(), data_->filePath("dorvane-trainer/history.sqlite"));
    QCOMPARE(HistoryStore::formerFileName(), data_->filePath("Pardune Morse Trainer/history.sqlite"));
    // Nothing there yet: the new place, and nothing made until the history is written.
    QCOMPARE(HistoryStore::settledFileName(), HistoryStore::defaultFileName());
    QCOMPARE(HistoryStore::existingFileName(), HistoryStore::defaultFileName());
    QVERIFY(!QFileInfo::exists(data_->filePath("dorvane-trainer")));
}

void TestHistoryFolder::formerHistoryMovedOnce_data()
{
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<bool>("atTheNewPlace");  // where the trainer then keeps it
    QTest::addColumn<int>("sessions");        // what it holds there
    QTest::addColumn<int>("leftAtTheFormer"); // sessions still at the former place, -1: none
    QTest::newRow("former only") << Setting::FormerOnly << true << 2 << -1;
    QTest::newRow("former beside other files") << Setting::FormerBesideOtherFiles << true << 2 << -1;
    // Moved once: a history at the new place is the one, the former left alone.
    QTest::newRow("both") << Setting::Both << true << 1 << 2;
    QTest::newRow("new only") << Setting::CurrentOnly << true << 1 << -1;
    // The data folder cannot be made (a file has its name): read where it is.
    QTest::newRow("move blocked") << Setting::MoveBlocked << false << 2 << 2;
}

void TestHistoryFolder::formerHistoryMovedOnce()
{
    QFETCH(Setting, setting);
    QFETCH(bool, atTheNewPlace);
    QFETCH(int, sessions);
    QFETCH(int, leftAtTheFormer);
    const QString current = HistoryStore::defaultFileName();
    const QString former = HistoryStore::formerFileName();
    const QString formerFolder = QFileInfo(former).path();
    if (setting != Setting::CurrentOnly)
        writeUnfinishedHistory(former, 2);
    if (setting == Setting::Both || setting == Setting::CurrentOnly)
        writeUnfinishedHistory(current, 1);
    if (setting == Setting::FormerBesideOtherFiles) {
        QFile other(formerFolder + "/notes.txt");
        QVERIFY(other.open(QIODevice::WriteOnly));
    }
    if (setting == Setting::MoveBlocked) {
        QFile blocker(UserDataFolder::path());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // Reading alone moves nothing.
    const QString read = HistoryStore::existingFileName();
    QCOMPARE(read, setting == Setting::Both || setting == Setting::CurrentOnly ? current : former);
    QCOMPARE(QFileInfo::exists(current), setting == Setting::Both || setting == Setting::CurrentOnly);

    const QString settled = HistoryStore::settledFileName();
    QCOMPARE(settled, atTheNewPlace ? current : former);
    QCOMPARE(sessionsIn(settled), sessions);
    QCOMPARE(sessionsIn(former), leftAtTheFormer);
    if (leftAtTheFormer < 0) {
        // Moved whole: its journal went with it, and an emptied folder is gone.
        QVERIFY(!QFileInfo::exists(former + "-wal"));
        QCOMPARE(QFileInfo::exists(formerFolder), setting == Setting::FormerBesideOtherFiles);
    }
    // The history opened where it settled carries on there, and settles there again.
    SessionHistory history(settled);
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    QCOMPARE(int(history.progress().size()), sessions);
    QCOMPARE(HistoryStore::settledFileName(), settled);
}

QTEST_GUILESS_MAIN(TestHistoryFolder)
#include "tst_historyfolder.moc"
