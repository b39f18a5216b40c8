#pragma once

#include <QFunctionPointer>
#include <QString>

// The program's private modules: shared libraries it loads at run time for
// what only some runs need (the window, the history). They live at
// <program folder>/<DORVANE_MODULE_PATH>, where the package installs them,
// else in the program's own folder (a build tree, and always on Windows).
namespace PrivateModule {

// The module's file in the first of those places that holds it; empty, with
// the places looked in named in *error, when none does. `moduleName` is its
// file name on Linux (libNAME.so); on Windows libNAME.dll is looked for.
QString find(const QString& moduleName, QString* error);

// Loads the file for good (it is never unloaded: what it makes runs its code
// until the program ends) and gives its entry point; null with the reason in
// *error when it cannot be loaded or does not export `entryPoint`. `what`
// names the module in that reason ("the trainer's progress module").
QFunctionPointer entryPoint(const QString& path, const char* entryPoint, const QString& what, QString* error);

// The reason given when the module at `path` answers with another interface
// version than the `needed` one.
QString otherVersion(const QString& path, int version, int needed);

}  // namespace PrivateModule
