#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QWidget;
class TRadioGroup;

// What Qt's own accessibility leaves out for our controls on Linux: a
// drop-down list named by its label (Qt names it by its current item), and a
// label that acts as a link reported as one, with an action that opens it;
// a label that announces what it is given. And the names and descriptions
// of a group of controls, taken from their captions and hints.
namespace AccessibleRoles {

void describe(QWidget* widget, const QString& name, const QString& description);
// A group of one control: the control named `name`, and the control and the
// group (named by its title) described by the control's hint.
void describeGroupOf(QWidget* control, const QString& name);
// A radio group named by its title, it and its items described by its hint;
// each item named by its caption unless it names itself.
void describeRadioGroup(TRadioGroup* group);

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
