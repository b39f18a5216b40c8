// The progress module's side: what it exports to the program that loads it.
#include "history/SessionHistory.h"
#include "progress/ProgressModule.h"
#include "progress/window/TProgressForm.h"

namespace {

// Holds no data, so the single const instance below can serve both linked() and the exported
// function.
class SqliteProgressModule final : public ProgressModule {
public:
    std::unique_ptr<HistoryStore> history(const QString& fileName) const override
    {
        return std::make_unique<SessionHistory>(fileName);
    }

    ProgressWindow* progressWindow(HistoryStore* history, QWidget* parent,
                                   const ProgressWindow::Services& services) const override
    {
        // The form passes parent on to QDialog, so a non-null parent deletes it; with a null
        // parent that is left to the caller.
        return new TProgressForm(history, parent, services);
    }
};

const SqliteProgressModule instance;

}  // namespace

const ProgressModule* ProgressModule::linked()
{
    return &instance;
}

// Returns this module's version in either case, but writes *module only on an exact match;
// otherwise the caller's pointer keeps its old value.
extern "C" Q_DECL_EXPORT int dorvane_progress_module(int interfaceVersion, const ProgressModule** module)
{
    if (interfaceVersion == ProgressModule::InterfaceVersion)
        *module = &instance;
    return ProgressModule::InterfaceVersion;
}
