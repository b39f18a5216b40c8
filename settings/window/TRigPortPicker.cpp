/*
 * Lets the user pick a rig control port and, where ports go by device name, the device behind each
 * COM item. Load copies the stored devices and the system's port list into members, and the
 * captions and the drop-down are drawn from those copies. Picking a device changes the copy and
 * redraws the captions; the settings change only when Store is called. The radio group's current
 * item decides which entry the drop-down shows and edits.
 */
#include "settings/window/TRigPortPicker.h"

#include "widgets/TRadioGroup.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

TRigPortPicker::TRigPortPicker(QWidget* parent, Services services)
    : QWidget(parent), services_(std::move(services))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ComPortRadioGroup =
        new TRadioGroup(tr("Rig Control Port"), {tr("None"), "COM1", "COM2", "COM3", "COM4"}, 3, this);
    ComPortRadioGroup->setToolTip(tr("Select a COM port to provide the rig control sginal."));
    layout->addWidget(ComPortRadioGroup, 1);

    auto* column = new QVBoxLayout;
    deviceLabel_ = new QLabel(tr("Device"), this);
    PortDeviceComboBox = new QComboBox(this);
    PortDeviceComboBox->setToolTip(tr("The serial port the chosen item opens."));
    // Room for "/dev/ttyUSB0"; longer names show in the open list.
    PortDeviceComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    PortDeviceComboBox->setMinimumContentsLength(13);
    deviceLabel_->setBuddy(PortDeviceComboBox);
    column->addStretch();
    column->addWidget(deviceLabel_);
    column->addWidget(PortDeviceComboBox);
    column->addStretch();
    layout->addLayout(column);
    deviceLabel_->setVisible(RigPortDevices::Named);
    PortDeviceComboBox->setVisible(RigPortDevices::Named);

    connect(ComPortRadioGroup, &TRadioGroup::Click, this, &TRigPortPicker::ComPortRadioGroupClick);
    // activated fires only on a user's choice, so refilling the list from code never writes to
    // devices_.
    connect(PortDeviceComboBox, &QComboBox::activated, this, &TRigPortPicker::PortDeviceComboBoxChange);
}

void TRigPortPicker::Load(TrainerSettings& settings)
{
    if (!RigPortDevices::Named)
        return;
    // Both copies must be filled before the two calls below, which read them.
    devices_ = RigPortDevices::Read(settings);
    ports_ = services_.portList ? services_.portList() : listSerialPorts();
    showCaptions();
    ComPortRadioGroupClick();
}

void TRigPortPicker::Store(TrainerSettings& settings) const
{
    if (RigPortDevices::Named)
        RigPortDevices::Write(settings, devices_);
}

void TRigPortPicker::showCaptions()
{
    // Item 0 is "None" and has no device, so item n uses devices_[n - 1]: COM3 is item 3 and reads
    // devices_[2].
    for (int port = 1; port <= int(devices_.size()); ++port) {
        const QString& device = devices_[size_t(port - 1)];
        QString caption = QStringLiteral("COM%1").arg(port);
        if (!device.isEmpty())
            caption += QStringLiteral(" (%1)").arg(device);
        ComPortRadioGroup->SetItemCaption(port, caption);
    }
}

// The drop-down follows the chosen item: the system's ports, with the item's
// own device first when the system does not report it.
void TRigPortPicker::ComPortRadioGroupClick()
{
    if (!RigPortDevices::Named)
        return;
    const int port = ComPortRadioGroup->ItemIndex();
    // False for "None" and when nothing is chosen; the drop-down is then disabled and shows no
    // selection.
    const bool named = port >= 1 && port <= int(devices_.size());
    const QString current = named ? devices_[size_t(port - 1)] : QString();
    const QSignalBlocker blocker(PortDeviceComboBox);
    PortDeviceComboBox->clear();
    bool listed = false;
    for (const SerialPortEntry& entry : ports_) {
        const QString text =
            entry.description.isEmpty() ? entry.device : QStringLiteral("%1 (%2)").arg(entry.device, entry.description);
        PortDeviceComboBox->addItem(text, entry.device);
        listed = listed || entry.device == current;
    }
    // With "/dev/ttyUSB0" stored but unplugged, it goes in at index 0 and findData below selects
    // it, so the stored choice stays visible.
    if (named && !current.isEmpty() && !listed)
        PortDeviceComboBox->insertItem(0, current, current);
    PortDeviceComboBox->setCurrentIndex(named ? PortDeviceComboBox->findData(current) : -1);
    PortDeviceComboBox->setEnabled(named);
    deviceLabel_->setEnabled(named);
}

void TRigPortPicker::PortDeviceComboBoxChange(int index)
{
    const int port = ComPortRadioGroup->ItemIndex();
    if (port < 1 || port > int(devices_.size()) || index < 0)
        return;
    // The item data holds the bare device name, whereas the item text may carry a description in
    // brackets.
    devices_[size_t(port - 1)] = PortDeviceComboBox->itemData(index).toString();
    showCaptions();
}
