// Keyboard and screen-reader access to the main window: shortcuts for every
// toolbar command, the copy area reachable and copyable from the keyboard, and
// an accessible name and description on every control. The controls' hints
// serve as descriptions; the clock and the status line keep their text as
// their accessible name, so that each change is announced.
#include "app/TDorvaneMainForm.h"

#include "widgets/AccessibleRoles.h"
#include "widgets/TRadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace {

void describe(QWidget* widget, const QString& name, const QString& description)
{
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

// A group of one control takes the control's hint; radio items their group's.
void describeGroupOf(QWidget* control, const QString& name)
{
    describe(control, name, control->toolTip());
    if (auto* group = qobject_cast<QGroupBox*>(control->parentWidget()))
        describe(group, group->title(), control->toolTip());
}

void describeRadioGroup(TRadioGroup* group)
{
    describe(group, group->title(), group->toolTip());
    for (int i = 0; i < group->Count(); ++i) {
        QRadioButton* button = group->Button(i);
        // An item that names itself (the effective speeds) keeps its name.
        if (button->accessibleName().isEmpty())
            button->setAccessibleName(QString(button->text()).remove(QLatin1Char('&')));
        button->setAccessibleDescription(group->toolTip());
    }
}

}  // namespace

void TDorvaneMainForm::SetUpKeyboardAndAccessibility()
{
    // Shortcuts: none of them is a key the spinners, the list or the copy
    // area use themselves (arrows, page keys, digits, Ctrl+A, Ctrl+C).
    toolActions_[0]->setShortcut(QKeySequence(Qt::Key_F5));                // Start
    toolActions_[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));      // Text File
    toolActions_[2]->setShortcut(QKeySequence(Qt::Key_F6));                // Words
    toolActions_[3]->setShortcut(QKeySequence(Qt::Key_F7));                // QSO's
    toolActions_[4]->setShortcut(QKeySequence(Qt::Key_Escape));            // Stop
    toolActions_[6]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));      // Finish
    Setup1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));           // the menu item shows it
    RecordAudioFile1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    About1->setShortcut(QKeySequence(Qt::Key_F1));
    for (QAction* action : toolActions_)
        action->setShortcutContext(Qt::WindowShortcut);
    // Shift+F6 and Shift+F7 open the Words and QSO's file menus, which
    // otherwise only the buttons' arrows reach; only while the buttons show.
    for (auto [key, slot] : {std::pair{Qt::Key_F6, 2}, std::pair{Qt::Key_F7, 3}}) {
        auto* open = new QAction(this);
        open->setShortcut(QKeySequence(Qt::SHIFT | key));
        addAction(open);
        QAction* command = toolActions_[size_t(slot)];
        connect(open, &QAction::triggered, this, [this, command] {
            if (command->isVisible() && command->isEnabled())
                if (auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(command)))
                    button->showMenu();
        });
    }

    // The copy area: read-only, selectable and copyable from the keyboard;
    // Tab leaves it instead of being swallowed.
    Sent->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Sent->setFocusPolicy(Qt::StrongFocus);
    Sent->setTabChangesFocus(true);
    describe(Sent, "Sent text", "The text that was sent, for checking your copy. " + Sent->toolTip());
    describe(Sent->verticalScrollBar(), "Sent text scroll bar", "Scrolls the sent text");

    // The toolbar's window title is the name screen readers are given.
    ToolBar1->setWindowTitle("Session");
    ToolBar1->setAccessibleName("Session");
    ToolBar1->setAccessibleDescription("Start and stop sessions, set up the trainer or finish");
    // A screen reader hears the button's key with its hint.
    for (QAction* action : toolActions_) {
        QString description = action->toolTip();
        // Setup's key belongs to its menu item, which shows it there.
        const QKeySequence key = action == toolActions_[5] ? Setup1->shortcut() : action->shortcut();
        if (!key.isEmpty())
            description += QStringLiteral(" (%1)").arg(key.toString(QKeySequence::NativeText));
        if (QWidget* button = ToolBar1->widgetForAction(action))
            describe(button, action->text(), description);
    }

    // The clock's and status line's names are their text; the group tells
    // what the clock is.
    Label1->setAccessibleDescription(Label1->toolTip());
    if (auto* group = qobject_cast<QGroupBox*>(Label1->parentWidget()))
        describe(group, group->title(), Label1->toolTip());
    StatusPanel->setAccessibleDescription("Session status");
    StatusBar1->setAccessibleName("Status");
    StatusBar1->setAccessibleDescription("Session status and the sound output in use");

    describeGroupOf(DisplayDelayComboBox, "Display Delay");
    AccessibleRoles::nameComboBox(DisplayDelayComboBox, "Display Delay");
    describeGroupOf(PitchSpinner, "Pitch");
    describeGroupOf(CharacterCountSpinEdit, "Characters");
    for (TRadioGroup* group : {NoiseRadioGroup, SignalRadioGroup, QSBModeRadioGroup, QSBTypeRadioGroup, RadioGroup1,
                               CodeSpeedRadioGroup})
        describeRadioGroup(group);
    describe(QSBGroup, "QSB", QSBCheckBox->toolTip());
    for (QCheckBox* box : {QSBCheckBox, ChirpCheckBox, HandSentCheckBox, QRMCheckBox, SpeedStepCheckBox,
                           PitchDitherCheckBox, WeightingCheckBox})
        describe(box, box->text() == "Enable" ? QString("Enable QSB") : box->text(), box->toolTip());
}
