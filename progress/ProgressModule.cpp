#include "progress/ProgressModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// What the module exports: it answers with its own interface version and
// gives its instance only when that is the caller's.
using EntryFunction = int (*)(int interfaceVersion, const ProgressModule** module);

}  // namespace

const ProgressModule* ProgressModule::loadFile(const QString& path, QString* error)
{
    QLibrary library(path);
    // Its symbols stay its own; it is never unloaded (the window and the
    // store it makes run its code until the program ends).
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        *error = library.errorString();
        return nullptr;
    }
    const auto entry = reinterpret_cast<EntryFunction>(library.resolve(EntryPoint));
    if (!entry) {
        *error = QStringLiteral("%1 is not the trainer's progress module (no %2)")
                     .arg(QDir::toNativeSeparators(path), QLatin1String(EntryPoint));
        return nullptr;
    }
    const ProgressModule* module = nullptr;
    const int version = entry(InterfaceVersion, &module);
    if (version != InterfaceVersion || !module) {
        *error = QStringLiteral("%1 belongs to another version of the trainer (interface %2, this one needs %3)")
                     .arg(QDir::toNativeSeparators(path))
                     .arg(version)
                     .arg(InterfaceVersion);
        return nullptr;
    }
    return module;
}

const ProgressModule* ProgressModule::load(QString* error)
{
    struct Outcome {
        const ProgressModule* module = nullptr;
        QString error;
    };
    static const Outcome outcome = [] {
        Outcome found;
        const QString folder = QCoreApplication::applicationDirPath();
        QStringList places;
#ifdef DORVANE_MODULE_PATH
        places << QDir::cleanPath(folder + QLatin1Char('/') + QStringLiteral(DORVANE_MODULE_PATH));
#endif
        places << folder;
        for (const QString& place : places) {
            const QString path = place + QLatin1Char('/') + QLatin1String(FileName);
            if (!QFileInfo::exists(path))
                continue;
            found.module = loadFile(path, &found.error);
            return found;
        }
        found.error = QStringLiteral("%1 is not installed (looked in %2)")
                          .arg(QLatin1String(FileName), QDir::toNativeSeparators(places.join(QStringLiteral(", "))));
        return found;
    }();
    if (!outcome.module && error)
        *error = outcome.error;
    return outcome.module;
}
