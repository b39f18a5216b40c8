#pragma once

#include "history/HistoryStore.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

// The progress window as the main window uses it: a dialog that shows the
// history, told the lesson and asked to read the history again.
class ProgressWindow {
public:
    // The lesson whose weights are shown, as the main window has it now.
    struct Lesson {
        QStringList characters;  // in learning order, newest last
        bool favourRecent = false;
        bool weakFirst = false;  // the weights are in use
        int recognitionLimit = 1000;  // milliseconds
    };
    // Runs the save dialog; the chosen file, empty when cancelled.
    using SaveFileFunction = std::function<QString(QWidget* parent)>;
    // Shows a message box; tests record instead.
    using MessageFunction = std::function<void(const QString& caption, const QString& text)>;
    // Asks a yes-or-no question (no is the default); true for yes.
    using ConfirmFunction = std::function<bool(QWidget* parent, const QString& caption, const QString& text)>;
    // What the window asks of the desktop; an empty member is the real thing.
    struct Services {
        SaveFileFunction saveFile;  // empty: the real dialog
        MessageFunction message;    // empty: the real box
        ConfirmFunction confirm;    // empty: the real question box
    };

    virtual ~ProgressWindow() = default;
    virtual QDialog* dialog() = 0;
    // Reads the history again into the charts and tables.
    virtual void Reload() = 0;
    virtual void SetLesson(const Lesson& lesson) = 0;
};

// What the progress module gives: the history store (Qt SQL) and the
// progress window (Qt Charts). The program loads the module the first time
// either is needed (ProgressModule::load); tests link it in.
class ProgressModule {
public:
    // Raised whenever this interface or a type it passes changes; a module
    // built for another value is refused.
    static constexpr int InterfaceVersion = 3;
    // The module's file name and the function it exports.
    static constexpr const char* FileName = "libdorvane-progress.so";
    static constexpr const char* EntryPoint = "dorvane_progress_module";

    virtual ~ProgressModule() = default;
    // A store over the file, not yet opened.
    virtual std::unique_ptr<HistoryStore> history(const QString& fileName) const = 0;
    // A new progress window over the history, which must outlive it; the
    // window belongs to its parent.
    virtual ProgressWindow* progressWindow(HistoryStore* history, QWidget* parent,
                                           const ProgressWindow::Services& services) const = 0;

    // The module beside the program, loaded once per process: from
    // <program folder>/<DORVANE_MODULE_PATH> (where the package installs it),
    // else from the program's own folder (a build tree). Null with the
    // reason in *error when it is missing, cannot be loaded or was built for
    // another interface; the outcome is kept, a second call does not retry.
    static const ProgressModule* load(QString* error);
    // The same from a given file, not cached (for tests and load()).
    static const ProgressModule* loadFile(const QString& path, QString* error);
    // The module linked into this program, for tests; defined by the module's own sources.
    static const ProgressModule* linked();
};

// How the window reaches the module: empty is ProgressModule::load.
using ProgressModuleSource = std::function<const ProgressModule*(QString* error)>;
