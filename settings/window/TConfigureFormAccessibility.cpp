// Accessible names and descriptions of the setup dialog's controls: the
// spinners are named after their groups, a group without a hint of its own
// is described by its control's, and a control without one by its group's.
#include "settings/window/TConfigureForm.h"

#include "widgets/AccessibleRoles.h"
#include "widgets/TRadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>

namespace {

QString descriptionOf(const QWidget* widget)
{
    return widget->accessibleDescription().isEmpty() ? widget->toolTip() : widget->accessibleDescription();
}

}  // namespace

void TConfigureForm::DescribeControls()
{
    SessionLengthSpinEdit->setAccessibleName(tr("Session Length in minutes"));
    StartingPauseSpinEdit->setAccessibleName(tr("Starting Delay in seconds"));
    WordLengthSpinEdit->setAccessibleName(tr("Maximum Word Length"));
    WordLengthSpinEdit->setAccessibleDescription(tr("The longest word a word-list session sends"));
    MFJOrderCheckBox->setAccessibleDescription(
        tr("Add the characters in the MFJ 418's order instead of the standard one"));
    RecentAdditionsCheckBox->setAccessibleDescription(tr("Send the characters added last more often"));
    SpeedDitherSize->setAccessibleDescription(tr("How far Speed Dither varies the speed"));
    StraightKeyFistRadioGroup->setAccessibleDescription(tr("How well the emulated straight key is sent"));
    CommonWordsGroupBox->setAccessibleDescription(tr("How many words of the list a session draws from"));
    // Lists are named by their labels, not by the item they show.
    AccessibleRoles::nameComboBox(SoundOutputComboBox, tr("Sound Output"));
    AccessibleRoles::nameComboBox(RigPortPicker->PortDeviceComboBox, tr("Rig Control Port device"));

    const QList<QGroupBox*> groups = findChildren<QGroupBox*>();
    for (QGroupBox* group : groups) {
        if (!descriptionOf(group).isEmpty())
            continue;
        if (group == MFJOrderCheckBox->parentWidget()) {
            group->setAccessibleDescription(tr("The order in which characters join the lesson"));
            continue;
        }
        for (const QWidget* child : group->findChildren<QWidget*>()) {
            if (!child->toolTip().isEmpty()) {
                group->setAccessibleDescription(child->toolTip());
                break;
            }
        }
    }
    for (QWidget* control : findChildren<QWidget*>()) {
        if (qobject_cast<QGroupBox*>(control) || !descriptionOf(control).isEmpty())
            continue;
        for (QWidget* up = control->parentWidget(); up && up != this; up = up->parentWidget()) {
            if (qobject_cast<QGroupBox*>(up) && !descriptionOf(up).isEmpty()) {
                control->setAccessibleDescription(descriptionOf(up));
                break;
            }
        }
    }
}
