/*
 * Joins the platform's per-user data location and the fixed name into one clean path, or returns
 * empty.
 */
#include "store/UserDataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace UserDataFolder {

QString path()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : QDir::cleanPath(base + QLatin1Char('/') + Name);
}

}  // namespace UserDataFolder
