/*
 * Turns a module's file name into a path and then into the address of one exported function.
 * find() tries the candidate folders in order, and entryPoint() loads the path it is given and
 * resolves the symbol. Failure shows as an empty path or a null pointer, with the reason in
 * *error; nothing is kept here between calls.
 */
#include "platform/PrivateModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace PrivateModule {

namespace {

// The modules are named by their file names on Linux (libNAME.so); on
// Windows the build gives them the DLL suffix instead (libNAME.dll).
QString platformFileName(const QString& fileName)
{
#ifdef Q_OS_WIN
    // A name without the .so ending passes through unchanged.
    if (fileName.endsWith(QLatin1String(".so")))
        return fileName.chopped(3) + QLatin1String(DORVANE_MODULE_SUFFIX);
#endif
    return fileName;
}

}  // namespace

QString find(const QString& moduleName, QString* error)
{
    const QString fileName = platformFileName(moduleName);
    const QString folder = QCoreApplication::applicationDirPath();
    QStringList places;
#ifdef DORVANE_MODULE_PATH
    // cleanPath folds a relative part, so /opt/app/bin with ../lib becomes /opt/app/lib.
    places << QDir::cleanPath(folder + QLatin1Char('/') + QStringLiteral(DORVANE_MODULE_PATH));
#endif
    places << folder;
    for (const QString& place : places) {
        const QString path = place + QLatin1Char('/') + fileName;
        // Only existence is tested, so an unloadable file still ends the search and fails later in
        // entryPoint().
        if (QFileInfo::exists(path))
            return path;
    }
    *error = QCoreApplication::translate("PrivateModule", "%1 is not installed (looked in %2)")
                 .arg(fileName, QDir::toNativeSeparators(places.join(QStringLiteral(", "))));
    return QString();
}

QFunctionPointer entryPoint(const QString& path, const char* entryPoint, const QString& what, QString* error)
{
    QLibrary library(path);
    // Set before load() so that it applies to it. The local QLibrary does not unload when
    // destroyed, so the returned pointer outlives it.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        *error = library.errorString();
        return nullptr;
    }
    const QFunctionPointer entry = library.resolve(entryPoint);
    if (!entry)
        *error = QCoreApplication::translate("PrivateModule", "%1 is not %2 (no %3)")
                     .arg(QDir::toNativeSeparators(path), what, QLatin1String(entryPoint));
    return entry;
}

QString otherVersion(const QString& path, int version, int needed)
{
    return QCoreApplication::translate("PrivateModule",
                                       "%1 belongs to another version of the trainer (interface %2, this one needs %3)")
        .arg(QDir::toNativeSeparators(path))
        .arg(version)
        .arg(needed);
}

}  // namespace PrivateModule
