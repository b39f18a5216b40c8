#pragma once

#include <QList>

#include <functional>

class QAction;
class QWidget;

// The keys of commands hidden for the moment still answer. While an action
// is hidden (and so deaf to its shortcut), a stand-in on `window` with the
// same shortcut calls `why`, so that the key says why nothing happens instead
// of doing nothing without a word. Visible, the action has its key to itself.
namespace HiddenCommandKeys {
void answer(QWidget* window, const QList<QAction*>& actions, const std::function<void()>& why);
}
