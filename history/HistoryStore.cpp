/*
 * Builds the history file's path without creating the folder or file.
 */
#include "history/HistoryStore.h"

#include <QStandardPaths>

QString HistoryStore::defaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/history.sqlite");
}
