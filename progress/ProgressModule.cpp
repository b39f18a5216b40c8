/*
 * Gets the progress module from a shared library by calling its exported entry function and
 * comparing interface versions. loadFile() does this afresh at each call, while load() does it
 * once and keeps the outcome.
 */
#include "progress/ProgressModule.h"

#include "platform/PrivateModule.h"

#include <QCoreApplication>


namespace {

// What the module exports: it answers with its own interface version and
// gives its instance only when that is the caller's.
using EntryFunction = int (*)(int interfaceVersion, const ProgressModule** module);

}  // namespace

// error must not be null: a refused version writes through it untested. load() passes its own
// string.
const ProgressModule* ProgressModule::loadFile(const QString& path, QString* error)
{
    const auto entry = reinterpret_cast<EntryFunction>(
        PrivateModule::entryPoint(path, EntryPoint, QCoreApplication::translate("ProgressModule", "the trainer's progress module"), error));
    if (!entry)
        return nullptr;
    const ProgressModule* module = nullptr;
    const int version = entry(InterfaceVersion, &module);
    // Both tests count: version 2 against 3 is refused, and so is a matching version that gave no
    // instance.
    if (version != InterfaceVersion || !module) {
        *error = PrivateModule::otherVersion(path, version, InterfaceVersion);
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
        const QString path = PrivateModule::find(QLatin1String(FileName), &found.error);
        if (!path.isEmpty())
            found.module = loadFile(path, &found.error);
        return found;
    }();
    if (!outcome.module && error)
        *error = outcome.error;
    return outcome.module;
}
