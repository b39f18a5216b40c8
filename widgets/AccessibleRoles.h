#pragma once

#include <QString>

class QComboBox;
class QLabel;

// What Qt's own accessibility leaves out for our controls on Linux: a
// drop-down list named by its label (Qt names it by its current item), and a
// label that acts as a link reported as one, with an action that opens it;
// a label that announces what it is given.
namespace AccessibleRoles {

// Names the list (and its pop-up) by its label; a screen reader reads the
// current item as its value.
void nameComboBox(QComboBox* box, const QString& name);
// The label is a link: role link, action "Press" emits linkActivated(href)
// (queued, so the action returns at once). Call before it is first shown.
void makeLink(QLabel* label, const QString& href);
// The label is a notice (role notification): announce() shows it with a
// text, which a screen reader speaks as it appears, wherever the focus is.
void makeNotice(QLabel* label);
void announce(QLabel* notice, const QString& text);

}  // namespace AccessibleRoles
