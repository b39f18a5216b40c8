#include "history/HistoryStore.h"

#include "store/UserDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString FileName = QStringLiteral("history.sqlite");
// What SQLite keeps beside a database: a file is moved with these, or its
// latest writes would stay behind.
const QString Companions[] = {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};

}  // namespace

QString HistoryStore::defaultFileName()
{
    return UserDataFolder::path() + QLatin1Char('/') + FileName;
}

QString HistoryStore::formerFileName()
{
    // The program's own data folder, named after its title: beside the
    // folder QStandardPaths gives this process (no organisation is set).
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QFileInfo(own).path() + QStringLiteral("/Pardune Morse Trainer/") + FileName;
}

QString HistoryStore::existingFileName()
{
    const QString current = defaultFileName();
    const QString former = formerFileName();
    return !QFileInfo::exists(current) && QFileInfo::exists(former) ? former : current;
}

QString HistoryStore::settledFileName()
{
    const QString current = defaultFileName();
    const QString former = formerFileName();
    if (QFileInfo::exists(current) || !QFileInfo(former).isFile() || current == former)
        return current;
    if (!QDir().mkpath(QFileInfo(current).path()))
        return former;
    // The companions first, the database last: until it has moved the
    // former place is whole, and a failure puts back what had gone.
    QStringList moved;
    bool ok = true;
    for (const QString& companion : Companions) {
        if (!QFileInfo::exists(former + companion))
            continue;
        if (!QFile::rename(former + companion, current + companion)) {
            ok = false;
            break;
        }
        moved << companion;
    }
    if (ok && QFile::rename(former, current)) {
        QDir().rmdir(QFileInfo(former).path());  // only when nothing else is in it
        return current;
    }
    for (const QString& companion : moved)
        QFile::rename(current + companion, former + companion);
    return former;
}
