#include "widgets/HiddenCommandKeys.h"

#include <QAction>
#include <QWidget>

void HiddenCommandKeys::answer(QWidget* window, const QList<QAction*>& actions, const std::function<void()>& why)
{
    for (QAction* action : actions) {
        auto* standIn = new QAction(window);
        standIn->setShortcuts(action->shortcuts());
        standIn->setShortcutContext(action->shortcutContext());
        window->addAction(standIn);
        // Never both at once: two actions on one key would make it ambiguous, and neither would run.
        auto follow = [action, standIn] { standIn->setEnabled(!action->isVisible()); };
        follow();
        QObject::connect(action, &QAction::changed, standIn, follow);
        QObject::connect(standIn, &QAction::triggered, window, why);
    }
}
