#include "app/WindowModule.h"

#include "platform/PrivateModule.h"


namespace {

// What the module exports: it answers with its own interface version and
// gives its instance only when that is the caller's.
using EntryFunction = int (*)(int interfaceVersion, const WindowModule** module);

}  // namespace

const WindowModule* WindowModule::load(QString* error)
{
    const QString path = PrivateModule::find(QLatin1String(FileName), error);
    if (path.isEmpty())
        return nullptr;
    const auto entry = reinterpret_cast<EntryFunction>(
        PrivateModule::entryPoint(path, EntryPoint, QStringLiteral("the trainer's window module"), error));
    if (!entry)
        return nullptr;
    const WindowModule* module = nullptr;
    const int version = entry(InterfaceVersion, &module);
    if (version != InterfaceVersion || !module || !module->run) {
        *error = PrivateModule::otherVersion(path, version, InterfaceVersion);
        return nullptr;
    }
    return module;
}
